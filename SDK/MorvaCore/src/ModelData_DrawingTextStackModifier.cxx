/*
 * Keeps four settings (scale, position, style and delimiter) for a text range in one shared object
 * of kind Stack. The default constructor is the way to create such an object here; range and
 * settings are then filled in through the setters. Cast shares an existing object of the same
 * kind, so changes made through the result show in the source modifier too.
 */
#include "ModelData_DrawingTextStackModifier.hxx"

#include <memory>

#include "ModelData_DrawingTextModifierImpl.hxx"

namespace morva {

ModelData_DrawingTextStackModifier::~ModelData_DrawingTextStackModifier() = default;

namespace {
// The initializers are the state of a newly made modifier.
struct StackData
{
    float scale = 1.0f;
    ModelData_DrawingTextStackModifier::PositionType position = ModelData_DrawingTextStackModifier::Center;
    ModelData_DrawingTextStackModifier::StyleType style = ModelData_DrawingTextStackModifier::Horizontal;
    std::size_t delimiter = 0;
};
using KindImpl = ModelData_DrawingTextModifierValueImpl<StackData>;
} // namespace

// The range starts as 0 to 0, so SetRange of the base class has to be called to cover any text.
ModelData_DrawingTextStackModifier::ModelData_DrawingTextStackModifier()
    : ModelData_DrawingTextModifier(std::make_shared<KindImpl>(ModelData_DrawingTextModifier::Stack, 0, 0, StackData()))
{
}

ModelData_DrawingTextStackModifier::ModelData_DrawingTextStackModifier(
    const ModelData_DrawingTextModifier& modifier)
    : ModelData_DrawingTextModifier(modifier, ModelData_DrawingTextModifier::Stack)
{
}

ModelData_DrawingTextStackModifier ModelData_DrawingTextStackModifier::Cast(
    const ModelData_DrawingTextModifier& modifier)
{
    // For another kind the result holds no object, and its setters then have no effect.
    return ModelData_DrawingTextStackModifier(modifier);
}

float ModelData_DrawingTextStackModifier::Scale() const noexcept
{
    auto* impl = static_cast<KindImpl*>(ModifierImpl());
    // The fallback is 0, not the initial 1.0, so a scale of 0 can reveal a modifier without an
    // object.
    return impl ? impl->Data().scale : 0.0f;
}

void ModelData_DrawingTextStackModifier::SetScale(float scale) noexcept
{
    if (auto* impl = static_cast<KindImpl*>(ModifierImpl())) {
        impl->Data().scale = scale;
    }
}

ModelData_DrawingTextStackModifier::PositionType ModelData_DrawingTextStackModifier::Position() const noexcept
{
    auto* impl = static_cast<KindImpl*>(ModifierImpl());
    // Here the fallback equals the initial value, so a missing object cannot be told from an
    // untouched one.
    return impl ? impl->Data().position : Center;
}

void ModelData_DrawingTextStackModifier::SetPosition(PositionType position) noexcept
{
    if (auto* impl = static_cast<KindImpl*>(ModifierImpl())) {
        impl->Data().position = position;
    }
}

ModelData_DrawingTextStackModifier::StyleType ModelData_DrawingTextStackModifier::Style() const noexcept
{
    auto* impl = static_cast<KindImpl*>(ModifierImpl());
    return impl ? impl->Data().style : Horizontal;
}

void ModelData_DrawingTextStackModifier::SetStyle(StyleType style) noexcept
{
    if (auto* impl = static_cast<KindImpl*>(ModifierImpl())) {
        impl->Data().style = style;
    }
}

std::size_t ModelData_DrawingTextStackModifier::Delimiter() const noexcept
{
    auto* impl = static_cast<KindImpl*>(ModifierImpl());
    return impl ? impl->Data().delimiter : 0;
}

void ModelData_DrawingTextStackModifier::SetDelimiter(std::size_t delimiter) noexcept
{
    if (auto* impl = static_cast<KindImpl*>(ModifierImpl())) {
        // Stored as given; it is not compared with the range.
        impl->Data().delimiter = delimiter;
    }
}

} // namespace morva
