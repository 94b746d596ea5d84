/*
 * Dispatches a filled polygon record to a visitor, which receives it as a const reference.
 */
#include "DWGSchema_ProxyGraphicPolygon.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicPolygon::~DWGSchema_ProxyGraphicPolygon() = default;

void DWGSchema_ProxyGraphicPolygon::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
