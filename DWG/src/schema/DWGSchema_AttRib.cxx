/*
 * Dispatches an attribute value as a single leaf; an object in multiLineText gets no visit here.
 */
#include "DWGSchema_AttRib.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_AttRib::~DWGSchema_AttRib() = default;

void DWGSchema_AttRib::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
