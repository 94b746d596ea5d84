/*
 * Declares the driver that reads a DWGSchema_VertexPFaceFace from a bit view; the typed base ties
 * it to that schema class.
 */
#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_VertexPFaceFace.hxx"

namespace morva::internal {

class DWGRM_VertexPFaceFaceDriver : public DWGRM_TypedDriver<DWGSchema_VertexPFaceFace>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
