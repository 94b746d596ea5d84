#include "DWGSchema_Leader.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Leader::~DWGSchema_Leader() = default;

void DWGSchema_Leader::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
