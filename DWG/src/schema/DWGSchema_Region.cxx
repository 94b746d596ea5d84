/*
 * Lets visitors receive a region as its own type and not as a plain body.
 */
#include "DWGSchema_Region.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Region::~DWGSchema_Region() = default;

void DWGSchema_Region::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
