/*
 * Hands a visitor the polyline record that has a normal, typed apart from the one that has none.
 */
#include "DWGSchema_ProxyGraphicPolylineWithNormal.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicPolylineWithNormal::~DWGSchema_ProxyGraphicPolylineWithNormal() = default;

void DWGSchema_ProxyGraphicPolylineWithNormal::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
