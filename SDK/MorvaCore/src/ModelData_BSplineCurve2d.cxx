/*
 * Holds an Open CASCADE 2D B-spline behind the SDK's curve interface. The array constructor
 * rejects bad input, copies it into 1-based Open CASCADE arrays and passes the finished curve to
 * SetData. The queries read straight from that curve, so they need one to be held, and their
 * indices count from 1.
 */
#include "ModelData_BSplineCurve2d.hxx"

#include <cmath>

#include <Standard_ConstructionError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

namespace morva {

ModelData_BSplineCurve2d::~ModelData_BSplineCurve2d() = default;

ModelData_BSplineCurve2d::ModelData_BSplineCurve2d(const ModelData_Point2d* poles, const double* weights,
                                                   int numberOfPoles, const double* knots, int numberOfKnots,
                                                   const int* multiplicities, int degree, bool isPeriodic)
{
    // weights is left out of the null test because null is a valid choice there. The arrays carry
    // no length, so the two counts must match what the caller really supplies: multiplicities
    // needs numberOfKnots entries.
    if (numberOfPoles < 2 || numberOfKnots < 2 || !poles || !knots || !multiplicities) {
        throw Standard_ConstructionError("ModelData_BSplineCurve2d: at least two poles and two knots are needed");
    }
    // Open CASCADE checks the counts and the order of the knots, but lets
    // NaN through its comparisons; a curve with such values cannot be
    // evaluated, so they are refused here.
    TColgp_Array1OfPnt2d occPoles(1, numberOfPoles);
    for (int i = 0; i < numberOfPoles; ++i) {
        if (!std::isfinite(poles[i].X()) || !std::isfinite(poles[i].Y())) {
            throw Standard_ConstructionError("ModelData_BSplineCurve2d: non-finite pole");
        }
        // Shifts the index by one: poles[0] becomes pole 1, the number that Pole() later expects.
        occPoles.SetValue(i + 1, gp_Pnt2d(poles[i].X(), poles[i].Y()));
    }
    TColStd_Array1OfReal occKnots(1, numberOfKnots);
    TColStd_Array1OfInteger occMults(1, numberOfKnots);
    for (int i = 0; i < numberOfKnots; ++i) {
        if (!std::isfinite(knots[i])) {
            throw Standard_ConstructionError("ModelData_BSplineCurve2d: non-finite knot");
        }
        occKnots.SetValue(i + 1, knots[i]);
        occMults.SetValue(i + 1, multiplicities[i]);
    }
    Handle(Geom2d_BSplineCurve) curve;
    // Null weights select the non-rational constructor. Either way the multiplicities must fit the
    // poles: for a non-periodic cubic with 4 poles and knots 0 and 1, multiplicities 4 and 4 add
    // up to 4 + 3 + 1 = 8.
    if (weights) {
        TColStd_Array1OfReal occWeights(1, numberOfPoles);
        for (int i = 0; i < numberOfPoles; ++i) {
            if (!std::isfinite(weights[i])) {
                throw Standard_ConstructionError("ModelData_BSplineCurve2d: non-finite weight");
            }
            occWeights.SetValue(i + 1, weights[i]);
        }
        curve = new Geom2d_BSplineCurve(occPoles, occWeights, occKnots, occMults, degree, isPeriodic);
    } else {
        curve = new Geom2d_BSplineCurve(occPoles, occKnots, occMults, degree, isPeriodic);
    }
    SetData(curve);
}

ModelData_BSplineCurve2d::ModelData_BSplineCurve2d(const Handle(Geom2d_BSplineCurve)& curve)
{
    SetData(curve);
}

ModelData_BSplineCurve2d ModelData_BSplineCurve2d::Cast(const ModelData_Curve2d& curve)
{
    // DownCast gives a null handle for any other curve class, including a trimmed curve whose
    // basis is a B-spline, so test the result before querying it.
    return ModelData_BSplineCurve2d(Handle(Geom2d_BSplineCurve)::DownCast(curve.Data()));
}

int ModelData_BSplineCurve2d::Degree() const
{
    return BSplineCurve()->Degree();
}

bool ModelData_BSplineCurve2d::IsPeriodic() const
{
    return BSplineCurve()->IsPeriodic();
}

bool ModelData_BSplineCurve2d::IsRational() const
{
    return BSplineCurve()->IsRational();
}

int ModelData_BSplineCurve2d::NumberOfPoles() const
{
    return BSplineCurve()->NbPoles();
}

ModelData_Point2d ModelData_BSplineCurve2d::Pole(int index) const
{
    return ModelData_Point2d(BSplineCurve()->Pole(index).XY());
}

double ModelData_BSplineCurve2d::Weight(int index) const
{
    // Open CASCADE reports 1.0 for each pole of a non-rational curve.
    return BSplineCurve()->Weight(index);
}

int ModelData_BSplineCurve2d::NumberOfKnots() const
{
    // Counts distinct knots; repeats show up only in Multiplicity().
    return BSplineCurve()->NbKnots();
}

double ModelData_BSplineCurve2d::Knot(int index) const
{
    return BSplineCurve()->Knot(index);
}

int ModelData_BSplineCurve2d::Multiplicity(int index) const
{
    return BSplineCurve()->Multiplicity(index);
}

} // namespace morva
