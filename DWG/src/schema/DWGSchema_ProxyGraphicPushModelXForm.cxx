/*
 * Presents a transform push to a visitor, which reads the 16 matrix values from the record itself.
 */
#include "DWGSchema_ProxyGraphicPushModelXForm.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicPushModelXForm::~DWGSchema_ProxyGraphicPushModelXForm() = default;

void DWGSchema_ProxyGraphicPushModelXForm::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
