/*
 * Passes a fill switch to a visitor, which must read fillOn to tell on from off.
 */
#include "DWGSchema_ProxyGraphicSubentFillOn.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicSubentFillOn::~DWGSchema_ProxyGraphicSubentFillOn() = default;

void DWGSchema_ProxyGraphicSubentFillOn::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
