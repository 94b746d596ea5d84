/*
 * Passes a layer change to a visitor, giving the layer as an index and not as an object.
 */
#include "DWGSchema_ProxyGraphicSubentLayer.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicSubentLayer::~DWGSchema_ProxyGraphicSubentLayer() = default;

void DWGSchema_ProxyGraphicSubentLayer::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
