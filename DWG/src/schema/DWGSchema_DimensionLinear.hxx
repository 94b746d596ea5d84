// A dimension of the distance between two points along a given direction (a rotated
// dimension).
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Dimension.hxx"

namespace morva::internal {

class DWGSchema_DimensionLinear : public DWGSchema_Dimension
{
public:
    DWGSchema_DimensionLinear() = default;
    ~DWGSchema_DimensionLinear() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Point3d firstExtensionLinePoint;
    DWGBase_Point3d secondExtensionLinePoint;
    DWGBase_Point3d dimensionLinePoint;
    //! Oblique angle of the extension lines, radians.
    double extensionLineRotation = 0.0;
    //! Direction of the measurement, radians.
    double dimensionRotation = 0.0;
};

} // namespace morva::internal
