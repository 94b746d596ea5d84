/*
 * Handles text modifiers of kind Spacing, whose payload is one float. A new modifier owns a fresh
 * shared object, and Cast yields one that shares the object of its argument when the kinds agree.
 * Value and SetValue work straight on that object.
 */
#include "ModelData_DrawingTextSpacingModifier.hxx"

#include <memory>

#include "ModelData_DrawingTextModifierImpl.hxx"

namespace morva {

ModelData_DrawingTextSpacingModifier::~ModelData_DrawingTextSpacingModifier() = default;

namespace {
using KindImpl = ModelData_DrawingTextModifierValueImpl<float>;
}

ModelData_DrawingTextSpacingModifier::ModelData_DrawingTextSpacingModifier()
    : ModelData_DrawingTextSpacingModifier(0, 0, 0.0f)
{
}

ModelData_DrawingTextSpacingModifier::ModelData_DrawingTextSpacingModifier(std::size_t begin, std::size_t end,
    float value)
    : ModelData_DrawingTextModifier(
          std::make_shared<KindImpl>(ModelData_DrawingTextModifier::Spacing, begin, end, value))
{
}

// A modifier of another kind, Width for example, is not attached even though its payload is also a
// float.
ModelData_DrawingTextSpacingModifier::ModelData_DrawingTextSpacingModifier(
    const ModelData_DrawingTextModifier& modifier)
    : ModelData_DrawingTextModifier(modifier, ModelData_DrawingTextModifier::Spacing)
{
}

ModelData_DrawingTextSpacingModifier ModelData_DrawingTextSpacingModifier::Cast(
    const ModelData_DrawingTextModifier& modifier)
{
    return ModelData_DrawingTextSpacingModifier(modifier);
}

float ModelData_DrawingTextSpacingModifier::Value() const noexcept
{
    auto* impl = static_cast<KindImpl*>(ModifierImpl());
    // Zero can therefore mean a stored zero or no object.
    return impl ? impl->Data() : 0.0f;
}

void ModelData_DrawingTextSpacingModifier::SetValue(float value) noexcept
{
    if (auto* impl = static_cast<KindImpl*>(ModifierImpl())) {
        impl->Data() = value;
    }
}

} // namespace morva
