/*
 * Gives aligned dimensions a visitor call of their own in place of the base's empty Accept.
 */
#include "DWGSchema_DimensionAligned.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_DimensionAligned::~DWGSchema_DimensionAligned() = default;

void DWGSchema_DimensionAligned::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
