// Builds a part's B-rep representation from its entities when the SDK first
// asks for it: ACIS bodies through the ACIS reader, meshes converted from
// their polygons.
#pragma once

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>

#include "DWGModelG_LazyPartData.hxx"

namespace morva::internal {

class DWGModelG_BRepRepresentationProvider : public ModelData_BRepRepresentationImpl::Provider
{
public:
    DWGModelG_BRepRepresentationProvider();
    ~DWGModelG_BRepRepresentationProvider() override;

    void Build(ModelData_BRepRepresentation& representation, Base_ProgressStatus& status) override;

    //! Adds the shapes of the part's entities, one progress step per entity,
    //! stopping before the next entity once the status is cancelled.
    static void Build(const DWGModelG_LazyPartData& data, ModelData_BRepRepresentation& representation,
                      Base_ProgressStatus& status);

    DWGModelG_LazyPartData& Data() noexcept { return myData; }
    const DWGModelG_LazyPartData& Data() const noexcept { return myData; }

private:
    DWGModelG_LazyPartData myData;
};

} // namespace morva::internal
