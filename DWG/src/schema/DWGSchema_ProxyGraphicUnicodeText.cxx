/*
 * Dispatches a proxy text without style data to a visitor, under a type separate from the styled
 * one.
 */
#include "DWGSchema_ProxyGraphicUnicodeText.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicUnicodeText::~DWGSchema_ProxyGraphicUnicodeText() = default;

void DWGSchema_ProxyGraphicUnicodeText::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
