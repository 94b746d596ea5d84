// A bounded piece of a 2D curve: a basis curve and a parameter range.
#pragma once

#include <Geom2d_TrimmedCurve.hxx>

#include "ModelData_Curve2d.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_TrimmedCurve2d : public ModelData_Curve2d
{
public:
    ~ModelData_TrimmedCurve2d() override;
    //! A null trimmed curve.
    ModelData_TrimmedCurve2d() = default;
    //! The basis from first to last, in the basis's own sense. On a periodic
    //! basis, last is brought into (first, first + period]; otherwise the
    //! two are ordered. Throws Standard_ConstructionError for a null basis,
    //! non-finite or equal parameters, or a range outside a bounded basis.
    ModelData_TrimmedCurve2d(const ModelData_Curve2d& basis, double first, double last);
    explicit ModelData_TrimmedCurve2d(const Handle(Geom2d_TrimmedCurve)& curve);

    //! The curve as a trimmed curve; null when it holds none.
    static ModelData_TrimmedCurve2d Cast(const ModelData_Curve2d& curve);

    //! The curve that is trimmed (shared, not copied).
    ModelData_Curve2d BasisCurve() const;

    Handle(Geom2d_TrimmedCurve) TrimmedCurve() const { return Handle(Geom2d_TrimmedCurve)::DownCast(Data()); }
};

} // namespace morva
