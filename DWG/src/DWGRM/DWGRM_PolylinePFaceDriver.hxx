/*
 * Declares the reader of polyface mesh polylines, whose one child list holds the vertices first
 * and the faces after them.
 */
#pragma once

#include "DWGRM_EntityContainerDriver.hxx"
#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_PolylinePFace.hxx"

namespace morva::internal {

class DWGRM_PolylinePFaceDriver : public DWGRM_TypedDriver<DWGSchema_PolylinePFace, DWGRM_EntityContainerDriver>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
