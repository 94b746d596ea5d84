/*
 * Declares the multiline style reader; each line's line type is a handle from R2018 on, an index
 * before.
 */
#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_MLineStyle.hxx"

namespace morva::internal {

class DWGRM_MLineStyleDriver : public DWGRM_TypedDriver<DWGSchema_MLineStyle>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
