#include "DWGBase_Exception.hxx"

namespace morva::internal {

DWGBase_Exception::DWGBase_Exception(const std::string& message) : Base_Exception(Base_UTF16String(message)) {}

DWGBase_Exception::~DWGBase_Exception() = default;

} // namespace morva::internal
