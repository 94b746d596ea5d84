// A run of a drawing text drawn in a font of its own, given by name.
#pragma once

#include <cstddef>

#include "Base_Macros.hxx"
#include "Base_UTF16String.hxx"
#include "ModelData_DrawingTextModifier.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingTextFontModifier : public ModelData_DrawingTextModifier
{
public:
    ~ModelData_DrawingTextFontModifier() override;
    //! A new modifier of range [0, 0] with no font name.
    ModelData_DrawingTextFontModifier();
    ModelData_DrawingTextFontModifier(std::size_t begin, std::size_t end, const Base_UTF16String& font);

    //! The modifier as this kind: a handle to its object when it is one, else
    //! a null handle.
    static ModelData_DrawingTextFontModifier Cast(const ModelData_DrawingTextModifier& modifier);

    //! Empty for a null modifier.
    Base_UTF16String Font() const;
    //! Does nothing on a null modifier.
    void SetFont(const Base_UTF16String& font);

private:
    explicit ModelData_DrawingTextFontModifier(const ModelData_DrawingTextModifier& modifier);
};

} // namespace morva
