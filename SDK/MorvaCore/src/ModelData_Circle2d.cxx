/*
 * Wraps a Geom2d_Circle, checking the radius before building it; Cast yields a null curve for
 * other types.
 */
#include "ModelData_Circle2d.hxx"

#include <cmath>

#include <Standard_ConstructionError.hxx>

namespace morva {

ModelData_Circle2d::~ModelData_Circle2d() = default;

ModelData_Circle2d::ModelData_Circle2d(const ModelData_Axis2Placement2d& placement, double radius)
{
    // The negated comparison also catches NaN, which fails every ordering test. Zero is allowed.
    if (!(radius >= 0.0) || !std::isfinite(radius)) {
        throw Standard_ConstructionError("ModelData_Circle2d: the radius must be finite and not negative");
    }
    SetData(new Geom2d_Circle(placement.Data(), radius));
}

ModelData_Circle2d ModelData_Circle2d::Cast(const ModelData_Curve2d& curve)
{
    return ModelData_Circle2d(Handle(Geom2d_Circle)::DownCast(curve.Data()));
}

double ModelData_Circle2d::Radius() const
{
    return Circle()->Radius();
}

} // namespace morva
