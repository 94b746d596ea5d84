// The multi-leader reader: the context (roots, lines, content), then the
// overrides of the leader style.
#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_MLeader.hxx"

namespace morva::internal {

class DWGRM_MLeaderDriver : public DWGRM_TypedDriver<DWGSchema_MLeader>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
