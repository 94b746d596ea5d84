// The base of the 2D conics (circles, ellipses): a curve on a placement.
#pragma once

#include <Geom2d_Conic.hxx>

#include "ModelData_Axis2Placement2d.hxx"
#include "ModelData_Curve2d.hxx"
#include "ModelData_Point2d.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_Conic2d : public ModelData_Curve2d
{
public:
    ~ModelData_Conic2d() override;
    //! A null conic.
    ModelData_Conic2d() = default;

    //! The curve as a conic; null when it holds none.
    static ModelData_Conic2d Cast(const ModelData_Curve2d& curve);

    ModelData_Axis2Placement2d Position() const;

    //! The parameter of the point of the conic nearest to point (for a
    //! circle or an ellipse, the angle of point about the centre measured
    //! in the conic's own axes), in [0, 2π) for closed conics.
    double Parameter(const ModelData_Point2d& point) const;

    Handle(Geom2d_Conic) Conic() const { return Handle(Geom2d_Conic)::DownCast(Data()); }

protected:
    explicit ModelData_Conic2d(const Handle(Geom2d_Conic)& conic) { SetData(conic); }
};

} // namespace morva
