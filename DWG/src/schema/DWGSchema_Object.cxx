#include "DWGSchema_Object.hxx"

namespace morva::internal {

DWGSchema_Object::~DWGSchema_Object() = default;

} // namespace morva::internal
