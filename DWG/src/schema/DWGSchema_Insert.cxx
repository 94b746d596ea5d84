#include "DWGSchema_Insert.hxx"

#include "DWGBase_EntityVisitor.hxx"
#include "DWGSchema_BlockHeader.hxx"

namespace morva::internal {

DWGSchema_Insert::~DWGSchema_Insert() = default;

void DWGSchema_Insert::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor.VisitContainer(*this, [&] {
        if (blockHeader) {
            blockHeader->Accept(visitor);
        }
    });
}

} // namespace morva::internal
