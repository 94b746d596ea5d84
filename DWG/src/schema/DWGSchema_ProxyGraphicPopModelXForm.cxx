/*
 * Presents a transform pop to a visitor; the type is the whole message, as it adds no fields.
 */
#include "DWGSchema_ProxyGraphicPopModelXForm.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicPopModelXForm::~DWGSchema_ProxyGraphicPopModelXForm() = default;

void DWGSchema_ProxyGraphicPopModelXForm::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
