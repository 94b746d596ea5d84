/*
 * Dispatches a viewport to a visitor; the class is final, so no derived kind can arrive here.
 */
#include "DWGSchema_Viewport.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Viewport::~DWGSchema_Viewport() = default;

void DWGSchema_Viewport::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
