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
        if (const std::optional<ModelData_IndexedTriangleSet> set = DWGModelG_MeshOf(*entity, data.lengthScale)) {
            const ModelData_Shape shape = ModelData_BRepFromPolyProvider::Convert(*set);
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
