/*
 * Dispatches a polyface face to a visitor, which must handle the sign and zero of each corner
 * number.
 */
#include "DWGSchema_VertexPFaceFace.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_VertexPFaceFace::~DWGSchema_VertexPFaceFace() = default;

void DWGSchema_VertexPFaceFace::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
