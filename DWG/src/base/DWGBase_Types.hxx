// Containers and strings of the library, over the SDK's allocator.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <Base_Memory.hxx>

namespace morva::internal {

using DWGBase_String = std::basic_string<char, std::char_traits<char>, Base_Allocator<char>>;

template <typename T>
using DWGBase_Vector = std::vector<T, Base_Allocator<T>>;

using DWGBase_Bytes = DWGBase_Vector<unsigned char>;

} // namespace morva::internal
