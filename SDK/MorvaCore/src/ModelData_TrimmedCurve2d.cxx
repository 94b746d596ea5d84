#include "ModelData_TrimmedCurve2d.hxx"

#include <cmath>

#include <Standard_ConstructionError.hxx>

namespace morva {

ModelData_TrimmedCurve2d::~ModelData_TrimmedCurve2d() = default;

ModelData_TrimmedCurve2d::ModelData_TrimmedCurve2d(const ModelData_Curve2d& basis, double first, double last)
{
    if (basis.IsNull()) {
        throw Standard_ConstructionError("ModelData_TrimmedCurve2d: null basis curve");
    }
    if (!std::isfinite(first) || !std::isfinite(last)) {
        throw Standard_ConstructionError("ModelData_TrimmedCurve2d: non-finite parameters");
    }
    SetData(new Geom2d_TrimmedCurve(basis.Data(), first, last, Standard_True, Standard_True));
}

ModelData_TrimmedCurve2d::ModelData_TrimmedCurve2d(const Handle(Geom2d_TrimmedCurve)& curve)
{
    SetData(curve);
}

ModelData_TrimmedCurve2d ModelData_TrimmedCurve2d::Cast(const ModelData_Curve2d& curve)
{
    return ModelData_TrimmedCurve2d(Handle(Geom2d_TrimmedCurve)::DownCast(curve.Data()));
}

ModelData_Curve2d ModelData_TrimmedCurve2d::BasisCurve() const
{
    return ModelData_Curve2d(TrimmedCurve()->BasisCurve());
}

} // namespace morva
