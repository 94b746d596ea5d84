#pragma once

#include "DWGRM_FactoryDriver.hxx"
#include "DWGSchema_Spline.hxx"

namespace morva::internal {

class DWGRM_SplineDriver : public DWGRM_FactoryDriver<DWGSchema_Spline>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
