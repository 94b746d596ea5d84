/*
 * Sends a diameter dimension to its own visitor overload; the inherited Accept would leave it
 * unvisited.
 */
#include "DWGSchema_DimensionDiameter.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_DimensionDiameter::~DWGSchema_DimensionDiameter() = default;

void DWGSchema_DimensionDiameter::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
