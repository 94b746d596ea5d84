#include "DWGModelG_BRepRepresentationProvider.hxx"

#include <Base_ProgressScope.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_BRepFromPolyProvider.hxx>

#include "DWGModelG_ImportACISBody.hxx"
#include "DWGModelG_MeshConversion.hxx"
#include "DWGModelG_StyleResolver.hxx"

namespace morva::internal {

DWGModelG_BRepRepresentationProvider::DWGModelG_BRepRepresentationProvider() = default;
DWGModelG_BRepRepresentationProvider::~DWGModelG_BRepRepresentationProvider() = default;

void DWGModelG_BRepRepresentationProvider::Build(ModelData_BRepRepresentation& representation,
                                                 Base_ProgressStatus& status)
{
    Build(myData, representation, status);
}

namespace {

// The polygon set of a mesh entity; null for every other entity.
ModelData_IndexedTriangleSet MeshOf(const DWGSchema_Object& entity, double lengthScale, bool& isMesh)
{
    isMesh = true;
    if (const auto* mesh = dynamic_cast<const DWGSchema_PolylineMesh*>(&entity)) {
        return DWGModelG_MeshFromPolylineMesh(*mesh, lengthScale);
    }
    if (const auto* mesh = dynamic_cast<const DWGSchema_PolylinePFace*>(&entity)) {
        return DWGModelG_MeshFromPolyFaceMesh(*mesh, lengthScale);
    }
    if (const auto* mesh = dynamic_cast<const DWGSchema_SubDMesh*>(&entity)) {
        return DWGModelG_MeshFromSubDMesh(*mesh, lengthScale);
    }
    isMesh = false;
    return ModelData_IndexedTriangleSet();
}

} // namespace

void DWGModelG_BRepRepresentationProvider::Build(const DWGModelG_LazyPartData& data,
                                                 ModelData_BRepRepresentation& representation,
                                                 Base_ProgressStatus& status)
{
    Base_ProgressScope scope(status, -1.0);
    scope.SetRange(0.0, static_cast<double>(data.entities.size()));
    ModelData_AppearanceRepository repository;
    for (const auto& entity : data.entities) {
        if (status.WasCanceled()) {
            break;
        }
        Base_ProgressScope step(scope, 1.0);
        if (!entity) {
            continue;
        }
        bool isMesh = false;
        const ModelData_IndexedTriangleSet set = MeshOf(*entity, data.lengthScale, isMesh);
        if (isMesh) {
            const ModelData_Shape shape = ModelData_BRepFromPolyProvider::Convert(set);
            if (shape.IsNull()) {
                continue;
            }
            representation.Add(shape);
            DWGModelG_InsertStack stack = data.insertStack;
            const ModelData_Appearance appearance = DWGModelG_StyleResolver::SurfaceAppearance(*entity, stack);
            if (!appearance.IsNull()) {
                representation.SetAppearance(shape, repository.Insert(appearance));
            }
        } else if (const auto* body = dynamic_cast<const DWGSchema_ModelerGeometry*>(entity.get())) {
            const DWGModelG_InsertStack stack = data.insertStack;
            DWGModelG_ImportACISBody(*body, representation, repository, status, data.lengthScale, stack);
        }
    }
}

} // namespace morva::internal
