#include "ACISGeom_SurfaceFactory.hxx"

#include <cmath>

#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Precision.hxx>
#include <gp_Ax3.hxx>

#include "ACISGeom_BSplineFactory.hxx"
#include "ACISGeom_CurveFactory.hxx"

namespace morva {

namespace {

using Surface = ACISBase_BodyData::Surface;

bool IsDirection(const gp_XYZ& v)
{
    const double length = v.Modulus();
    return std::isfinite(length) && length > gp::Resolution();
}

//! A placement with axis z; x along reference where it is a direction not
//! along z, any other otherwise.
gp_Ax3 Placement(const gp_XYZ& origin, const gp_XYZ& z, const gp_XYZ& reference)
{
    if (IsDirection(reference) && z.Crossed(reference).Modulus() > gp::Resolution() * reference.Modulus()) {
        return gp_Ax3(gp_Pnt(origin), gp_Dir(z), gp_Dir(reference));
    }
    return gp_Ax3(gp_Pnt(origin), gp_Dir(z));
}

Handle(Geom_Surface) Cone(const Surface& s, bool& normalReversed, std::string& failure)
{
    const double radius = s.direction.Modulus();
    const double length = std::hypot(s.sine, s.cosine);
    if (!IsDirection(s.normal) || !IsDirection(s.direction) || !(length > 0.0) || !(s.ratio > 0.0)) {
        failure = "a cone whose axes, angle or ratio make none";
        return nullptr;
    }
    const double sine = s.sine / length;
    const double cosine = s.cosine / length;
    // The radius grows by sine / cosine with the distance along the axis; the
    // normal points away from the axis when the cosine is positive.
    normalReversed = cosine < 0.0;
    const gp_Ax3 placement = Placement(s.origin, s.normal, s.direction);
    const bool circular = std::abs(s.ratio - 1.0) <= Precision::Confusion();
    if (std::abs(sine) <= Precision::Angular()) {
        if (circular) {
            return new Geom_CylindricalSurface(placement, radius);
        }
        // An elliptical cylinder: its base ellipse swept along the axis.
        ACISBase_BodyData::Curve base;
        base.kind = ACISBase_BodyData::Curve::Kind::Ellipse;
        base.origin = s.origin;
        base.normal = s.normal;
        base.direction = s.direction;
        base.ratio = s.ratio;
        ACISGeom_CurveFactory::ParameterMap map;
        const Handle(Geom_Curve) ellipse = ACISGeom_CurveFactory::Make(base, map, failure);
        if (ellipse.IsNull()) {
            return nullptr;
        }
        return new Geom_SurfaceOfLinearExtrusion(ellipse, gp_Dir(s.normal));
    }
    if (!circular) {
        failure = "an elliptical cone";
        return nullptr;
    }
    const double angle = std::atan(sine / cosine);
    if (std::abs(cosine) <= Precision::Angular() || std::abs(angle) >= M_PI / 2 - Precision::Angular()) {
        failure = "a cone as flat as a plane";
        return nullptr;
    }
    return new Geom_ConicalSurface(placement, angle, radius);
}

} // namespace

Handle(Geom_Surface) ACISGeom_SurfaceFactory::Make(const Surface& s, bool& normalReversed, std::string& failure)
{
    normalReversed = false;
    switch (s.kind) {
    case Surface::Kind::Plane:
        if (!IsDirection(s.normal)) {
            failure = "a plane without a normal";
            return nullptr;
        }
        return new Geom_Plane(Placement(s.origin, s.normal, s.direction));
    case Surface::Kind::Cone: return Cone(s, normalReversed, failure);
    case Surface::Kind::Sphere:
        if (!IsDirection(s.normal) || !(std::abs(s.radius) > Precision::Confusion())) {
            failure = "a sphere without a radius or pole";
            return nullptr;
        }
        // A negative radius turns the normal to the centre.
        normalReversed = s.radius < 0.0;
        return new Geom_SphericalSurface(Placement(s.origin, s.normal, s.direction), std::abs(s.radius));
    case Surface::Kind::Torus:
        if (!IsDirection(s.normal) || !(s.radius > 0.0) || !(std::abs(s.minorRadius) > Precision::Confusion())) {
            failure = "a torus whose radii make none the reader builds";
            return nullptr;
        }
        normalReversed = s.minorRadius < 0.0;
        return new Geom_ToroidalSurface(Placement(s.origin, s.normal, s.direction), s.radius,
                                        std::abs(s.minorRadius));
    case Surface::Kind::Spline: {
        if (!s.spline) {
            failure = s.failure.empty() ? "no B-spline data" : s.failure;
            return nullptr;
        }
        normalReversed = s.reversed;
        return ACISGeom_BSplineFactory::Surface(*s.spline, failure);
    }
    case Surface::Kind::Unknown: break;
    }
    failure = s.failure.empty() ? "a surface the reader does not build" : s.failure;
    return nullptr;
}

} // namespace morva
