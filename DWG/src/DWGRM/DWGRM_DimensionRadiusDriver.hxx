#pragma once

#include "DWGRM_DimensionDriver.hxx"
#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_DimensionRadius.hxx"

namespace morva::internal {

class DWGRM_DimensionRadiusDriver : public DWGRM_TypedDriver<DWGSchema_DimensionRadius, DWGRM_DimensionDriver>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
