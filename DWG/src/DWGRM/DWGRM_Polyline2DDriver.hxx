/*
 * Declares the reader of 2D polylines, which takes its vertex handle list from the container
 * driver and its typed access from the typed driver.
 */
#pragma once

#include "DWGRM_EntityContainerDriver.hxx"
#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_Polyline2D.hxx"

namespace morva::internal {

class DWGRM_Polyline2DDriver : public DWGRM_TypedDriver<DWGSchema_Polyline2D, DWGRM_EntityContainerDriver>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
