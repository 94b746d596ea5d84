#include "DWGSchema_MLineStyle.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_MLineStyle::~DWGSchema_MLineStyle() = default;

void DWGSchema_MLineStyle::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
