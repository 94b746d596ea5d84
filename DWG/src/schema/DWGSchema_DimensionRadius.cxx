/*
 * Makes radius dimensions visible to visitors by overriding the base Accept, which ignores its
 * argument.
 */
#include "DWGSchema_DimensionRadius.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_DimensionRadius::~DWGSchema_DimensionRadius() = default;

void DWGSchema_DimensionRadius::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
