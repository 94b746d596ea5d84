// An infinite 2D line: a location and a unit direction, parameterised by
// the distance from the location.
#pragma once

#include <Geom2d_Line.hxx>

#include "ModelData_Curve2d.hxx"
#include "ModelData_Point2d.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_Line2d : public ModelData_Curve2d
{
public:
    ~ModelData_Line2d() override;
    //! A null line.
    ModelData_Line2d() = default;
    //! Through location along direction; a zero or non-finite direction
    //! gives the X direction.
    ModelData_Line2d(const ModelData_Point2d& location, const ModelData_Direction2d& direction);
    explicit ModelData_Line2d(const Handle(Geom2d_Line)& line);

    //! The curve as a line; null when it holds no line.
    static ModelData_Line2d Cast(const ModelData_Curve2d& curve);

    ModelData_Point2d Location() const;
    ModelData_Direction2d Direction() const;

    Handle(Geom2d_Line) Line() const { return Handle(Geom2d_Line)::DownCast(Data()); }
};

} // namespace morva
