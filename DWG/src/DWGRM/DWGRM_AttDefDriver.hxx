// The attribute-definition reader: the attribute fields, then the prompt.
#pragma once

#include "DWGRM_AttRibDriver.hxx"
#include "DWGSchema_AttDef.hxx"

namespace morva::internal {

class DWGRM_AttDefDriver : public DWGRM_TypedDriver<DWGSchema_AttDef, DWGRM_AttRibDriver>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
