// A full 2D ellipse on a placement: the major axis along the placement's X
// direction, parameterised by the eccentric angle.
#pragma once

#include <Geom2d_Ellipse.hxx>

#include "ModelData_Conic2d.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_Ellipse2d : public ModelData_Conic2d
{
public:
    ~ModelData_Ellipse2d() override;
    //! A null ellipse.
    ModelData_Ellipse2d() = default;
    //! Throws Standard_ConstructionError unless 0 <= minor <= major, both
    //! finite.
    ModelData_Ellipse2d(const ModelData_Axis2Placement2d& placement, double majorRadius, double minorRadius);
    explicit ModelData_Ellipse2d(const Handle(Geom2d_Ellipse)& ellipse) : ModelData_Conic2d(ellipse) {}

    //! The curve as an ellipse; null when it holds no ellipse.
    static ModelData_Ellipse2d Cast(const ModelData_Curve2d& curve);

    double MajorRadius() const;
    double MinorRadius() const;

    Handle(Geom2d_Ellipse) Ellipse() const { return Handle(Geom2d_Ellipse)::DownCast(Data()); }
};

} // namespace morva
