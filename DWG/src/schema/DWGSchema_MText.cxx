#include "DWGSchema_MText.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_MText::~DWGSchema_MText() = default;

void DWGSchema_MText::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
