#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_3DFace.hxx"

namespace morva::internal {

class DWGRM_3DFaceDriver : public DWGRM_TypedDriver<DWGSchema_3DFace>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
