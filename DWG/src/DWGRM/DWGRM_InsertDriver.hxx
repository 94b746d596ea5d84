#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_Insert.hxx"

namespace morva::internal {

class DWGRM_InsertDriver : public DWGRM_TypedDriver<DWGSchema_Insert>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
