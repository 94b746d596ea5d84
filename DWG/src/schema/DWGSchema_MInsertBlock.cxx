#include "DWGSchema_MInsertBlock.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_MInsertBlock::~DWGSchema_MInsertBlock() = default;

void DWGSchema_MInsertBlock::Accept(DWGBase_EntityVisitor& visitor) const
{
    if (visitor.VisitEnter(*this)) {
        AcceptReferenced(visitor);
    }
    visitor.VisitLeave(*this);
}

} // namespace morva::internal
