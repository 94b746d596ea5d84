#pragma once

#include "DWGRM_SurfaceDriver.hxx"
#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_RevolvedSurface.hxx"

namespace morva::internal {

class DWGRM_RevolvedSurfaceDriver : public DWGRM_TypedDriver<DWGSchema_RevolvedSurface, DWGRM_SurfaceDriver>
{
};

} // namespace morva::internal
