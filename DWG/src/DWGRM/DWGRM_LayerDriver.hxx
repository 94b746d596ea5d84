#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_Layer.hxx"

namespace morva::internal {

class DWGRM_LayerDriver : public DWGRM_TypedDriver<DWGSchema_Layer>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
