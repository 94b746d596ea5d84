#include "DWGSchema_ComplexEntity.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ComplexEntity::~DWGSchema_ComplexEntity() = default;

void DWGSchema_ComplexEntity::Accept(DWGBase_EntityVisitor& visitor) const
{
    // Nothing to descend into, whatever the visitor answers.
    visitor.VisitContainer(*this, [] {});
}

} // namespace morva::internal
