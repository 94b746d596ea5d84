// The names of the object types that the DWG format numbers itself (below
// 500; the classes section names the others).
#pragma once

#include <cstdint>
#include <string_view>

namespace morva::internal {

//! The DXF name of a fixed object type ("XRECORD" for 79); where several
//! types share one, their kind follows in parentheses ("VERTEX (3D)",
//! "DIMENSION (ORDINATE)", and "TABLE (LAYER)" for the layer table's control
//! object). Empty for a number the format gives no type.
std::string_view DWGRM_FixedTypeName(uint16_t type) noexcept;

} // namespace morva::internal
