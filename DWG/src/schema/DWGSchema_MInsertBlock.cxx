#include "DWGSchema_MInsertBlock.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_MInsertBlock::~DWGSchema_MInsertBlock() = default;

void DWGSchema_MInsertBlock::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor.VisitContainer(*this, [&] { AcceptReferenced(visitor); });
}

} // namespace morva::internal
