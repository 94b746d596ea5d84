/*
 * Gives conics a common view: their placement, and the parameter that belongs to a point. Both
 * need a held conic, so check the result of Cast, which is null for other curves.
 */
#include "ModelData_Conic2d.hxx"

#include <ElCLib.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Parabola.hxx>

namespace morva {

ModelData_Conic2d::~ModelData_Conic2d() = default;

ModelData_Conic2d ModelData_Conic2d::Cast(const ModelData_Curve2d& curve)
{
    return ModelData_Conic2d(Handle(Geom2d_Conic)::DownCast(curve.Data()));
}

ModelData_Axis2Placement2d ModelData_Conic2d::Position() const
{
    return ModelData_Axis2Placement2d(Conic()->Position());
}

double ModelData_Conic2d::Parameter(const ModelData_Point2d& point) const
{
    const gp_Pnt2d p(point.X(), point.Y());
    const Handle(Geom2d_Curve)& curve = Data();
    // ElCLib has one overload per conic, hence the search for the concrete class. For a circle at
    // the origin with standard axes, point (0,5) gives pi/2 whatever the radius.
    if (const auto circle = Handle(Geom2d_Circle)::DownCast(curve)) {
        return ElCLib::Parameter(circle->Circ2d(), p);
    }
    if (const auto ellipse = Handle(Geom2d_Ellipse)::DownCast(curve)) {
        return ElCLib::Parameter(ellipse->Elips2d(), p);
    }
    if (const auto hyperbola = Handle(Geom2d_Hyperbola)::DownCast(curve)) {
        return ElCLib::Parameter(hyperbola->Hypr2d(), p);
    }
    // A parabola is the one conic class left here.
    const auto parabola = Handle(Geom2d_Parabola)::DownCast(curve);
    return ElCLib::Parameter(parabola->Parab2d(), p);
}

} // namespace morva
