// The placement of a 2D conic: a location, an X direction and a Y direction
// that is the X direction turned by +90 degrees (a direct placement) or by
// -90 degrees (an indirect one), held as an Open CASCADE gp_Ax22d.
#pragma once

#include <gp_Ax22d.hxx>

#include "Base_Macros.hxx"
#include "ModelData_Point2d.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_Axis2Placement2d
{
public:
    //! At the origin, along X, counter-clockwise.
    ModelData_Axis2Placement2d() = default;
    //! At location, along direction (normalised; a zero direction gives X),
    //! counter-clockwise when isCounterClockwise, else clockwise.
    ModelData_Axis2Placement2d(const ModelData_Point2d& location,
                               const ModelData_Direction2d& direction,
                               bool isCounterClockwise = true);
    explicit ModelData_Axis2Placement2d(const gp_Ax22d& axes) : myAxes(axes) {}

    ModelData_Point2d Location() const { return ModelData_Point2d(myAxes.Location().XY()); }
    ModelData_Direction2d XDirection() const;
    ModelData_Direction2d YDirection() const;
    //! True when Y is X turned counter-clockwise.
    bool IsDirect() const;

    const gp_Ax22d& Data() const noexcept { return myAxes; }

private:
    gp_Ax22d myAxes;
};

} // namespace morva
