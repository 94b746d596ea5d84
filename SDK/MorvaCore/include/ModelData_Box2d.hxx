// An axis-aligned 2D box, empty until a point is added.
#pragma once

#include <Bnd_Box2d.hxx>

#include "Base_Macros.hxx"
#include "ModelData_Point2d.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_Box2d
{
public:
    //! An empty box.
    ModelData_Box2d() = default;
    ModelData_Box2d(const ModelData_Point2d& minCorner, const ModelData_Point2d& maxCorner);

    bool IsEmpty() const noexcept { return myIsEmpty; }
    //! Grows the box to hold the point; points with a NaN coordinate are
    //! left out.
    void Add(const ModelData_Point2d& point);
    //! Grows the box to hold the other box; nothing for an empty one.
    void Add(const ModelData_Box2d& other);

    //! The corners; both are the origin for an empty box.
    const ModelData_Point2d& MinCorner() const noexcept { return myMin; }
    const ModelData_Point2d& MaxCorner() const noexcept { return myMax; }
    double XRange() const noexcept { return myMax.X() - myMin.X(); }
    double YRange() const noexcept { return myMax.Y() - myMin.Y(); }

    //! The Open CASCADE form, without a gap; void for an empty box.
    Bnd_Box2d ToBndBox2d() const;
    //! From an Open CASCADE box (its gap included); a void or open box
    //! gives an empty box.
    static ModelData_Box2d FromBndBox2d(const Bnd_Box2d& box);

private:
    ModelData_Point2d myMin;
    ModelData_Point2d myMax;
    bool myIsEmpty = true;
};

} // namespace morva
