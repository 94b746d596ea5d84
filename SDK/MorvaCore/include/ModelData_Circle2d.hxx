// A full 2D circle on a placement, parameterised by the angle from the
// placement's X direction towards its Y direction.
#pragma once

#include <Geom2d_Circle.hxx>

#include "ModelData_Conic2d.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_Circle2d : public ModelData_Conic2d
{
public:
    ~ModelData_Circle2d() override;
    //! A null circle.
    ModelData_Circle2d() = default;
    //! Throws Standard_ConstructionError for a negative or non-finite radius.
    ModelData_Circle2d(const ModelData_Axis2Placement2d& placement, double radius);
    explicit ModelData_Circle2d(const Handle(Geom2d_Circle)& circle) : ModelData_Conic2d(circle) {}

    //! The curve as a circle; null when it holds no circle.
    static ModelData_Circle2d Cast(const ModelData_Curve2d& curve);

    double Radius() const;

    Handle(Geom2d_Circle) Circle() const { return Handle(Geom2d_Circle)::DownCast(Data()); }
};

} // namespace morva
