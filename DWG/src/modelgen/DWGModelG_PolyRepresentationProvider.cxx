#include "DWGModelG_PolyRepresentationProvider.hxx"

#include <Base_ProgressScope.hxx>
#include <ModelData_AppearanceRepository.hxx>

#include "DWGModelG_MeshConversion.hxx"
#include "DWGModelG_StyleResolver.hxx"

namespace morva::internal {

DWGModelG_PolyRepresentationProvider::DWGModelG_PolyRepresentationProvider() = default;
DWGModelG_PolyRepresentationProvider::~DWGModelG_PolyRepresentationProvider() = default;

void DWGModelG_PolyRepresentationProvider::Build(ModelData_PolyRepresentation& representation,
                                                 Base_ProgressStatus& status)
{
    Build(myData, representation, status);
}

void DWGModelG_PolyRepresentationProvider::Build(const DWGModelG_LazyPartData& data,
                                                 ModelData_PolyRepresentation& representation,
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
        ModelData_IndexedTriangleSet set;
        if (const auto* mesh = dynamic_cast<const DWGSchema_PolylineMesh*>(entity.get())) {
            set = DWGModelG_MeshFromPolylineMesh(*mesh, data.lengthScale);
        } else if (const auto* face = dynamic_cast<const DWGSchema_PolylinePFace*>(entity.get())) {
            set = DWGModelG_MeshFromPolyFaceMesh(*face, data.lengthScale);
        } else if (const auto* subd = dynamic_cast<const DWGSchema_SubDMesh*>(entity.get())) {
            set = DWGModelG_MeshFromSubDMesh(*subd, data.lengthScale);
        } else {
            continue;
        }
        DWGModelG_InsertStack stack = data.insertStack;
        const ModelData_Appearance appearance = DWGModelG_StyleResolver::SurfaceAppearance(*entity, stack);
        if (!appearance.IsNull()) {
            set.SetAppearance(repository.Insert(appearance));
        }
        representation.Add(set);
    }
}

} // namespace morva::internal
