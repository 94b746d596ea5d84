// The 2D geometric algorithms of Open CASCADE that a drawing needs now and
// then: where two curves cross, the curve through points, the box of a curve
// and curves joined into one. They are built in MorvaCoreAlgo2d, which links
// Open CASCADE's geometric algorithm libraries (and through them its 3D
// geometry and B-rep libraries), and which MorvaCore loads on the first call:
// a program that converts drawings of lines, arcs and texts never loads those
// libraries. Open CASCADE's exceptions pass through as they are thrown.
#pragma once

#include <vector>

#include <Bnd_Box2d.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BoundedCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include "Base_Macros.hxx"

namespace morva {

namespace ModelAlgo_Geom2d {

//! A point where two curves cross, with its parameter on each.
struct Crossing
{
    gp_Pnt2d point;
    double onFirst = 0.0;
    double onSecond = 0.0;
};

//! The points where the curves cross, in the order in which Open CASCADE's
//! curve intersector (Geom2dAPI_InterCurveCurve) gives them; the stretches
//! where they overlap are not points and are not given. False when the
//! library is not to be had (logged once).
MORVACORE_EXPORT bool Intersect(const Handle(Geom2d_Curve)& first, const Handle(Geom2d_Curve)& second,
                                double tolerance, std::vector<Crossing>& crossings);

//! The B-spline through the points (Geom2dAPI_Interpolate, not periodic), at
//! the parameters when they are given, with the end tangents when both are
//! given; null when the interpolation is not done or the library is not to
//! be had.
MORVACORE_EXPORT Handle(Geom2d_BSplineCurve)
    Interpolate(const Handle(TColgp_HArray1OfPnt2d)& points, const Handle(TColStd_HArray1OfReal)& parameters,
                double tolerance, const gp_Vec2d* startTangent = nullptr, const gp_Vec2d* endTangent = nullptr);

//! Adds the box of the whole curve, widened by the tolerance, to box
//! (BndLib_Add2dCurve::Add). False when the library is not to be had.
MORVACORE_EXPORT bool AddCurveBox(const Handle(Geom2d_Curve)& curve, double tolerance, Bnd_Box2d& box);

//! Adds the tight box of the curve between the parameters, widened by the
//! tolerance, to box (BndLib_Add2dCurve::AddOptimal). False when the library
//! is not to be had.
MORVACORE_EXPORT bool AddOptimalCurveBox(const Handle(Geom2d_Curve)& curve, double first, double last,
                                         double tolerance, Bnd_Box2d& box);

//! The curves joined end to end into one B-spline
//! (Geom2dConvert_CompCurveToBSplineCurve, each added after the last with
//! the tolerance); null when one of them cannot be added or the library is
//! not to be had.
MORVACORE_EXPORT Handle(Geom2d_BSplineCurve) Join(const std::vector<Handle(Geom2d_BoundedCurve)>& curves,
                                                  double tolerance);

//! How the library is to be bound when it is loaded
//! (Base_LazyLibrary::SetOwnBindingsFirst).
MORVACORE_EXPORT void SetOwnBindingsFirst(bool ownBindingsFirst) noexcept;

} // namespace ModelAlgo_Geom2d

} // namespace morva
