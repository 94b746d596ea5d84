// Helpers that build 2D B-spline curves from the forms other formats store.
#pragma once

#include <vector>

#include <Geom2d_BSplineCurve.hxx>
#include <gp_Pnt2d.hxx>

#include "Base_Macros.hxx"

namespace morva {

class MORVACORE_EXPORT Algo_MakeBSplineHelper
{
public:
    //! Splits a flat knot list (each value repeated by its multiplicity)
    //! into its distinct values and their multiplicities, in order. A value
    //! starts a new knot when it differs from the current one by more than
    //! tolerance (0: exact comparison).
    static void FlatArrayToMults(const double* flatKnots, std::size_t count,
                                 std::vector<double>& knots, std::vector<int>& multiplicities,
                                 double tolerance = 0.0);

    //! A non-periodic B-spline of the degree from poles, weights (null, or
    //! one per pole), distinct knots and multiplicities. The knots must
    //! increase by more than knotTolerance (a negative tolerance asks only
    //! that they increase). Data that make no curve give a null handle;
    //! when message is not null, the failure is then logged as a warning,
    //! the message first.
    static Handle(Geom2d_BSplineCurve) MakeBSpline(int degree, const std::vector<gp_Pnt2d>& poles,
                                                   const std::vector<double>* weights,
                                                   const std::vector<double>& knots,
                                                   const std::vector<int>& multiplicities,
                                                   double knotTolerance, const char* message);
};

//! The straight segment from first to last as a degree-1 B-spline over
//! [0, 1]. Coincident points give a curve that stays at the point.
MORVACORE_EXPORT Handle(Geom2d_BSplineCurve) MakeCurve(const gp_Pnt2d& first, const gp_Pnt2d& last);

} // namespace morva
