#pragma once

#include "DWGRM_BodyDriver.hxx"
#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_Region.hxx"

namespace morva::internal {

class DWGRM_RegionDriver : public DWGRM_TypedDriver<DWGSchema_Region, DWGRM_BodyDriver>
{
};

} // namespace morva::internal
