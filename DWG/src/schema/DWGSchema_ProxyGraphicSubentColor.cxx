/*
 * Passes a colour-index change to a visitor as a record of its own, not as geometry.
 */
#include "DWGSchema_ProxyGraphicSubentColor.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicSubentColor::~DWGSchema_ProxyGraphicSubentColor() = default;

void DWGSchema_ProxyGraphicSubentColor::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
