// Reads OLE frames: the common header; the OLE data is passed over.
#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_Ole2Frame.hxx"

namespace morva::internal {

class DWGRM_Ole2FrameDriver : public DWGRM_TypedDriver<DWGSchema_Ole2Frame>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
