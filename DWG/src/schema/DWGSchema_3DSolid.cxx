/*
 * Passes a 3D solid to a visitor as its concrete type, with no descent into other objects.
 */
#include "DWGSchema_3DSolid.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_3DSolid::~DWGSchema_3DSolid() = default;

void DWGSchema_3DSolid::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
