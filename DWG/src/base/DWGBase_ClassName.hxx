#pragma once

#include <string>
#include <typeinfo>

namespace morva::internal {

//! The unqualified name of a class (e.g. "DWGSchema_Line").
std::string DWGBase_ClassName(const std::type_info& type);

} // namespace morva::internal
