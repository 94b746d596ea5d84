#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_SortentsTable.hxx"

namespace morva::internal {

class DWGRM_SortentsTableDriver : public DWGRM_TypedDriver<DWGSchema_SortentsTable>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
