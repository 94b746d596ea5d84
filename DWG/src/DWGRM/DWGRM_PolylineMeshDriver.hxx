/*
 * Declares the reader of polygon mesh polylines, whose Read stores the M and N counts and
 * densities before the owned vertex handles.
 */
#pragma once

#include "DWGRM_EntityContainerDriver.hxx"
#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_PolylineMesh.hxx"

namespace morva::internal {

class DWGRM_PolylineMeshDriver : public DWGRM_TypedDriver<DWGSchema_PolylineMesh, DWGRM_EntityContainerDriver>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
