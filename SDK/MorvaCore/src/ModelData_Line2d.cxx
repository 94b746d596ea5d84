/*
 * Builds and reads 2D lines on top of Geom2d_Line, replacing an unusable direction with the X
 * axis.
 */
#include "ModelData_Line2d.hxx"

#include <cmath>

namespace morva {

ModelData_Line2d::~ModelData_Line2d() = default;

ModelData_Line2d::ModelData_Line2d(const ModelData_Point2d& location, const ModelData_Direction2d& direction)
{
    double x = direction.X();
    double y = direction.Y();
    // gp_Dir2d normalizes its input and raises an error for zero length. So (3, 4) has length 5
    // and becomes (0.6, 0.8), while (0, 0) becomes (1, 0). The negated comparison also catches
    // NaN.
    const double length = std::hypot(x, y);
    if (!(length > 0.0) || !std::isfinite(length)) {
        x = 1.0;
        y = 0.0;
    }
    SetData(new Geom2d_Line(gp_Pnt2d(location.X(), location.Y()), gp_Dir2d(x, y)));
}

ModelData_Line2d::ModelData_Line2d(const Handle(Geom2d_Line)& line)
{
    SetData(line);
}

ModelData_Line2d ModelData_Line2d::Cast(const ModelData_Curve2d& curve)
{
    return ModelData_Line2d(Handle(Geom2d_Line)::DownCast(curve.Data()));
}

ModelData_Point2d ModelData_Line2d::Location() const
{
    return ModelData_Point2d(Line()->Location().XY());
}

ModelData_Direction2d ModelData_Line2d::Direction() const
{
    const gp_Dir2d& d = Line()->Direction();
    return ModelData_Direction2d(d.X(), d.Y());
}

} // namespace morva
