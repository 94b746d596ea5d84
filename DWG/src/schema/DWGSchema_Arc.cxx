/*
 * Double dispatch for arcs: a call through a base reference ends in the visitor's arc overload.
 */
#include "DWGSchema_Arc.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Arc::~DWGSchema_Arc() = default;


void DWGSchema_Arc::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
