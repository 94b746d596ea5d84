#include "DWGSchema_ProxyGraphicCircle.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicCircle::~DWGSchema_ProxyGraphicCircle() = default;

void DWGSchema_ProxyGraphicCircle::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
