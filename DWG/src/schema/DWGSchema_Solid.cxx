/*
 * Dispatches a filled quadrilateral to a visitor, with its corners still in plane coordinates.
 */
#include "DWGSchema_Solid.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Solid::~DWGSchema_Solid() = default;


void DWGSchema_Solid::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
