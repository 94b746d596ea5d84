// Builds a part's polygonal representation from its meshes when the SDK first
// asks for it.
#pragma once

#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>

#include "DWGModelG_LazyPartData.hxx"

namespace morva::internal {

class DWGModelG_PolyRepresentationProvider : public ModelData_PolyRepresentationImpl::Provider
{
public:
    DWGModelG_PolyRepresentationProvider();
    ~DWGModelG_PolyRepresentationProvider() override;

    void Build(ModelData_PolyRepresentation& representation, Base_ProgressStatus& status) override;

    //! Adds one polygon set per mesh, one progress step per entity, stopping
    //! before the next entity once the status is cancelled. Other entities
    //! give nothing.
    static void Build(const DWGModelG_LazyPartData& data, ModelData_PolyRepresentation& representation,
                      Base_ProgressStatus& status);

    DWGModelG_LazyPartData& Data() noexcept { return myData; }
    const DWGModelG_LazyPartData& Data() const noexcept { return myData; }

private:
    DWGModelG_LazyPartData myData;
};

} // namespace morva::internal
