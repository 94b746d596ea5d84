/*
 * Keeps a drawing text's string, origin, properties and list of modifiers in DrawingTextImpl, with
 * ModelData_DrawingText as the handle. The parts are set independently: replacing the string
 * leaves the modifiers and their ranges alone. Without an implementation, setters do nothing and
 * the value getters return default-constructed values. Accept passes a visitor a text handle made
 * from the implementation's own shared pointer.
 */
#include "ModelData_DrawingText.hxx"

#include <vector>

#include "ModelData_DrawingElementVisitor.hxx"
#include "ModelData_TypeIds.hxx"

namespace morva {

namespace {

class DrawingTextImpl : public ModelData_DrawingElementImpl
{
public:
    std::size_t TypeId() const noexcept override { return ModelData_DrawingText::GetTypeId(); }

    // Wraps self, not this, so the handle shares the existing ownership; a new shared pointer made
    // from this would delete the object twice.
    void Accept(ModelData_DrawingElementVisitor& visitor,
                const std::shared_ptr<ModelData_BaseObjectImpl>& self) override
    {
        ModelData_DrawingText element{ModelData_DrawingElement(
            std::static_pointer_cast<ModelData_DrawingElementImpl>(self))};
        visitor(element);
    }

    Base_UTF16String myText;
    ModelData_Point2d myOrigin;
    ModelData_TextProperties myProperties;
    std::vector<ModelData_DrawingTextModifier> myModifiers;
};

} // namespace

ModelData_DrawingText::ModelData_DrawingText() : ModelData_DrawingElement(std::make_shared<DrawingTextImpl>()) {}

ModelData_DrawingText::ModelData_DrawingText(const ModelData_DrawingElement& element)
{
    AssignIfKind(element, GetTypeId());
}

void ModelData_DrawingText::SetText(const Base_UTF16String& text)
{
    if (auto* impl = ImplAs<DrawingTextImpl>()) {
        impl->myText = text;
    }
}

Base_UTF16String ModelData_DrawingText::Text() const
{
    const auto* impl = ImplAs<DrawingTextImpl>();
    return impl ? impl->myText : Base_UTF16String();
}

void ModelData_DrawingText::SetTextOrigin(const ModelData_Point2d& origin)
{
    if (auto* impl = ImplAs<DrawingTextImpl>()) {
        impl->myOrigin = origin;
    }
}

ModelData_Point2d ModelData_DrawingText::TextOrigin() const
{
    const auto* impl = ImplAs<DrawingTextImpl>();
    return impl ? impl->myOrigin : ModelData_Point2d();
}

void ModelData_DrawingText::SetTextProperties(const ModelData_TextProperties& properties)
{
    if (auto* impl = ImplAs<DrawingTextImpl>()) {
        impl->myProperties = properties;
    }
}

ModelData_TextProperties ModelData_DrawingText::TextProperties() const
{
    const auto* impl = ImplAs<DrawingTextImpl>();
    return impl ? impl->myProperties : ModelData_TextProperties();
}

// Derived from TextProperties, so a null text reports the font size of default properties.
float ModelData_DrawingText::FontSize() const
{
    return TextProperties().FontSize();
}

// Appends in call order and skips null modifiers. The modifier's range is not compared with the
// text length here.
void ModelData_DrawingText::AddModifier(const ModelData_DrawingTextModifier& modifier)
{
    auto* impl = ImplAs<DrawingTextImpl>();
    if (impl && !modifier.IsNull()) {
        impl->myModifiers.push_back(modifier);
    }
}

std::size_t ModelData_DrawingText::NumberOfModifiers() const noexcept
{
    return Modifiers().size();
}

// Gives a reference to the stored list; the static list serves a null text, since a local one
// would be gone after the return.
const std::vector<ModelData_DrawingTextModifier>& ModelData_DrawingText::Modifiers() const noexcept
{
    static const std::vector<ModelData_DrawingTextModifier> none;
    const auto* impl = ImplAs<DrawingTextImpl>();
    return impl ? impl->myModifiers : none;
}

std::size_t ModelData_DrawingText::GetTypeId() noexcept
{
    return ModelData_TypeIds::Text;
}

ModelData_DrawingText::~ModelData_DrawingText() = default;

} // namespace morva
