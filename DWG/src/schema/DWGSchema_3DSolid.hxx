// A 3D solid: a closed ACIS body.
#pragma once

#include "DWGSchema_ModelerGeometry.hxx"

namespace morva::internal {

class DWGSchema_3DSolid : public DWGSchema_ModelerGeometry
{
public:
    DWGSchema_3DSolid() = default;
    ~DWGSchema_3DSolid() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;
};

} // namespace morva::internal
