/*
 * Passes a marker change to a visitor; its own type sets it apart from the other int32_t settings.
 */
#include "DWGSchema_ProxyGraphicSubentMarker.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicSubentMarker::~DWGSchema_ProxyGraphicSubentMarker() = default;

void DWGSchema_ProxyGraphicSubentMarker::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
