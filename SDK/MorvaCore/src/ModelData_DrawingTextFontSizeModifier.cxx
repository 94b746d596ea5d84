/*
 * Attaches a font size, held as a float, to a begin and end range of text. The value sits in an
 * implementation tagged FontSize, and Value and SetValue work on its data.
 */
#include "ModelData_DrawingTextFontSizeModifier.hxx"

#include <memory>

#include "ModelData_DrawingTextModifierImpl.hxx"

namespace morva {

ModelData_DrawingTextFontSizeModifier::~ModelData_DrawingTextFontSizeModifier() = default;

namespace {
using KindImpl = ModelData_DrawingTextModifierValueImpl<float>;
}

// Delegates with an empty range and size 0, so the object has an implementation and SetValue takes
// effect on it.
ModelData_DrawingTextFontSizeModifier::ModelData_DrawingTextFontSizeModifier()
    : ModelData_DrawingTextFontSizeModifier(0, 0, 0.0f)
{
}

ModelData_DrawingTextFontSizeModifier::ModelData_DrawingTextFontSizeModifier(std::size_t begin, std::size_t end,
    float value)
    : ModelData_DrawingTextModifier(
          std::make_shared<KindImpl>(ModelData_DrawingTextModifier::FontSize, begin, end, value))
{
}

ModelData_DrawingTextFontSizeModifier::ModelData_DrawingTextFontSizeModifier(
    const ModelData_DrawingTextModifier& modifier)
    : ModelData_DrawingTextModifier(modifier, ModelData_DrawingTextModifier::FontSize)
{
}

ModelData_DrawingTextFontSizeModifier ModelData_DrawingTextFontSizeModifier::Cast(
    const ModelData_DrawingTextModifier& modifier)
{
    return ModelData_DrawingTextFontSizeModifier(modifier);
}

// Zero may mean a null modifier or a stored size of 0, which is the default.
float ModelData_DrawingTextFontSizeModifier::Value() const noexcept
{
    auto* impl = static_cast<KindImpl*>(ModifierImpl());
    return impl ? impl->Data() : 0.0f;
}

void ModelData_DrawingTextFontSizeModifier::SetValue(float value) noexcept
{
    if (auto* impl = static_cast<KindImpl*>(ModifierImpl())) {
        impl->Data() = value;
    }
}

} // namespace morva
