#pragma once

#include "DWGRM_FactoryDriver.hxx"
#include "DWGSchema_Circle.hxx"

namespace morva::internal {

class DWGRM_CircleDriver : public DWGRM_FactoryDriver<DWGSchema_Circle>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
