// Points of the text, MText and leader readers as the schema keeps them.
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGRM_BitViewReader.hxx"

namespace morva::internal::DWGRM_TextPoints {

//! 3BD: three bit doubles.
inline DWGBase_Point3d Read3BitDouble(DWGRM_BitViewReader& d) noexcept
{
    const DWGRM_Point3d p = d.Read3BitDouble();
    return {p.x, p.y, p.z};
}

//! BE: the extrusion flag bit, else three bit doubles.
inline DWGBase_Point3d ReadBitExtrusion(DWGRM_BitViewReader& d) noexcept
{
    const DWGRM_Point3d p = d.ReadBitExtrusion();
    return {p.x, p.y, p.z};
}

//! The smallest 3BD: three two-bit codes.
constexpr uint32_t kMin3BitDoubleBits = 6;

} // namespace morva::internal::DWGRM_TextPoints
