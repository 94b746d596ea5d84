#pragma once

#include "DWGRM_ModelerGeometryDriver.hxx"
#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_3DSolid.hxx"

namespace morva::internal {

class DWGRM_3DSolidDriver : public DWGRM_TypedDriver<DWGSchema_3DSolid, DWGRM_ModelerGeometryDriver>
{
};

} // namespace morva::internal
