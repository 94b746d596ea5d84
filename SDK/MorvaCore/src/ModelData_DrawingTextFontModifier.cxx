/*
 * Attaches a font, given as a string, to a begin and end range of text. The string is held in a
 * modifier implementation tagged Font, and the accessors reach it by a static cast of the base's
 * implementation pointer.
 */
#include "ModelData_DrawingTextFontModifier.hxx"

#include <memory>

#include "ModelData_DrawingTextModifierImpl.hxx"

namespace morva {

ModelData_DrawingTextFontModifier::~ModelData_DrawingTextFontModifier() = default;

namespace {
using KindImpl = ModelData_DrawingTextModifierValueImpl<Base_UTF16String>;
}

ModelData_DrawingTextFontModifier::ModelData_DrawingTextFontModifier()
    : ModelData_DrawingTextFontModifier(0, 0, Base_UTF16String())
{
}

ModelData_DrawingTextFontModifier::ModelData_DrawingTextFontModifier(std::size_t begin, std::size_t end,
                                                                     const Base_UTF16String& font)
    : ModelData_DrawingTextModifier(std::make_shared<KindImpl>(ModelData_DrawingTextModifier::Font, begin, end, font))
{
}

// Passes Font as the kind to match, because the static casts below do no run-time check of the
// stored value type.
ModelData_DrawingTextFontModifier::ModelData_DrawingTextFontModifier(const ModelData_DrawingTextModifier& modifier)
    : ModelData_DrawingTextModifier(modifier, ModelData_DrawingTextModifier::Font)
{
}

ModelData_DrawingTextFontModifier ModelData_DrawingTextFontModifier::Cast(
    const ModelData_DrawingTextModifier& modifier)
{
    return ModelData_DrawingTextFontModifier(modifier);
}

Base_UTF16String ModelData_DrawingTextFontModifier::Font() const
{
    auto* impl = static_cast<KindImpl*>(ModifierImpl());
    return impl ? impl->Data() : Base_UTF16String();
}

// Replaces the string alone and leaves the range as it is.
void ModelData_DrawingTextFontModifier::SetFont(const Base_UTF16String& font)
{
    if (auto* impl = static_cast<KindImpl*>(ModifierImpl())) {
        impl->Data() = font;
    }
}

} // namespace morva
