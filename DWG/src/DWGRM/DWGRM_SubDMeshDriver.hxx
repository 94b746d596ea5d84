#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_SubDMesh.hxx"

namespace morva::internal {

class DWGRM_SubDMeshDriver : public DWGRM_TypedDriver<DWGSchema_SubDMesh>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
