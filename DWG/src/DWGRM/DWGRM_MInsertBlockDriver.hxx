/*
 * Extends the block reference reader: Create supplies the grid insert, and Read needs exactly that
 * type because it casts without a check.
 */
#pragma once

#include "DWGRM_BlockReferenceDriver.hxx"
#include "DWGSchema_MInsertBlock.hxx"

namespace morva::internal {

class DWGRM_MInsertBlockDriver : public DWGRM_BlockReferenceDriver
{
public:
    Base_Handle<DWGSchema_Object>& Create(Base_Handle<DWGSchema_Object>& out) const override;
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
