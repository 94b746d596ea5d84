#include "DWGSchema_BlockReference.hxx"

#include "DWGBase_EntityVisitor.hxx"
#include "DWGSchema_BlockHeader.hxx"

namespace morva::internal {

DWGSchema_BlockReference::~DWGSchema_BlockReference() = default;

void DWGSchema_BlockReference::AcceptReferenced(DWGBase_EntityVisitor& visitor) const
{
    if (blockHeader) {
        blockHeader->Accept(visitor);
    }
    if (associatedViewport) {
        associatedViewport->Accept(visitor);
    }
}

void DWGSchema_BlockReference::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor.VisitContainer(*this, [&] { AcceptReferenced(visitor); });
}

} // namespace morva::internal
