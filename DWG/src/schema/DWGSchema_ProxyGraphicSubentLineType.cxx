/*
 * Passes a line-type change to a visitor with the stored index, whose negative values are not list
 * positions.
 */
#include "DWGSchema_ProxyGraphicSubentLineType.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicSubentLineType::~DWGSchema_ProxyGraphicSubentLineType() = default;

void DWGSchema_ProxyGraphicSubentLineType::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
