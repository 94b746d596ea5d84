/*
 * Dispatches a polyface mesh's position vertex to a visitor, under a type separate from its face
 * records.
 */
#include "DWGSchema_VertexPFace.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_VertexPFace::~DWGSchema_VertexPFace() = default;

void DWGSchema_VertexPFace::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
