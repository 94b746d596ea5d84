/*
 * Binds the plane-surface schema to the surface driver and adds no reading code of its own.
 */
#pragma once

#include "DWGRM_SurfaceDriver.hxx"
#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_PlaneSurface.hxx"

namespace morva::internal {

class DWGRM_PlaneSurfaceDriver : public DWGRM_TypedDriver<DWGSchema_PlaneSurface, DWGRM_SurfaceDriver>
{
};

} // namespace morva::internal
