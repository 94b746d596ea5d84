#include "ACISGeom_SurfaceFactory.hxx"

#include <algorithm>
#include <cmath>

#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include "ACISGeom_BSplineFactory.hxx"
#include "ACISGeom_CurveFactory.hxx"

namespace morva {

namespace {

using Surface = ACISBase_BodyData::Surface;

//! A placement with axis z; x along reference where it is a direction not
//! along z, any other otherwise.
gp_Ax3 Placement(const gp_XYZ& origin, const gp_XYZ& z, const gp_XYZ& reference)
{
    if (ACISGeom_IsDirection(reference) && z.Crossed(reference).Modulus() > gp::Resolution() * reference.Modulus()) {
        return gp_Ax3(gp_Pnt(origin), gp_Dir(z), gp_Dir(reference));
    }
    return gp_Ax3(gp_Pnt(origin), gp_Dir(z));
}

//! The base ellipse of an elliptical cone or cylinder.
Handle(Geom_Curve) BaseEllipse(const Surface& s, std::string& failure)
{
    ACISBase_BodyData::Curve base;
    base.kind = ACISBase_BodyData::Curve::Kind::Ellipse;
    base.origin = s.origin;
    base.normal = s.normal;
    base.direction = s.direction;
    base.ratio = s.ratio;
    ACISGeom_CurveFactory::ParameterMap map;
    return ACISGeom_CurveFactory::Make(base, map, failure);
}

//! An elliptical cone: its base ellipse scaled about the axis by 1 + h tan / R
//! at height h (R the major radius), as a B-spline ruled between the lowest
//! and highest heights the face's points reach (with a margin, and not past
//! the apex).
Handle(Geom_Surface) EllipticalCone(const Surface& s, double tangent, const std::vector<gp_XYZ>& boundary,
                                    std::string& failure)
{
    const double radius = s.direction.Modulus();
    const gp_XYZ axis = s.normal.Normalized();
    if (boundary.empty()) {
        failure = "an elliptical cone without a boundary";
        return nullptr;
    }
    double low = HUGE_VAL;
    double high = -HUGE_VAL;
    for (const gp_XYZ& p : boundary) {
        const double h = (p - s.origin).Dot(axis);
        low = std::min(low, h);
        high = std::max(high, h);
    }
    const double margin = std::max(high - low, radius) * 0.1;
    low -= margin;
    high += margin;
    // The apex, where the scale is 0, bounds the heights.
    const double apex = -radius / tangent;
    if (tangent > 0.0) {
        low = std::max(low, apex);
    } else {
        high = std::min(high, apex);
    }
    const Handle(Geom_Curve) ellipse = BaseEllipse(s, failure);
    if (ellipse.IsNull() || !(high > low)) {
        if (failure.empty()) {
            failure = "an elliptical cone whose face lies past its apex";
        }
        return nullptr;
    }
    const Handle(Geom_BSplineCurve) base = GeomConvert::CurveToBSplineCurve(ellipse);
    const int n = base->NbPoles();
    TColgp_Array2OfPnt poles(1, n, 1, 2);
    TColStd_Array2OfReal weights(1, n, 1, 2);
    for (int j = 1; j <= 2; ++j) {
        const double h = j == 1 ? low : high;
        const double scale = std::max(0.0, 1.0 + h * tangent / radius);
        for (int i = 1; i <= n; ++i) {
            poles(i, j).SetXYZ(s.origin + axis * h + (base->Pole(i).XYZ() - s.origin) * scale);
            weights(i, j) = base->Weight(i);
        }
    }
    TColStd_Array1OfReal knotsU(1, base->NbKnots());
    TColStd_Array1OfInteger multiplicitiesU(1, base->NbKnots());
    base->Knots(knotsU);
    base->Multiplicities(multiplicitiesU);
    TColStd_Array1OfReal knotsV(1, 2);
    knotsV(1) = low;
    knotsV(2) = high;
    TColStd_Array1OfInteger multiplicitiesV(1, 2);
    multiplicitiesV.Init(2);
    return new Geom_BSplineSurface(poles, weights, knotsU, knotsV, multiplicitiesU, multiplicitiesV, base->Degree(),
                                   1, base->IsPeriodic(), Standard_False);
}

Handle(Geom_Surface) Cone(const Surface& s, const std::vector<gp_XYZ>& boundary, bool& normalReversed,
                          std::string& failure)
{
    const double radius = s.direction.Modulus();
    const double length = std::hypot(s.sine, s.cosine);
    if (!ACISGeom_IsDirection(s.normal) || !ACISGeom_IsDirection(s.direction) || !(length > 0.0) || !(s.ratio > 0.0)) {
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
        const Handle(Geom_Curve) ellipse = BaseEllipse(s, failure);
        return ellipse.IsNull() ? nullptr : new Geom_SurfaceOfLinearExtrusion(ellipse, gp_Dir(s.normal));
    }
    const double angle = std::atan(sine / cosine);
    if (std::abs(cosine) <= Precision::Angular() || std::abs(angle) >= M_PI / 2 - Precision::Angular()) {
        failure = "a cone as flat as a plane";
        return nullptr;
    }
    if (!circular) {
        return EllipticalCone(s, sine / cosine, boundary, failure);
    }
    return new Geom_ConicalSurface(placement, angle, radius);
}

} // namespace

Handle(Geom_Surface) ACISGeom_SurfaceFactory::Make(const Surface& s, const std::vector<gp_XYZ>& boundary,
                                                   bool& normalReversed, std::string& failure)
{
    normalReversed = false;
    switch (s.kind) {
    case Surface::Kind::Plane:
        if (!ACISGeom_IsDirection(s.normal)) {
            failure = "a plane without a normal";
            return nullptr;
        }
        return new Geom_Plane(Placement(s.origin, s.normal, s.direction));
    case Surface::Kind::Cone: return Cone(s, boundary, normalReversed, failure);
    case Surface::Kind::Sphere:
        if (!ACISGeom_IsDirection(s.normal) || !(std::abs(s.radius) > Precision::Confusion())) {
            failure = "a sphere without a radius or pole";
            return nullptr;
        }
        // A negative radius turns the normal to the centre.
        normalReversed = s.radius < 0.0;
        return new Geom_SphericalSurface(Placement(s.origin, s.normal, s.direction), std::abs(s.radius));
    case Surface::Kind::Torus:
        if (!ACISGeom_IsDirection(s.normal) || !(s.radius > 0.0) || !(std::abs(s.minorRadius) > Precision::Confusion())) {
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
