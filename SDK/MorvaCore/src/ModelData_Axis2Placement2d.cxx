#include "ModelData_Axis2Placement2d.hxx"

#include <cmath>

namespace morva {

ModelData_Axis2Placement2d::ModelData_Axis2Placement2d(const ModelData_Point2d& location,
                                                       const ModelData_Direction2d& direction,
                                                       bool isCounterClockwise)
{
    double x = direction.X();
    double y = direction.Y();
    const double length = std::hypot(x, y);
    // gp_Dir2d needs a finite, non-zero vector.
    if (!(length > 0.0) || !std::isfinite(length)) {
        x = 1.0;
        y = 0.0;
    }
    myAxes = gp_Ax22d(gp_Pnt2d(location.X(), location.Y()), gp_Dir2d(x, y), isCounterClockwise);
}

ModelData_Direction2d ModelData_Axis2Placement2d::XDirection() const
{
    const gp_Dir2d& d = myAxes.XDirection();
    return ModelData_Direction2d(d.X(), d.Y());
}

ModelData_Direction2d ModelData_Axis2Placement2d::YDirection() const
{
    const gp_Dir2d& d = myAxes.YDirection();
    return ModelData_Direction2d(d.X(), d.Y());
}

bool ModelData_Axis2Placement2d::IsDirect() const
{
    return myAxes.XDirection().Crossed(myAxes.YDirection()) > 0.0;
}

} // namespace morva
