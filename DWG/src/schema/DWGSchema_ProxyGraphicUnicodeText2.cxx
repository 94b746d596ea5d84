/*
 * Dispatches a proxy text with its style data to a visitor; it shares no text base with the plain
 * one.
 */
#include "DWGSchema_ProxyGraphicUnicodeText2.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicUnicodeText2::~DWGSchema_ProxyGraphicUnicodeText2() = default;

void DWGSchema_ProxyGraphicUnicodeText2::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
