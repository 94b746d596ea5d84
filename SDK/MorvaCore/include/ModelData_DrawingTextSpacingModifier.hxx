// A run of a drawing text with a tracking factor: the spacing between its
// characters is scaled by it (1 keeps it as the font makes it).
#pragma once

#include <cstddef>

#include "Base_Macros.hxx"
#include "ModelData_DrawingTextModifier.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingTextSpacingModifier : public ModelData_DrawingTextModifier
{
public:
    ~ModelData_DrawingTextSpacingModifier() override;
    //! A new modifier of range [0, 0] and value 0.
    ModelData_DrawingTextSpacingModifier();
    ModelData_DrawingTextSpacingModifier(std::size_t begin, std::size_t end, float value);

    //! The modifier as this kind: a handle to its object when it is one, else
    //! a null handle.
    static ModelData_DrawingTextSpacingModifier Cast(const ModelData_DrawingTextModifier& modifier);

    //! 0 for a null modifier.
    float Value() const noexcept;
    //! Does nothing on a null modifier.
    void SetValue(float value) noexcept;

private:
    explicit ModelData_DrawingTextSpacingModifier(const ModelData_DrawingTextModifier& modifier);
};

} // namespace morva
