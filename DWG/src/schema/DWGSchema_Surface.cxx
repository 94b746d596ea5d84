/*
 * Dispatches a general surface to a visitor; derived kinds override this to arrive as their own
 * type.
 */
#include "DWGSchema_Surface.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Surface::~DWGSchema_Surface() = default;

void DWGSchema_Surface::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
