/*
 * Dispatches a polyline record without a normal to the visitor call chosen for its type.
 */
#include "DWGSchema_ProxyGraphicPolyline.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicPolyline::~DWGSchema_ProxyGraphicPolyline() = default;

void DWGSchema_ProxyGraphicPolyline::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
