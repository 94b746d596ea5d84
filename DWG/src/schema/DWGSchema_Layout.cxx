#include "DWGSchema_Layout.hxx"

#include "DWGBase_EntityVisitor.hxx"
#include "DWGSchema_BlockHeader.hxx"

namespace morva::internal {

DWGSchema_Layout::~DWGSchema_Layout() = default;

void DWGSchema_Layout::Accept(DWGBase_EntityVisitor& visitor) const
{
    if (visitor.VisitEnter(*this) && paperSpaceBlock) {
        paperSpaceBlock->Accept(visitor);
    }
    visitor.VisitLeave(*this);
}

} // namespace morva::internal
