#include "DWGSchema_Layout.hxx"

#include "DWGBase_EntityVisitor.hxx"
#include "DWGSchema_BlockHeader.hxx"

namespace morva::internal {

DWGSchema_Layout::~DWGSchema_Layout() = default;

void DWGSchema_Layout::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor.VisitContainer(*this, [&] {
        if (paperSpaceBlock) {
            paperSpaceBlock->Accept(visitor);
        }
    });
}

} // namespace morva::internal
