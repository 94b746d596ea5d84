#include "ModelData_Shape.hxx"

#include "ModelData_BRepBuilders.hxx"
#include "ModelData_BodyList.hxx"

namespace morva {

ModelData_Shape::~ModelData_Shape() = default;

ModelData_BodyList::ModelData_BodyList() : ModelData_BodyList(std::vector<ModelData_Shape>()) {}

ModelData_BodyList::ModelData_BodyList(const std::vector<ModelData_Shape>& bodies) : myBodies(bodies)
{
    // Made by the B-rep library (without it, the list's shape stays null:
    // logged).
    if (const auto compound =
            ModelData_BRepBuilders::Entry<ModelData_BRepBuilders::Compound>(ModelData_BRepBuilders::kCompound)) {
        ModelData_Shape shape;
        compound(myBodies, shape);
        SetData(shape.Data());
    }
}

ModelData_BodyList::~ModelData_BodyList() = default;

} // namespace morva
