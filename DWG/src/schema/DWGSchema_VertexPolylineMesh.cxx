/*
 * Dispatches a polygon-mesh vertex to a visitor; its type alone sets it apart from a polyface
 * vertex.
 */
#include "DWGSchema_VertexPolylineMesh.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_VertexPolylineMesh::~DWGSchema_VertexPolylineMesh() = default;

void DWGSchema_VertexPolylineMesh::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
