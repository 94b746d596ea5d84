// A dimension of the radius of a circle or arc.
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Dimension.hxx"

namespace morva::internal {

class DWGSchema_DimensionRadius : public DWGSchema_Dimension
{
public:
    DWGSchema_DimensionRadius() = default;
    ~DWGSchema_DimensionRadius() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Point3d centerPoint;
    //! The point on the circle the dimension line ends at.
    DWGBase_Point3d circlePoint;
    double leaderLength = 0.0;
};

} // namespace morva::internal
