// Moves the defining points of a drawing dimension by a 2D transform, in
// place. Elements that are no dimension are left alone.
#pragma once

#include <ModelData_DrawingElementVoidVisitor.hxx>

#include "DWGModelG_Transform2d.hxx"

namespace morva::internal {

class DimensionTransformer : public ModelData_DrawingElementVoidVisitor
{
public:
    explicit DimensionTransformer(const Transform2d& transform) : myTransform(transform) {}

    using ModelData_DrawingElementVoidVisitor::operator();

    void operator()(ModelData_DrawingLinearDimension& dimension) override;
    void operator()(ModelData_DrawingRadialDimension& dimension) override;
    void operator()(ModelData_DrawingDiametricDimension& dimension) override;
    void operator()(ModelData_DrawingArcLengthDimension& dimension) override;
    //! All four points: the centre, the two points and the arc point.
    void operator()(ModelData_DrawingAngularDimension& dimension) override;

private:
    ModelData_Point2d Mapped(ModelData_Point2d point) const
    {
        myTransform.Apply(point);
        return point;
    }

    Transform2d myTransform;
};

} // namespace morva::internal
