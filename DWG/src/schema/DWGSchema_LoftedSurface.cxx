#include "DWGSchema_LoftedSurface.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_LoftedSurface::~DWGSchema_LoftedSurface() = default;

void DWGSchema_LoftedSurface::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
