// Reads complex entities: two groups of object segments, valued segments and
// arcs.
#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_ComplexEntity.hxx"

namespace morva::internal {

class DWGRM_ComplexEntityDriver : public DWGRM_TypedDriver<DWGSchema_ComplexEntity>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
