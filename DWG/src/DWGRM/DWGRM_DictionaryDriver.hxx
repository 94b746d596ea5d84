#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_Dictionary.hxx"

namespace morva::internal {

class DWGRM_DictionaryDriver : public DWGRM_TypedDriver<DWGSchema_Dictionary>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
