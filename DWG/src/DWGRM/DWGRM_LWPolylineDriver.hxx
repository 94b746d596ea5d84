#pragma once

#include "DWGRM_FactoryDriver.hxx"
#include "DWGSchema_LWPolyline.hxx"

namespace morva::internal {

class DWGRM_LWPolylineDriver : public DWGRM_FactoryDriver<DWGSchema_LWPolyline>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;
};

} // namespace morva::internal
