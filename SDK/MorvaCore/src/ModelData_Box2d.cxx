/*
 * Keeps an axis-aligned 2D box that starts empty and grows point by point, and converts it to and
 * from Bnd_Box2d.
 */
#include "ModelData_Box2d.hxx"

#include <algorithm>
#include <cmath>

namespace morva {

ModelData_Box2d::ModelData_Box2d(const ModelData_Point2d& minCorner, const ModelData_Point2d& maxCorner)
{
    // Going through Add sorts the corners: (3,1) and (0,4) give minimum (0,1) and maximum (3,4).
    Add(minCorner);
    Add(maxCorner);
}

void ModelData_Box2d::Add(const ModelData_Point2d& point)
{
    // A NaN would make the min and max comparisons unreliable, so the whole point is dropped.
    if (std::isnan(point.X()) || std::isnan(point.Y())) {
        return;
    }
    if (myIsEmpty) {
        myMin = point;
        myMax = point;
        myIsEmpty = false;
        return;
    }
    myMin = ModelData_Point2d(std::min(myMin.X(), point.X()), std::min(myMin.Y(), point.Y()));
    myMax = ModelData_Point2d(std::max(myMax.X(), point.X()), std::max(myMax.Y(), point.Y()));
}

void ModelData_Box2d::Add(const ModelData_Box2d& other)
{
    if (!other.IsEmpty()) {
        Add(other.myMin);
        Add(other.myMax);
    }
}

Bnd_Box2d ModelData_Box2d::ToBndBox2d() const
{
    Bnd_Box2d box;
    if (!myIsEmpty) {
        box.Update(myMin.X(), myMin.Y(), myMax.X(), myMax.Y());
    }
    return box;
}

ModelData_Box2d ModelData_Box2d::FromBndBox2d(const Bnd_Box2d& box)
{
    // An open side has no finite bound to store, so such a box becomes empty, like a void one.
    if (box.IsVoid() || box.IsOpenXmin() || box.IsOpenXmax() || box.IsOpenYmin() || box.IsOpenYmax()) {
        return ModelData_Box2d();
    }
    double xMin = 0.0, yMin = 0.0, xMax = 0.0, yMax = 0.0;
    // Get returns bounds already widened by the box's gap.
    box.Get(xMin, yMin, xMax, yMax);
    return ModelData_Box2d(ModelData_Point2d(xMin, yMin), ModelData_Point2d(xMax, yMax));
}

} // namespace morva
