/*
 * Gives drawing elements their attributes, type ids and visitor entry point. The work goes to the
 * shared implementation, and a null element acts as one with no attributes and type id 0.
 */
#include "ModelData_DrawingElement.hxx"

#include "ModelData_DrawingElementVisitor.hxx"

namespace morva {

ModelData_DrawingElementImpl::~ModelData_DrawingElementImpl() = default;

ModelData_DrawingElement::ModelData_DrawingElement(std::shared_ptr<ModelData_DrawingElementImpl> impl)
    : ModelData_BaseObject(std::move(impl))
{
}

ModelData_DrawingElement::~ModelData_DrawingElement() = default;

void ModelData_DrawingElement::AddAttribute(const ModelData_DrawingElementAttribute& attribute)
{
    auto* impl = ImplAs<ModelData_DrawingElementImpl>();
    if (impl && !attribute.IsNull()) {
        impl->Attributes().push_back(attribute);
    }
}

std::size_t ModelData_DrawingElement::NumberOfAttributes() const noexcept
{
    return Attributes().size();
}

const std::vector<ModelData_DrawingElementAttribute>& ModelData_DrawingElement::Attributes() const noexcept
{
    // Lives until the program ends, so the returned reference stays valid for null elements.
    static const std::vector<ModelData_DrawingElementAttribute> none;
    auto* impl = ImplAs<ModelData_DrawingElementImpl>();
    return impl ? impl->Attributes() : none;
}

void ModelData_DrawingElement::Accept(ModelData_DrawingElementVisitor& visitor) const
{
    if (auto* impl = ImplAs<ModelData_DrawingElementImpl>()) {
        // Passing the shared pointer lets the implementation build a typed handle that shares
        // ownership of the object being visited.
        impl->Accept(visitor, SharedImpl());
    }
}

std::size_t ModelData_DrawingElement::TypeId() const noexcept
{
    const auto* impl = ImplAs<ModelData_DrawingElementImpl>();
    return impl ? impl->TypeId() : 0;
}

void ModelData_DrawingElement::AssignIfKind(const ModelData_DrawingElement& element, std::size_t typeId)
{
    // Null elements report 0, so excluding 0 keeps one from matching a kind that has no id.
    if (typeId != 0 && element.TypeId() == typeId) {
        SetImpl(element.SharedImpl());
    }
}

} // namespace morva
