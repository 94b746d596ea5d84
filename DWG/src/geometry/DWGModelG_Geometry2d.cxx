#include "DWGModelG_Geometry2d.hxx"

#include <cmath>

#include <ElCLib.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Standard_Failure.hxx>
#include <gp.hxx>
#include <gp_Circ2d.hxx>
#include <ModelData_Axis2Placement2d.hxx>
#include <ModelData_Circle2d.hxx>
#include <ModelData_Ellipse2d.hxx>
#include <ModelData_Line2d.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Transformation2d.hxx>
#include <Precision.hxx>

#include "DWGModelG_OcsRotation.hxx"
#include "DWGSchema_Arc.hxx"
#include "DWGSchema_Ellipse.hxx"
#include "DWGSchema_Polyline2D.hxx"
#include "DWGSchema_Vertex2D.hxx"

namespace morva::internal {

namespace {

constexpr double kPointTolerance = 1e-7;
constexpr double kTwoPi = 2.0 * M_PI;

} // namespace

bool IsFinite(const gp_XY& p)
{
    return std::isfinite(p.X()) && std::isfinite(p.Y());
}

bool IsFlatInXY(const DWGBase_Point3d& point, const DWGBase_Point3d& normal)
{
    return std::abs(point.z) < 1e-5 && std::abs(normal.x) < 1e-7 && std::abs(normal.y) < 1e-7;
}

ModelData_TrimmedCurve2d MakeSegment2d(const gp_XY& p1, const gp_XY& p2)
{
    const gp_XY d = p2 - p1;
    const double length = d.Modulus();
    // A NaN length fails the test too: such a segment has no direction. A
    // line's parameters end at Precision::Infinite(), so a longer segment
    // cannot be trimmed from it.
    if (!(length >= kPointTolerance) || !(length <= Precision::Infinite()) || !IsFinite(p1)) {
        return ModelData_TrimmedCurve2d();
    }
    const ModelData_Line2d line(ModelData_Point2d(p1), ModelData_Direction2d(d.X() / length, d.Y() / length));
    return ModelData_TrimmedCurve2d(line, 0.0, length);
}

ModelData_TrimmedCurve2d MakeScaledSegment2d(const gp_XY& p1, const gp_XY& p2, double s, double ratio)
{
    const gp_XY start = s * p1;
    const gp_XY end = std::abs(ratio - 1.0) < 1e-7 ? gp_XY(s * p2) : gp_XY(start + s * ratio * (p2 - p1));
    return MakeSegment2d(start, end);
}

bool MakeACircle(const gp_XY& a, const gp_XY& b, const gp_XY& c)
{
    const gp_XY ab = b - a;
    const gp_XY ac = c - a;
    const double lengths = ab.Modulus() * ac.Modulus();
    return lengths > 0.0 && std::isfinite(lengths) && std::abs(ab.Crossed(ac)) > 1e-12 * lengths;
}

ModelData_TrimmedCurve2d MakeArcFromBulge(const gp_XY& p1, const gp_XY& p2, double b, double s)
{
    const gp_XY start = s * p1;
    const gp_XY end = s * p2;
    const gp_XY half = s * (p2 - p1) / 2.0;
    const double a = std::atan(b);
    const double c = std::cos(a);
    const double sn = std::sin(a);
    // Half the chord turned clockwise by a and stretched by 1 / cos a
    // reaches the middle of the arc from its start.
    const gp_XY turned(half.X() * c + half.Y() * sn, -half.X() * sn + half.Y() * c);
    const gp_XY middle = start + turned / c;
    if (!IsFinite(start) || !IsFinite(end) || !IsFinite(middle)
        || (end - start).Modulus() < Precision::Confusion()) {
        return ModelData_TrimmedCurve2d();
    }
    // Three points in a line (a bulge so small or coordinates so large that
    // rounding flattens the arc) make no circle.
    if (!MakeACircle(start, middle, end)) {
        return ModelData_TrimmedCurve2d();
    }
    try {
        const Handle(Geom2d_TrimmedCurve) arc = DWGModelG_MakeArc(gp_Pnt2d(start), gp_Pnt2d(middle), gp_Pnt2d(end));
        if (arc.IsNull()) {
            return ModelData_TrimmedCurve2d();
        }
        return ModelData_TrimmedCurve2d(arc);
    } catch (const Standard_Failure&) {
        // Ends that round together give an empty parameter range.
        return ModelData_TrimmedCurve2d();
    }
}

Handle(Geom2d_TrimmedCurve) DWGModelG_MakeSegment(const gp_Pnt2d& a, const gp_Pnt2d& b)
{
    const double length = a.Distance(b);
    if (!(length > gp::Resolution()) || !std::isfinite(length)) {
        return Handle(Geom2d_TrimmedCurve)();
    }
    const Handle(Geom2d_Line) line = new Geom2d_Line(a, gp_Dir2d(b.XY() - a.XY()));
    return new Geom2d_TrimmedCurve(line, 0.0, length, Standard_True);
}

Handle(Geom2d_TrimmedCurve) DWGModelG_MakeArc(const gp_Pnt2d& a, const gp_Pnt2d& b, const gp_Pnt2d& c)
{
    if (!MakeACircle(a.XY(), b.XY(), c.XY())) {
        return Handle(Geom2d_TrimmedCurve)();
    }
    // The centre from a: where the perpendicular bisectors of ab and ac meet.
    const gp_XY ab = b.XY() - a.XY();
    const gp_XY ac = c.XY() - a.XY();
    const double turn = ab.Crossed(ac);
    const double d = 2.0 * turn;
    const gp_XY offset((ac.Y() * ab.SquareModulus() - ab.Y() * ac.SquareModulus()) / d,
                       (ab.X() * ac.SquareModulus() - ac.X() * ab.SquareModulus()) / d);
    const gp_Pnt2d centre(a.XY() + offset);
    const double radius = offset.Modulus();
    if (!IsFinite(centre.XY()) || !(radius > gp::Resolution()) || !std::isfinite(radius)) {
        return Handle(Geom2d_TrimmedCurve)();
    }
    const gp_Dir2d x(-offset);
    const gp_Dir2d y = turn > 0.0 ? gp_Dir2d(-x.Y(), x.X()) : gp_Dir2d(x.Y(), -x.X());
    const gp_Circ2d circle(gp_Ax22d(centre, x, y), radius);
    const double end = ElCLib::Parameter(circle, c);
    return new Geom2d_TrimmedCurve(new Geom2d_Circle(circle), 0.0, end, Standard_True);
}

DWGBase_Vector<ModelData_Point2d> ScalePoints2d(const DWGBase_Vector<DWGBase_Point3d>& points, double s)
{
    DWGBase_Vector<ModelData_Point2d> result;
    result.reserve(points.size());
    for (const DWGBase_Point3d& p : points) {
        result.emplace_back(s * p.x, s * p.y);
    }
    return result;
}

ModelData_Curve2d ConvertArc2d(const DWGSchema_Arc& arc, double s)
{
    const gp_XY centre(s * arc.center.x, s * arc.center.y);
    const double radius = s * arc.radius;
    if (!IsFinite(centre) || !(radius > 0.0) || !std::isfinite(radius) || !std::isfinite(arc.startAngle)
        || !std::isfinite(arc.endAngle) || arc.startAngle == arc.endAngle) {
        return ModelData_Curve2d();
    }
    const ModelData_Circle2d circle(
        ModelData_Axis2Placement2d(ModelData_Point2d(centre), ModelData_Direction2d::XDir(), true), radius);
    ModelData_Curve2d result = ModelData_TrimmedCurve2d(circle, arc.startAngle, arc.endAngle);
    if (arc.extrusion.z < 0.0) {
        const ModelData_Transformation r = OcsRotation(arc.extrusion);
        ModelData_Transformation2d rotation;
        rotation.SetRotationPart(r.RotationValue(0, 0), r.RotationValue(0, 1), r.RotationValue(1, 0),
                                 r.RotationValue(1, 1));
        result.Transform(rotation);
    }
    return result;
}

ModelData_Curve2d ConvertEllipse2d(const DWGSchema_Ellipse& ellipse, double s)
{
    const gp_XY axis(ellipse.majorAxis.x, ellipse.majorAxis.y);
    const double axisLength = axis.Modulus();
    const double major = s * axisLength;
    double ratio = ellipse.axisRatio;
    // A ratio a rounding step above 1 is a circle; anything further is not
    // an ellipse whose major axis is the stored one.
    if (ratio > 1.0 && ratio <= 1.0 + 1e-9) {
        ratio = 1.0;
    }
    const gp_XY centre(s * ellipse.center.x, s * ellipse.center.y);
    const double a = ellipse.startAngle;
    const double e = ellipse.endAngle;
    if (!(major > 0.0) || !std::isfinite(major) || !(axisLength > 0.0) || !(ratio > 0.0) || !(ratio <= 1.0)
        || !IsFinite(centre) || !std::isfinite(a) || !std::isfinite(e)) {
        return ModelData_Curve2d();
    }
    gp_XY direction = axis / axisLength;
    const bool downwards = ellipse.extrusion.z < 0.0;
    if (downwards) {
        direction.Reverse();
    }
    const ModelData_Ellipse2d full(
        ModelData_Axis2Placement2d(ModelData_Point2d(centre), ModelData_Direction2d(direction.X(), direction.Y()),
                                   true),
        major, major * ratio);
    const bool isFull = (e > a && std::abs(e - a - kTwoPi) < 1e-8) || (e <= a && std::abs(a - e) < 1e-8);
    if (isFull) {
        return full;
    }
    if (downwards) {
        return ModelData_TrimmedCurve2d(full, M_PI - e, M_PI - a);
    }
    return ModelData_TrimmedCurve2d(full, a, e);
}

DWGBase_Vector<const DWGSchema_Vertex2D*> Polyline2DVertices(const DWGSchema_Polyline2D& polyline)
{
    DWGBase_Vector<const DWGSchema_Vertex2D*> result;
    result.reserve(polyline.children.size());
    for (const DWGSchema_Object* child : polyline.children) {
        result.push_back(dynamic_cast<const DWGSchema_Vertex2D*>(child));
    }
    return result;
}

gp_Trsf2d DWGModelG_Rotation2d(const gp_Pnt2d& centre, double angle)
{
    gp_Trsf2d rotation;
    rotation.SetRotation(centre, angle);
    return rotation;
}

} // namespace morva::internal
