/*
 * Identifies the concrete Open CASCADE class behind a curve handle and applies transformations to
 * it. Geometry is replaced rather than edited in place, which keeps other holders of the handle
 * unaffected.
 */
#include "ModelData_Curve2d.hxx"

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>

namespace morva {

ModelData_Curve2d::~ModelData_Curve2d() = default;

ModelData_Curve2d::CurveType ModelData_Curve2d::Type() const
{
    if (myCurve.IsNull()) {
        return Undefined;
    }
    // The wrapper itself is reported, not its basis: a trimmed circle is Trimmed, not Circle.
    if (myCurve->IsKind(STANDARD_TYPE(Geom2d_TrimmedCurve))) {
        return Trimmed;
    }
    if (myCurve->IsKind(STANDARD_TYPE(Geom2d_Line))) {
        return Line;
    }
    if (myCurve->IsKind(STANDARD_TYPE(Geom2d_Circle))) {
        return Circle;
    }
    if (myCurve->IsKind(STANDARD_TYPE(Geom2d_Ellipse))) {
        return Ellipse;
    }
    if (myCurve->IsKind(STANDARD_TYPE(Geom2d_Hyperbola))) {
        return Hyperbola;
    }
    if (myCurve->IsKind(STANDARD_TYPE(Geom2d_Parabola))) {
        return Parabola;
    }
    if (myCurve->IsKind(STANDARD_TYPE(Geom2d_BSplineCurve))) {
        return BSpline;
    }
    if (myCurve->IsKind(STANDARD_TYPE(Geom2d_BezierCurve))) {
        return Bezier;
    }
    if (myCurve->IsKind(STANDARD_TYPE(Geom2d_OffsetCurve))) {
        return Offset;
    }
    // Reached by a curve class not tested above, so Undefined does not prove that the handle is
    // null.
    return Undefined;
}

void ModelData_Curve2d::Transform(const ModelData_Transformation2d& transformation)
{
    if (myCurve.IsNull()) {
        return;
    }
    // Handles share their geometry, so transforming the held object directly would also move it
    // for its other owners.
    Handle(Geom2d_Curve) copy = Handle(Geom2d_Curve)::DownCast(myCurve->Copy());
    copy->Transform(transformation.Data());
    myCurve = copy;
}

ModelData_Curve2d ModelData_Curve2d::Transformed(const ModelData_Transformation2d& transformation) const
{
    // Even if both objects start with the same handle, Transform gives the copy new geometry and
    // leaves this one alone.
    ModelData_Curve2d copy = *this;
    copy.Transform(transformation);
    return copy;
}

} // namespace morva
