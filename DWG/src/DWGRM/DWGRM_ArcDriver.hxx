#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_Arc.hxx"

namespace morva::internal {

class DWGRM_ArcDriver : public DWGRM_TypedDriver<DWGSchema_Arc>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
