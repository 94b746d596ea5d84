/*
 * Lets a text range carry a float under the kind Width. Creation puts kind, range and value into
 * one shared object; Cast reuses such an object instead of copying it. A modifier left without an
 * object answers zero and ignores changes.
 */
#include "ModelData_DrawingTextWidthModifier.hxx"

#include <memory>

#include "ModelData_DrawingTextModifierImpl.hxx"

namespace morva {

ModelData_DrawingTextWidthModifier::~ModelData_DrawingTextWidthModifier() = default;

namespace {
using KindImpl = ModelData_DrawingTextModifierValueImpl<float>;
}

// Starts with an empty range and a value of 0, not 1.
ModelData_DrawingTextWidthModifier::ModelData_DrawingTextWidthModifier()
    : ModelData_DrawingTextWidthModifier(0, 0, 0.0f)
{
}

ModelData_DrawingTextWidthModifier::ModelData_DrawingTextWidthModifier(std::size_t begin, std::size_t end,
    float value)
    : ModelData_DrawingTextModifier(
          std::make_shared<KindImpl>(ModelData_DrawingTextModifier::Width, begin, end, value))
{
}

// Sharing happens in the base class, and only for kind Width; this keeps the float downcasts below
// valid.
ModelData_DrawingTextWidthModifier::ModelData_DrawingTextWidthModifier(
    const ModelData_DrawingTextModifier& modifier)
    : ModelData_DrawingTextModifier(modifier, ModelData_DrawingTextModifier::Width)
{
}

ModelData_DrawingTextWidthModifier ModelData_DrawingTextWidthModifier::Cast(
    const ModelData_DrawingTextModifier& modifier)
{
    return ModelData_DrawingTextWidthModifier(modifier);
}

float ModelData_DrawingTextWidthModifier::Value() const noexcept
{
    auto* impl = static_cast<KindImpl*>(ModifierImpl());
    return impl ? impl->Data() : 0.0f;
}

void ModelData_DrawingTextWidthModifier::SetValue(float value) noexcept
{
    if (auto* impl = static_cast<KindImpl*>(ModifierImpl())) {
        impl->Data() = value;
    }
}

} // namespace morva
