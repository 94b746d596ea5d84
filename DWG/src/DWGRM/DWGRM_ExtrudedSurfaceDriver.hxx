/*
 * An empty class that joins the extruded-surface schema type to the surface driver's behaviour.
 */
#pragma once

#include "DWGRM_SurfaceDriver.hxx"
#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_ExtrudedSurface.hxx"

namespace morva::internal {

class DWGRM_ExtrudedSurfaceDriver : public DWGRM_TypedDriver<DWGSchema_ExtrudedSurface, DWGRM_SurfaceDriver>
{
};

} // namespace morva::internal
