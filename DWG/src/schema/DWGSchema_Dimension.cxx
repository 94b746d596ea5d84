/*
 * Supplies a do-nothing Accept, so a dimension kind without its own override is silently passed
 * over.
 */
#include "DWGSchema_Dimension.hxx"

namespace morva::internal {

DWGSchema_Dimension::~DWGSchema_Dimension() = default;

void DWGSchema_Dimension::Accept(DWGBase_EntityVisitor&) const
{
}

} // namespace morva::internal
