// A dimension of the distance between two points, along the line through them.
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Dimension.hxx"

namespace morva::internal {

class DWGSchema_DimensionAligned : public DWGSchema_Dimension
{
public:
    DWGSchema_DimensionAligned() = default;
    ~DWGSchema_DimensionAligned() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Point3d firstExtensionLinePoint;
    DWGBase_Point3d secondExtensionLinePoint;
    DWGBase_Point3d dimensionLinePoint;
    //! Oblique angle of the extension lines, radians.
    double extensionLineRotation = 0.0;
};

} // namespace morva::internal
