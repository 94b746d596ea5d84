/*
 * Dispatches an extruded surface under its own type, so a visitor can tell it from other surfaces.
 */
#include "DWGSchema_ExtrudedSurface.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ExtrudedSurface::~DWGSchema_ExtrudedSurface() = default;

void DWGSchema_ExtrudedSurface::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
