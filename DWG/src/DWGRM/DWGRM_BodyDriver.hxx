// The driver layer of the region: a modeler-geometry object without a
// solid's volume.
#pragma once

#include "DWGRM_ModelerGeometryDriver.hxx"

namespace morva::internal {

class DWGRM_BodyDriver : public DWGRM_ModelerGeometryDriver
{
};

} // namespace morva::internal
