/*
 * Lets visitors tell a revolved surface from its base surface, although it adds no data of its
 * own.
 */
#include "DWGSchema_RevolvedSurface.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_RevolvedSurface::~DWGSchema_RevolvedSurface() = default;

void DWGSchema_RevolvedSurface::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
