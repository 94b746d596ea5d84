// A run of a drawing text with its own character height, in model units.
#pragma once

#include <cstddef>

#include "Base_Macros.hxx"
#include "ModelData_DrawingTextModifier.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingTextFontSizeModifier : public ModelData_DrawingTextModifier
{
public:
    ~ModelData_DrawingTextFontSizeModifier() override;
    //! A new modifier of range [0, 0] and value 0.
    ModelData_DrawingTextFontSizeModifier();
    ModelData_DrawingTextFontSizeModifier(std::size_t begin, std::size_t end, float value);

    //! The modifier as this kind: a handle to its object when it is one, else
    //! a null handle.
    static ModelData_DrawingTextFontSizeModifier Cast(const ModelData_DrawingTextModifier& modifier);

    //! 0 for a null modifier.
    float Value() const noexcept;
    //! Does nothing on a null modifier.
    void SetValue(float value) noexcept;

private:
    explicit ModelData_DrawingTextFontSizeModifier(const ModelData_DrawingTextModifier& modifier);
};

} // namespace morva
