// A planar surface.
#pragma once

#include "DWGSchema_Surface.hxx"

namespace morva::internal {

class DWGSchema_PlaneSurface : public DWGSchema_Surface
{
public:
    DWGSchema_PlaneSurface() = default;
    ~DWGSchema_PlaneSurface() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;
};

} // namespace morva::internal
