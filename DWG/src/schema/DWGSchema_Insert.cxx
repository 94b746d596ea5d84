#include "DWGSchema_Insert.hxx"

#include "DWGBase_EntityVisitor.hxx"
#include "DWGSchema_BlockHeader.hxx"

namespace morva::internal {

DWGSchema_Insert::~DWGSchema_Insert() = default;

void DWGSchema_Insert::Accept(DWGBase_EntityVisitor& visitor) const
{
    if (visitor.VisitEnter(*this) && blockHeader) {
        blockHeader->Accept(visitor);
    }
    visitor.VisitLeave(*this);
}

} // namespace morva::internal
