// The entry points of MorvaCoreAlgo2d, which ModelAlgo_Geom2d calls.
#pragma once

#include "ModelAlgo_Geom2d.hxx"

namespace morva {

namespace ModelAlgo_Geom2dEntries {

using Intersect = void (*)(const Handle(Geom2d_Curve)& first, const Handle(Geom2d_Curve)& second, double tolerance,
                           std::vector<ModelAlgo_Geom2d::Crossing>& crossings);
constexpr const char* kIntersect = "MorvaCoreAlgo2d_Intersect";
using Interpolate = void (*)(const Handle(TColgp_HArray1OfPnt2d)& points,
                             const Handle(TColStd_HArray1OfReal)& parameters, double tolerance,
                             const gp_Vec2d* startTangent, const gp_Vec2d* endTangent,
                             Handle(Geom2d_BSplineCurve)& curve);
constexpr const char* kInterpolate = "MorvaCoreAlgo2d_Interpolate";
using AddCurveBox = void (*)(const Handle(Geom2d_Curve)& curve, double tolerance, Bnd_Box2d& box);
constexpr const char* kAddCurveBox = "MorvaCoreAlgo2d_AddCurveBox";
using AddOptimalCurveBox = void (*)(const Handle(Geom2d_Curve)& curve, double first, double last, double tolerance,
                                    Bnd_Box2d& box);
constexpr const char* kAddOptimalCurveBox = "MorvaCoreAlgo2d_AddOptimalCurveBox";
using Join = void (*)(const std::vector<Handle(Geom2d_BoundedCurve)>& curves, double tolerance,
                      Handle(Geom2d_BSplineCurve)& joined);
constexpr const char* kJoin = "MorvaCoreAlgo2d_Join";

} // namespace ModelAlgo_Geom2dEntries

} // namespace morva
