#include "DWGModelG_LazyPartBuilder.hxx"

#include <memory>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include "DWGModelG_BRepRepresentationProvider.hxx"
#include "DWGModelG_PolyRepresentationProvider.hxx"
#include "DWGSchema_EntityContainer.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_Material.hxx"

namespace morva::internal {

DWGModelG_LazyPartBuilder::DWGModelG_LazyPartBuilder(const DWGModelG_InsertStack& insertStack)
    : myPartTarget(new ModelData_SingleElementTarget(ModelData_Part(Base_UTF16String(""))))
    , myReferencedObjects(8)
    , myInsertStack(insertStack)
{
    myReferencedObjects.max_load_factor(1.0f);
    for (const auto& insert : myInsertStack) {
        if (!insert) {
            continue;
        }
        if (insert->layer) {
            Reference(insert->layer);
            // A build that goes "by block" reads these too.
            Reference(insert->layer->layerMaterial);
        }
        Reference(insert->material);
    }
}

ModelData_Part DWGModelG_LazyPartBuilder::Part() const
{
    return ModelData_Part::Cast(myPartTarget->ConnectingElement());
}

void DWGModelG_LazyPartBuilder::Reference(const DWGSchema_Object* object)
{
    if (object) {
        myReferencedObjects.insert(ObjectHandle(object));
    }
}

void DWGModelG_LazyPartBuilder::AddEntity(const ObjectHandle& entity)
{
    if (!entity) {
        return;
    }
    myEntities.push_back(entity);
    Reference(entity->material);
    if (const DWGSchema_Layer* layer = entity->layer) {
        Reference(layer);
        Reference(layer->layerMaterial);
    }
}

void DWGModelG_LazyPartBuilder::FillData(DWGModelG_LazyPartData& data, double lengthScale,
                                         const DWGModelG_InsertStack& insertStack) const
{
    DWGBase_Vector<ObjectHandle> referenced(myReferencedObjects.begin(), myReferencedObjects.end());
    data.lengthScale = lengthScale;
    for (const ObjectHandle& entity : myEntities) {
        data.entities.push_back(entity);
        if (const auto* container = dynamic_cast<const DWGSchema_EntityContainer*>(entity.get())) {
            for (const DWGSchema_Object* child : container->children) {
                if (child) {
                    data.children.emplace_back(child);
                }
            }
        }
    }
    data.referencedObjects = std::move(referenced);
    data.insertStack = insertStack;
}

void DWGModelG_LazyPartBuilder::AddBRepRepresentation(double lengthScale, const DWGModelG_InsertStack& insertStack)
{
    auto provider = std::allocate_shared<DWGModelG_BRepRepresentationProvider>(
        Base_Allocator<DWGModelG_BRepRepresentationProvider>());
    FillData(provider->Data(), lengthScale, insertStack);
    ModelData_BRepRepresentation representation;
    representation.AddProvider(provider);
    Part().AddRepresentation(representation);
}

void DWGModelG_LazyPartBuilder::AddPolyRepresentation(double lengthScale, const DWGModelG_InsertStack& insertStack)
{
    auto provider = std::allocate_shared<DWGModelG_PolyRepresentationProvider>(
        Base_Allocator<DWGModelG_PolyRepresentationProvider>());
    FillData(provider->Data(), lengthScale, insertStack);
    ModelData_PolyRepresentation representation;
    representation.AddProvider(provider);
    Part().AddRepresentation(representation);
}

} // namespace morva::internal
