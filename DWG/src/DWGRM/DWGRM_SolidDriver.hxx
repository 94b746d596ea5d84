#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_Solid.hxx"

namespace morva::internal {

class DWGRM_SolidDriver : public DWGRM_TypedDriver<DWGSchema_Solid>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
