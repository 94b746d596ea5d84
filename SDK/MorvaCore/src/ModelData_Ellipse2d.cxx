/*
 * Wraps a Geom2d ellipse after checking its radii, and recovers the wrapper from a general curve.
 */
#include "ModelData_Ellipse2d.hxx"

#include <cmath>

#include <Standard_ConstructionError.hxx>

namespace morva {

ModelData_Ellipse2d::~ModelData_Ellipse2d() = default;

ModelData_Ellipse2d::ModelData_Ellipse2d(const ModelData_Axis2Placement2d& placement,
                                         double majorRadius, double minorRadius)
{
    // Equal radii and a zero minor radius pass, while major 2 with minor 3 throws. The finite test
    // also rejects NaN.
    if (!std::isfinite(majorRadius) || !std::isfinite(minorRadius) || !(minorRadius >= 0.0)
        || !(majorRadius >= minorRadius)) {
        throw Standard_ConstructionError("ModelData_Ellipse2d: the radii must be finite with 0 <= minor <= major");
    }
    SetData(new Geom2d_Ellipse(placement.Data(), majorRadius, minorRadius));
}

ModelData_Ellipse2d ModelData_Ellipse2d::Cast(const ModelData_Curve2d& curve)
{
    // DownCast gives a null handle for other curve types.
    return ModelData_Ellipse2d(Handle(Geom2d_Ellipse)::DownCast(curve.Data()));
}

double ModelData_Ellipse2d::MajorRadius() const
{
    // The object must hold an ellipse.
    return Ellipse()->MajorRadius();
}

double ModelData_Ellipse2d::MinorRadius() const
{
    return Ellipse()->MinorRadius();
}

} // namespace morva
