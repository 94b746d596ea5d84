/*
 * Replaces the empty Accept of the dimension base, so that arc-length dimensions reach the
 * visitor.
 */
#include "DWGSchema_ArcDimension.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ArcDimension::~DWGSchema_ArcDimension() = default;

void DWGSchema_ArcDimension::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
