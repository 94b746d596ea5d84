/*
 * Dispatches a subdivision mesh to a visitor, which must check the stored face counts and indices
 * itself.
 */
#include "DWGSchema_SubDMesh.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_SubDMesh::~DWGSchema_SubDMesh() = default;

void DWGSchema_SubDMesh::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
