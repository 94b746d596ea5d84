/*
 * Dispatches a two-line angular dimension as a leaf, overriding the dimension base, which would
 * call nothing.
 */
#include "DWGSchema_DimensionAngular2Line.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_DimensionAngular2Line::~DWGSchema_DimensionAngular2Line() = default;

void DWGSchema_DimensionAngular2Line::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
