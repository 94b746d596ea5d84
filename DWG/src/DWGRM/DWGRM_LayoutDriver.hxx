// Reads layouts: the plot settings, then the layout's own data.
#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_Layout.hxx"

namespace morva::internal {

class DWGRM_LayoutDriver : public DWGRM_TypedDriver<DWGSchema_Layout>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
