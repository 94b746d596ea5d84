// A B-rep shape of the SDK: an Open CASCADE TopoDS_Shape.
#pragma once

#include <TopoDS_Shape.hxx>

#include "Base_Macros.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_Shape
{
public:
    //! A null shape.
    ModelData_Shape() = default;
    explicit ModelData_Shape(const TopoDS_Shape& shape) : myShape(shape) {}
    virtual ~ModelData_Shape();

    bool IsNull() const noexcept { return myShape.IsNull(); }
    TopAbs_ShapeEnum Type() const { return myShape.ShapeType(); }

    //! Same Open CASCADE shape: same topology, location and orientation.
    bool IsEqual(const ModelData_Shape& other) const { return myShape.IsEqual(other.myShape); }

    const TopoDS_Shape& Data() const noexcept { return myShape; }

protected:
    void SetData(const TopoDS_Shape& shape) { myShape = shape; }

private:
    TopoDS_Shape myShape;
};

} // namespace morva
