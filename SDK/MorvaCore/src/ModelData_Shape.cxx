#include "ModelData_Shape.hxx"

#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include "ModelData_BodyList.hxx"

namespace morva {

ModelData_Shape::~ModelData_Shape() = default;

ModelData_BodyList::ModelData_BodyList() : ModelData_BodyList(std::vector<ModelData_Shape>()) {}

ModelData_BodyList::ModelData_BodyList(const std::vector<ModelData_Shape>& bodies) : myBodies(bodies)
{
    TopoDS_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const ModelData_Shape& body : myBodies) {
        if (!body.IsNull()) {
            builder.Add(compound, body.Data());
        }
    }
    SetData(compound);
}

ModelData_BodyList::~ModelData_BodyList() = default;

} // namespace morva
