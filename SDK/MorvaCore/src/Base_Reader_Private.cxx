#include "Base_Reader_Private.hxx"

namespace morva {

Base_Reader_Private::Base_Reader_Private() = default;
Base_Reader_Private::~Base_Reader_Private() = default;

} // namespace morva
