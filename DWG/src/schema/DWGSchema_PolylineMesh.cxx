#include "DWGSchema_PolylineMesh.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_PolylineMesh::~DWGSchema_PolylineMesh() = default;

void DWGSchema_PolylineMesh::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor.VisitContainer(*this, [&] { AcceptChildren(visitor); });
}

} // namespace morva::internal
