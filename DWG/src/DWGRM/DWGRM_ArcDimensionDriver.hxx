#pragma once

#include "DWGRM_DimensionDriver.hxx"
#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_ArcDimension.hxx"

namespace morva::internal {

class DWGRM_ArcDimensionDriver : public DWGRM_TypedDriver<DWGSchema_ArcDimension, DWGRM_DimensionDriver>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
