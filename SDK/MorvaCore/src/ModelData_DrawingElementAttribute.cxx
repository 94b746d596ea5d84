/*
 * Base for element attributes; the implementation supplies the type id that typed attributes
 * compare before adopting it.
 */
#include "ModelData_DrawingElementAttribute.hxx"

namespace morva {

ModelData_DrawingElementAttributeImpl::~ModelData_DrawingElementAttributeImpl() = default;

ModelData_DrawingElementAttribute::ModelData_DrawingElementAttribute(
    std::shared_ptr<ModelData_DrawingElementAttributeImpl> impl)
    : ModelData_BaseObject(std::move(impl))
{
}

ModelData_DrawingElementAttribute::~ModelData_DrawingElementAttribute() = default;

std::size_t ModelData_DrawingElementAttribute::TypeId() const noexcept
{
    const auto* impl = ImplAs<ModelData_DrawingElementAttributeImpl>();
    // Zero stands for a null attribute, so a real kind needs a nonzero id.
    return impl ? impl->TypeId() : 0;
}

} // namespace morva
