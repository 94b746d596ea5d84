#include "ACISGeom_CurveFactory.hxx"

#include <cmath>

#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Precision.hxx>
#include <gp_Ax2.hxx>

#include "ACISGeom_BSplineFactory.hxx"

namespace morva {

bool ACISGeom_IsDirection(const gp_XYZ& v) noexcept
{
    const double length = v.Modulus();
    return std::isfinite(length) && length > gp::Resolution();
}

namespace {

Handle(Geom_Curve) Line(const ACISBase_BodyData::Curve& curve, ACISGeom_CurveFactory::ParameterMap& map,
                        std::string& failure)
{
    if (!ACISGeom_IsDirection(curve.direction)) {
        failure = "a straight curve without a direction";
        return nullptr;
    }
    // The ACIS parameter runs in lengths of its direction vector.
    map.scale = curve.direction.Modulus();
    return new Geom_Line(gp_Pnt(curve.origin), gp_Dir(curve.direction));
}

Handle(Geom_Curve) Ellipse(const ACISBase_BodyData::Curve& curve, ACISGeom_CurveFactory::ParameterMap& map,
                           std::string& failure)
{
    const double major = curve.direction.Modulus();
    const double ratio = curve.ratio;
    if (!ACISGeom_IsDirection(curve.normal) || !ACISGeom_IsDirection(curve.direction)
        || curve.normal.Crossed(curve.direction).Modulus() <= gp::Resolution() * major || !(ratio > 0.0)) {
        failure = "an ellipse whose axes or ratio make none";
        return nullptr;
    }
    // A point at t is centre + major cos t + minor sin t, the minor axis the
    // normal crossed with the major one, times the ratio.
    const gp_Dir normal(curve.normal);
    if (std::abs(ratio - 1.0) <= Precision::Confusion()) {
        return new Geom_Circle(gp_Ax2(gp_Pnt(curve.origin), normal, gp_Dir(curve.direction)), major);
    }
    if (ratio < 1.0) {
        return new Geom_Ellipse(gp_Ax2(gp_Pnt(curve.origin), normal, gp_Dir(curve.direction)), major, major * ratio);
    }
    // Open CASCADE's major axis is the longer one: here the minor axis of the
    // record, a quarter turn on.
    map.offset = -M_PI / 2;
    const gp_Dir longer(curve.normal.Crossed(curve.direction));
    return new Geom_Ellipse(gp_Ax2(gp_Pnt(curve.origin), normal, longer), major * ratio, major);
}

} // namespace

Handle(Geom_Curve) ACISGeom_CurveFactory::Make(const ACISBase_BodyData::Curve& curve, ParameterMap& map,
                                               std::string& failure)
{
    map = ParameterMap();
    switch (curve.kind) {
    case ACISBase_BodyData::Curve::Kind::Straight: return Line(curve, map, failure);
    case ACISBase_BodyData::Curve::Kind::Ellipse: return Ellipse(curve, map, failure);
    case ACISBase_BodyData::Curve::Kind::Spline: {
        if (!curve.spline) {
            failure = curve.failure.empty() ? "no B-spline data" : curve.failure;
            return nullptr;
        }
        Handle(Geom_Curve) result = ACISGeom_BSplineFactory::Curve(*curve.spline, failure);
        // A curve that runs against its spline has the spline's parameter
        // negated.
        if (curve.reversed) {
            map.scale = -1.0;
        }
        return result;
    }
    case ACISBase_BodyData::Curve::Kind::Unknown: break;
    }
    failure = curve.failure.empty() ? "a curve the reader does not build" : curve.failure;
    return nullptr;
}

} // namespace morva
