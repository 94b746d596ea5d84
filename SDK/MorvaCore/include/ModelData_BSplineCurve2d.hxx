// A 2D B-spline curve, rational or not, periodic or not.
#pragma once

#include <Geom2d_BSplineCurve.hxx>

#include "ModelData_Curve2d.hxx"
#include "ModelData_Point2d.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_BSplineCurve2d : public ModelData_Curve2d
{
public:
    ~ModelData_BSplineCurve2d() override;
    //! A null B-spline.
    ModelData_BSplineCurve2d() = default;
    //! From poles (numberOfPoles of them), weights (one per pole, or null
    //! for a non-rational curve), distinct knots (numberOfKnots of them,
    //! strictly increasing), their multiplicities, the degree and the
    //! periodic flag. Throws Standard_ConstructionError when the data do not
    //! make a curve: a negative count, a missing array, a non-finite value,
    //! a weight that is not positive, or counts that disagree (for a
    //! non-periodic curve the multiplicities add up to poles + degree + 1).
    ModelData_BSplineCurve2d(const ModelData_Point2d* poles, const double* weights, int numberOfPoles,
                             const double* knots, int numberOfKnots, const int* multiplicities,
                             int degree, bool isPeriodic);
    explicit ModelData_BSplineCurve2d(const Handle(Geom2d_BSplineCurve)& curve);

    //! The curve as a B-spline; null when it holds none.
    static ModelData_BSplineCurve2d Cast(const ModelData_Curve2d& curve);

    int Degree() const;
    bool IsPeriodic() const;
    bool IsRational() const;
    int NumberOfPoles() const;
    //! 1-based, as the Open CASCADE curve numbers them.
    ModelData_Point2d Pole(int index) const;
    double Weight(int index) const;
    int NumberOfKnots() const;
    double Knot(int index) const;
    int Multiplicity(int index) const;

    Handle(Geom2d_BSplineCurve) BSplineCurve() const { return Handle(Geom2d_BSplineCurve)::DownCast(Data()); }
};

} // namespace morva
