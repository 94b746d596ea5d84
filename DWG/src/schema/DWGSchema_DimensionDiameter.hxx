// A dimension of the diameter of a circle or arc.
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Dimension.hxx"

namespace morva::internal {

class DWGSchema_DimensionDiameter : public DWGSchema_Dimension
{
public:
    DWGSchema_DimensionDiameter() = default;
    ~DWGSchema_DimensionDiameter() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! The two ends of the measured chord.
    DWGBase_Point3d firstChordPoint;
    DWGBase_Point3d secondChordPoint;
    double leaderLength = 0.0;
};

} // namespace morva::internal
