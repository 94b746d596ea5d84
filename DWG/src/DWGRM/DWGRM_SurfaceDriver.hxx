// The driver of surfaces, and the layer of the four surface kinds (extruded,
// lofted, plane and revolved), which are read alike.
#pragma once

#include "DWGRM_ModelerGeometryDriver.hxx"
#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_Surface.hxx"

namespace morva::internal {

class DWGRM_SurfaceDriver : public DWGRM_TypedDriver<DWGSchema_Surface, DWGRM_ModelerGeometryDriver>
{
};

} // namespace morva::internal
