#include "Base_FileFormatRecognizer.hxx"

namespace morva {

Base_FileFormatRecognizer::Base_FileFormatRecognizer() = default;
Base_FileFormatRecognizer::~Base_FileFormatRecognizer() = default;

} // namespace morva
