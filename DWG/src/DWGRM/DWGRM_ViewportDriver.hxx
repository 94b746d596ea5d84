// Reads paper-space viewports.
#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_Viewport.hxx"

namespace morva::internal {

class DWGRM_ViewportDriver : public DWGRM_TypedDriver<DWGSchema_Viewport>
{
public:
    // Fields are read strictly in file order; handles that are not kept are still read, because
    // each read moves the stream on.
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
