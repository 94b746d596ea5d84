/*
 * Passes a colour change to a visitor, which must check kind before it reads the index or the
 * bytes.
 */
#include "DWGSchema_ProxyGraphicSubentTrueColor.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicSubentTrueColor::~DWGSchema_ProxyGraphicSubentTrueColor() = default;

void DWGSchema_ProxyGraphicSubentTrueColor::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
