#include "DWGSchema_BlockHeader.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_BlockHeader::~DWGSchema_BlockHeader() = default;

void DWGSchema_BlockHeader::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor.VisitContainer(*this, [&] { AcceptChildren(visitor); });
}

} // namespace morva::internal
