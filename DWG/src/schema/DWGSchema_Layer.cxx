#include "DWGSchema_Layer.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Layer::DWGSchema_Layer() = default;
DWGSchema_Layer::~DWGSchema_Layer() = default;

void DWGSchema_Layer::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
