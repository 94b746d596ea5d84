// The scale of a block placement: a two-bit code and the values it needs.
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGRM_BitViewReader.hxx"

namespace morva::internal {

inline DWGBase_Point3d DWGRM_ReadInsertScale(DWGRM_BitViewReader& d)
{
    switch (d.ReadBits(2)) { // BB scale form
    case 3: return {1.0, 1.0, 1.0};
    case 2: {
        const double a = d.ReadRawDouble(); // RD uniform scale
        return {a, a, a};
    }
    case 1: {
        const double y = d.ReadBitDoubleWithDefault(1.0); // DD y, default 1
        const double z = d.ReadBitDoubleWithDefault(1.0); // DD z, default 1
        return {1.0, y, z};
    }
    default: {
        const double x = d.ReadRawDouble();             // RD x
        const double y = d.ReadBitDoubleWithDefault(x); // DD y, default x
        const double z = d.ReadBitDoubleWithDefault(x); // DD z, default x
        return {x, y, z};
    }
    }
}

} // namespace morva::internal
