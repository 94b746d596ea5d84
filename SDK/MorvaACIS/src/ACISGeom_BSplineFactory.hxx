// Open CASCADE B-splines from the B-spline data of ACIS records. ACIS leaves
// out the first and last knot of the full knot vector (they shape nothing
// inside the range), so an end knot of a clamped spline counts its degree:
// the factory gives it one more. Data that makes no spline (knots that do not
// increase, multiplicities above the degree, weights that are not positive,
// values that are not finite, a control point count that the knots do not
// give) makes none, with the reason.
#pragma once

#include <string>

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>

#include "ACISBase_BodyData.hxx"

namespace morva {

class ACISGeom_BSplineFactory
{
public:
    static Handle(Geom_BSplineCurve) Curve(const ACISBase_BodyData::SplineCurve& data, std::string& failure);
    static Handle(Geom_BSplineSurface) Surface(const ACISBase_BodyData::SplineSurface& data, std::string& failure);
};

} // namespace morva
