// Open CASCADE curves from the curves of ACIS records: a straight as a line,
// an ellipse as a circle or ellipse, an intersection curve as its B-spline.
// Each comes with the map from the ACIS curve's parameter to the Open
// CASCADE curve's, so that the parameters an edge states find their points.
#pragma once

#include <string>

#include <Geom_Curve.hxx>
#include <gp_XYZ.hxx>

#include "ACISBase_BodyData.hxx"

namespace morva {

//! Whether v can be a direction: finite and not of zero length.
bool ACISGeom_IsDirection(const gp_XYZ& v) noexcept;

class ACISGeom_CurveFactory
{
public:
    //! The Open CASCADE parameter of ACIS parameter t: scale * t + offset.
    struct ParameterMap
    {
        double scale = 1.0;
        double offset = 0.0;
        double operator()(double t) const noexcept { return scale * t + offset; }
    };

    //! Null, with failure set, for a curve that cannot be built.
    static Handle(Geom_Curve) Make(const ACISBase_BodyData::Curve& curve, ParameterMap& map, std::string& failure);
};

} // namespace morva
