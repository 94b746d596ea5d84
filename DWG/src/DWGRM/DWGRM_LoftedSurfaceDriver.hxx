/*
 * Binds DWGSchema_LoftedSurface to the surface reader through the typed template, adding no
 * members.
 */
#pragma once

#include "DWGRM_SurfaceDriver.hxx"
#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_LoftedSurface.hxx"

namespace morva::internal {

class DWGRM_LoftedSurfaceDriver : public DWGRM_TypedDriver<DWGSchema_LoftedSurface, DWGRM_SurfaceDriver>
{
};

} // namespace morva::internal
