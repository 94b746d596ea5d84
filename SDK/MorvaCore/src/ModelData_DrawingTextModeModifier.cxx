/*
 * Stores a mode and an on/off flag for a text range, both in one shared object tagged with the
 * Mode kind. Construction creates that object; Cast shares the one of another modifier if its kind
 * matches. Each getter and setter fetches the object again and falls back to a neutral result, or
 * does nothing, when there is none.
 */
#include "ModelData_DrawingTextModeModifier.hxx"

#include <memory>

#include "ModelData_DrawingTextModifierImpl.hxx"

namespace morva {

ModelData_DrawingTextModeModifier::~ModelData_DrawingTextModeModifier() = default;

namespace {
// Both fields travel as one payload because a modifier object carries a single value.
struct ModeData
{
    ModelData_DrawingTextModeModifier::ModeType mode;
    bool isEnabled;
};
using KindImpl = ModelData_DrawingTextModifierValueImpl<ModeData>;
} // namespace

// A fresh modifier is enabled although its mode is still Undefined.
ModelData_DrawingTextModeModifier::ModelData_DrawingTextModeModifier()
    : ModelData_DrawingTextModeModifier(0, 0, Undefined, true)
{
}

ModelData_DrawingTextModeModifier::ModelData_DrawingTextModeModifier(std::size_t begin, std::size_t end,
                                                                     ModeType mode, bool isEnabled)
    : ModelData_DrawingTextModifier(
          std::make_shared<KindImpl>(ModelData_DrawingTextModifier::Mode, begin, end, ModeData{mode, isEnabled}))
{
}

ModelData_DrawingTextModeModifier::ModelData_DrawingTextModeModifier(const ModelData_DrawingTextModifier& modifier)
    : ModelData_DrawingTextModifier(modifier, ModelData_DrawingTextModifier::Mode)
{
}

ModelData_DrawingTextModeModifier ModelData_DrawingTextModeModifier::Cast(
    const ModelData_DrawingTextModifier& modifier)
{
    return ModelData_DrawingTextModeModifier(modifier);
}

ModelData_DrawingTextModeModifier::ModeType ModelData_DrawingTextModeModifier::Mode() const noexcept
{
    // Valid only while objects of kind Mode carry ModeData.
    auto* impl = static_cast<KindImpl*>(ModifierImpl());
    return impl ? impl->Data().mode : Undefined;
}

void ModelData_DrawingTextModeModifier::SetMode(ModeType mode) noexcept
{
    if (auto* impl = static_cast<KindImpl*>(ModifierImpl())) {
        impl->Data().mode = mode;
    }
}

bool ModelData_DrawingTextModeModifier::IsEnabled() const noexcept
{
    auto* impl = static_cast<KindImpl*>(ModifierImpl());
    // A modifier without an object reads as disabled, unlike a default-constructed one, which
    // reads as enabled.
    return impl && impl->Data().isEnabled;
}

void ModelData_DrawingTextModeModifier::SetIsEnabled(bool isEnabled) noexcept
{
    if (auto* impl = static_cast<KindImpl*>(ModifierImpl())) {
        impl->Data().isEnabled = isEnabled;
    }
}

} // namespace morva
