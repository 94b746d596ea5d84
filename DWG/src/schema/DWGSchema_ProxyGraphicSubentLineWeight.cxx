/*
 * Passes a line-weight change to a visitor, which must sort out negative values before using it as
 * a width.
 */
#include "DWGSchema_ProxyGraphicSubentLineWeight.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicSubentLineWeight::~DWGSchema_ProxyGraphicSubentLineWeight() = default;

void DWGSchema_ProxyGraphicSubentLineWeight::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
