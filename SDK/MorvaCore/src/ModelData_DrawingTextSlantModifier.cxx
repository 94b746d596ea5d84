/*
 * Attaches a float to a text range as a modifier of kind Slant. The value lives in a shared
 * object, so a modifier obtained through Cast edits the same data as its source. Reads without an
 * object give zero, and writes are ignored.
 */
#include "ModelData_DrawingTextSlantModifier.hxx"

#include <memory>

#include "ModelData_DrawingTextModifierImpl.hxx"

namespace morva {

ModelData_DrawingTextSlantModifier::~ModelData_DrawingTextSlantModifier() = default;

namespace {
using KindImpl = ModelData_DrawingTextModifierValueImpl<float>;
}

ModelData_DrawingTextSlantModifier::ModelData_DrawingTextSlantModifier()
    : ModelData_DrawingTextSlantModifier(0, 0, 0.0f)
{
}

// The kind passed here must agree with the one tested in the converting constructor, or Cast would
// refuse objects made here.
ModelData_DrawingTextSlantModifier::ModelData_DrawingTextSlantModifier(std::size_t begin, std::size_t end,
    float value)
    : ModelData_DrawingTextModifier(
          std::make_shared<KindImpl>(ModelData_DrawingTextModifier::Slant, begin, end, value))
{
}

ModelData_DrawingTextSlantModifier::ModelData_DrawingTextSlantModifier(
    const ModelData_DrawingTextModifier& modifier)
    : ModelData_DrawingTextModifier(modifier, ModelData_DrawingTextModifier::Slant)
{
}

ModelData_DrawingTextSlantModifier ModelData_DrawingTextSlantModifier::Cast(
    const ModelData_DrawingTextModifier& modifier)
{
    return ModelData_DrawingTextSlantModifier(modifier);
}

float ModelData_DrawingTextSlantModifier::Value() const noexcept
{
    // The kind was checked on attachment, so no runtime type test is made.
    auto* impl = static_cast<KindImpl*>(ModifierImpl());
    return impl ? impl->Data() : 0.0f;
}

void ModelData_DrawingTextSlantModifier::SetValue(float value) noexcept
{
    if (auto* impl = static_cast<KindImpl*>(ModifierImpl())) {
        impl->Data() = value;
    }
}

} // namespace morva
