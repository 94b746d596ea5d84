/*
 * Hands over the whole hatch in one call, leaving the visitor to read its paths.
 */
#include "DWGSchema_Hatch.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Hatch::~DWGSchema_Hatch() = default;

void DWGSchema_Hatch::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
