// The answers of ModelAlgo_Geom2d that have a closed form or a short exact
// search, computed without Open CASCADE's geometric algorithm libraries:
// lines, circles, arcs, ellipses and B-splines, the curves of most
// drawings. Each gives what those libraries give (to rounding) and says
// false where it does not know for sure (a tangency, a crossing within the
// tolerance of an end, a curve of another kind), so that the caller asks
// the libraries.
#pragma once

#include <vector>

#include "ModelAlgo_Geom2d.hxx"

namespace morva {

namespace ModelAlgo_Geom2dClosedForms {

bool Intersect(const Handle(Geom2d_Curve)& first, const Handle(Geom2d_Curve)& second, double tolerance,
               std::vector<ModelAlgo_Geom2d::Crossing>& crossings);

bool Interpolate(const Handle(TColgp_HArray1OfPnt2d)& points, const Handle(TColStd_HArray1OfReal)& parameters,
                 double tolerance, const gp_Vec2d* startTangent, const gp_Vec2d* endTangent,
                 Handle(Geom2d_BSplineCurve)& curve);

bool AddCurveBox(const Handle(Geom2d_Curve)& curve, double tolerance, Bnd_Box2d& box);

bool AddOptimalCurveBox(const Handle(Geom2d_Curve)& curve, double first, double last, double tolerance,
                        Bnd_Box2d& box);

} // namespace ModelAlgo_Geom2dClosedForms

} // namespace morva
