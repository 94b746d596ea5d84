// The classic leader reader.
#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_Leader.hxx"

namespace morva::internal {

class DWGRM_LeaderDriver : public DWGRM_TypedDriver<DWGSchema_Leader>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
