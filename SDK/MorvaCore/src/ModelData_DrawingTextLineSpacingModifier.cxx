/*
 * Ties a float value to a text range under the LineSpacing kind. Constructors build the shared
 * object that holds kind, range and value, while Cast attaches to an existing object of that kind,
 * so edits through either modifier reach the same data. The accessors tolerate a modifier that
 * holds no object.
 */
#include "ModelData_DrawingTextLineSpacingModifier.hxx"

#include <memory>

#include "ModelData_DrawingTextModifierImpl.hxx"

namespace morva {

ModelData_DrawingTextLineSpacingModifier::~ModelData_DrawingTextLineSpacingModifier() = default;

namespace {
using KindImpl = ModelData_DrawingTextModifierValueImpl<float>;
}

ModelData_DrawingTextLineSpacingModifier::ModelData_DrawingTextLineSpacingModifier()
    : ModelData_DrawingTextLineSpacingModifier(0, 0, 0.0f)
{
}

ModelData_DrawingTextLineSpacingModifier::ModelData_DrawingTextLineSpacingModifier(std::size_t begin, std::size_t end,
    float value)
    : ModelData_DrawingTextModifier(
          std::make_shared<KindImpl>(ModelData_DrawingTextModifier::LineSpacing, begin, end, value))
{
}

// The base constructor compares the kind and attaches nothing when it is not LineSpacing.
ModelData_DrawingTextLineSpacingModifier::ModelData_DrawingTextLineSpacingModifier(
    const ModelData_DrawingTextModifier& modifier)
    : ModelData_DrawingTextModifier(modifier, ModelData_DrawingTextModifier::LineSpacing)
{
}

ModelData_DrawingTextLineSpacingModifier ModelData_DrawingTextLineSpacingModifier::Cast(
    const ModelData_DrawingTextModifier& modifier)
{
    return ModelData_DrawingTextLineSpacingModifier(modifier);
}

float ModelData_DrawingTextLineSpacingModifier::Value() const noexcept
{
    // The downcast relies on the LineSpacing kind being paired with a float payload.
    auto* impl = static_cast<KindImpl*>(ModifierImpl());
    return impl ? impl->Data() : 0.0f;
}

void ModelData_DrawingTextLineSpacingModifier::SetValue(float value) noexcept
{
    // Without an object the new value is dropped silently.
    if (auto* impl = static_cast<KindImpl*>(ModifierImpl())) {
        impl->Data() = value;
    }
}

} // namespace morva
