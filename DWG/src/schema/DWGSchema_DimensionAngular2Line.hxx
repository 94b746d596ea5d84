// A dimension of the angle between two lines.
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Dimension.hxx"

namespace morva::internal {

class DWGSchema_DimensionAngular2Line : public DWGSchema_Dimension
{
public:
    DWGSchema_DimensionAngular2Line() = default;
    ~DWGSchema_DimensionAngular2Line() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! A point on the dimension arc, in the dimension's plane.
    DWGBase_Point2d arcPoint;
    DWGBase_Point3d firstLineStart;
    DWGBase_Point3d firstLineEnd;
    DWGBase_Point3d secondLineStart;
    DWGBase_Point3d secondLineEnd;
};

} // namespace morva::internal
