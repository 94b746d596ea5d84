#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_LType.hxx"

namespace morva::internal {

class DWGRM_LTypeDriver : public DWGRM_TypedDriver<DWGSchema_LType>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
