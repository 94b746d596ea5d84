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
        std::optional<ModelData_IndexedTriangleSet> mesh = DWGModelG_MeshOf(*entity, data.lengthScale);
        if (!mesh) {
            continue;
        }
        ModelData_IndexedTriangleSet& set = *mesh;
        DWGModelG_InsertStack stack = data.insertStack;
        const ModelData_Appearance appearance = DWGModelG_StyleResolver::SurfaceAppearance(*entity, stack);
        if (!appearance.IsNull()) {
            set.SetAppearance(repository.Insert(appearance));
        }
        representation.Add(set);
    }
}

} // namespace morva::internal
