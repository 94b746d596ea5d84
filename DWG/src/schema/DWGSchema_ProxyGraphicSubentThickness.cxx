/*
 * Passes a thickness change to a visitor as a setting, separate from the shapes it applies to.
 */
#include "DWGSchema_ProxyGraphicSubentThickness.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicSubentThickness::~DWGSchema_ProxyGraphicSubentThickness() = default;

void DWGSchema_ProxyGraphicSubentThickness::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
