// A 3D point of the SDK's polygonal data.
#pragma once

#include "Base_Macros.hxx"

namespace morva {

// Carries three double coordinates as a plain value, the origin by default; without setters, a
// point changes only by assignment as a whole.
class MORVACORE_EXPORT ModelData_Point
{
public:
    ModelData_Point() = default;
    ModelData_Point(double x, double y, double z) : myX(x), myY(y), myZ(z) {}

    double X() const noexcept { return myX; }
    double Y() const noexcept { return myY; }
    double Z() const noexcept { return myZ; }

    // Exact, with no tolerance: an x computed as 0.1 + 0.2 differs from 0.3.
    bool operator==(const ModelData_Point& o) const noexcept { return myX == o.myX && myY == o.myY && myZ == o.myZ; }
    bool operator!=(const ModelData_Point& o) const noexcept { return !(*this == o); }

private:
    double myX = 0.0;
    double myY = 0.0;
    double myZ = 0.0;
};

} // namespace morva
