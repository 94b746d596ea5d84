// 2D points, vectors and directions of the SDK.
#pragma once

#include <cmath>

#include <gp_XY.hxx>
#include <gp_Trsf2d.hxx>

#include "ModelData_Transformation2d.hxx"

#include "Base_Macros.hxx"

namespace morva {

class ModelData_Point2d
{
public:
    ModelData_Point2d() = default;
    ModelData_Point2d(double x, double y) : myX(x), myY(y) {}
    explicit ModelData_Point2d(const gp_XY& xy) : myX(xy.X()), myY(xy.Y()) {}

    double X() const noexcept { return myX; }
    double Y() const noexcept { return myY; }
    void SetX(double x) noexcept { myX = x; }
    void SetY(double y) noexcept { myY = y; }
    gp_XY XY() const { return gp_XY(myX, myY); }
    operator gp_XY() const { return XY(); }

    //! Maps the point by the transformation (an Open CASCADE gp_Trsf2d or a
    //! ModelData_Transformation2d's Data()).
    void Transform(const gp_Trsf2d& transformation)
    {
        gp_XY xy(myX, myY);
        transformation.Transforms(xy);
        myX = xy.X();
        myY = xy.Y();
    }
    void Transform(const ModelData_Transformation2d& transformation) { Transform(transformation.Data()); }

    bool operator==(const ModelData_Point2d& other) const noexcept { return myX == other.myX && myY == other.myY; }
    bool operator!=(const ModelData_Point2d& other) const noexcept { return !(*this == other); }

private:
    double myX = 0.0;
    double myY = 0.0;
};

//! Shared behaviour of vectors and directions.
class ModelData_BaseVector2d
{
public:
    ModelData_BaseVector2d() = default;
    ModelData_BaseVector2d(double x, double y) : myX(x), myY(y) {}

    double X() const noexcept { return myX; }
    double Y() const noexcept { return myY; }
    double Length() const { return std::hypot(myX, myY); }
    gp_XY XY() const { return gp_XY(myX, myY); }
    operator gp_XY() const { return XY(); }

    //! Rotates counter-clockwise by the angle in radians.
    void Rotate(double angle)
    {
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        const double x = myX * c - myY * s;
        myY = myX * s + myY * c;
        myX = x;
    }

protected:
    double myX = 0.0;
    double myY = 0.0;
};

class ModelData_Vector2d : public ModelData_BaseVector2d
{
public:
    ModelData_Vector2d() = default;
    ModelData_Vector2d(double x, double y) : ModelData_BaseVector2d(x, y) {}
    explicit ModelData_Vector2d(const gp_XY& xy) : ModelData_BaseVector2d(xy.X(), xy.Y()) {}

    //! Maps the vector by the linear part of the transformation (its
    //! translation does not move vectors).
    void Transform(const gp_Trsf2d& transformation)
    {
        gp_XY xy(myX, myY);
        transformation.Transforms(xy);
        const gp_XY origin = transformation.TranslationPart();
        myX = xy.X() - origin.X();
        myY = xy.Y() - origin.Y();
    }
    void Transform(const ModelData_Transformation2d& transformation) { Transform(transformation.Data()); }
};

//! A unit vector; a zero vector stays zero.
class ModelData_Direction2d : public ModelData_BaseVector2d
{
public:
    //! The x direction.
    ModelData_Direction2d() : ModelData_BaseVector2d(1.0, 0.0) {}
    ModelData_Direction2d(double x, double y) : ModelData_BaseVector2d(x, y)
    {
        const double length = Length();
        if (length > 0.0) {
            myX /= length;
            myY /= length;
        }
    }

    static ModelData_Direction2d XDir() { return ModelData_Direction2d(1.0, 0.0); }
    static ModelData_Direction2d YDir() { return ModelData_Direction2d(0.0, 1.0); }
};

} // namespace morva
