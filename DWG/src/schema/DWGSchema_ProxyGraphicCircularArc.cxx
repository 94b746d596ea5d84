#include "DWGSchema_ProxyGraphicCircularArc.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicCircularArc::~DWGSchema_ProxyGraphicCircularArc() = default;

void DWGSchema_ProxyGraphicCircularArc::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
