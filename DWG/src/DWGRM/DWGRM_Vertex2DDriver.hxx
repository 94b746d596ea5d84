#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_Vertex2D.hxx"

namespace morva::internal {

class DWGRM_Vertex2DDriver : public DWGRM_TypedDriver<DWGSchema_Vertex2D>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
