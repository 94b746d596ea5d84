/*
 * Dispatches a rotated dimension under its own type, separately from the aligned kind, which is a
 * sibling class.
 */
#include "DWGSchema_DimensionLinear.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_DimensionLinear::~DWGSchema_DimensionLinear() = default;

void DWGSchema_DimensionLinear::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
