/*
 * Overrides the inherited Accept; without it a definition would be dispatched as an attribute
 * value.
 */
#include "DWGSchema_AttDef.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_AttDef::~DWGSchema_AttDef() = default;

void DWGSchema_AttDef::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
