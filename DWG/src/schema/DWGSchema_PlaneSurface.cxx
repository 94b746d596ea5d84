#include "DWGSchema_PlaneSurface.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_PlaneSurface::~DWGSchema_PlaneSurface() = default;

void DWGSchema_PlaneSurface::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
