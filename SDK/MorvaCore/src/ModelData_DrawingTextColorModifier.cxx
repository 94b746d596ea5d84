/*
 * Attaches a colour to a begin and end range of text. KindImpl fixes the stored type as
 * ModelData_Color, and the Color tag travels with it so that a general modifier can be turned back
 * into this type by Cast.
 */
#include "ModelData_DrawingTextColorModifier.hxx"

#include <memory>

#include "ModelData_DrawingTextModifierImpl.hxx"

namespace morva {

ModelData_DrawingTextColorModifier::~ModelData_DrawingTextColorModifier() = default;

namespace {
using KindImpl = ModelData_DrawingTextModifierValueImpl<ModelData_Color>;
}

ModelData_DrawingTextColorModifier::ModelData_DrawingTextColorModifier()
    : ModelData_DrawingTextColorModifier(0, 0, ModelData_Color())
{
}

// The tag and the KindImpl value type must stay paired, as the accessors cast without checking the
// stored type themselves.
ModelData_DrawingTextColorModifier::ModelData_DrawingTextColorModifier(std::size_t begin, std::size_t end,
                                                                       const ModelData_Color& color)
    : ModelData_DrawingTextModifier(std::make_shared<KindImpl>(ModelData_DrawingTextModifier::Color, begin, end, color))
{
}

ModelData_DrawingTextColorModifier::ModelData_DrawingTextColorModifier(
    const ModelData_DrawingTextModifier& modifier)
    : ModelData_DrawingTextModifier(modifier, ModelData_DrawingTextModifier::Color)
{
}

ModelData_DrawingTextColorModifier ModelData_DrawingTextColorModifier::Cast(
    const ModelData_DrawingTextModifier& modifier)
{
    return ModelData_DrawingTextColorModifier(modifier);
}

// A null modifier yields a default colour.
ModelData_Color ModelData_DrawingTextColorModifier::Color() const noexcept
{
    auto* impl = static_cast<KindImpl*>(ModifierImpl());
    return impl ? impl->Data() : ModelData_Color();
}

// Assigns through the reference returned by Data.
void ModelData_DrawingTextColorModifier::SetColor(const ModelData_Color& color) noexcept
{
    if (auto* impl = static_cast<KindImpl*>(ModifierImpl())) {
        impl->Data() = color;
    }
}

} // namespace morva
