// A run of a drawing text with a width factor: its characters are drawn that many
// times as wide as the font makes them (1 keeps them as they are).
#pragma once

#include <cstddef>

#include "Base_Macros.hxx"
#include "ModelData_DrawingTextModifier.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingTextWidthModifier : public ModelData_DrawingTextModifier
{
public:
    ~ModelData_DrawingTextWidthModifier() override;
    //! A new modifier of range [0, 0] and value 0.
    ModelData_DrawingTextWidthModifier();
    ModelData_DrawingTextWidthModifier(std::size_t begin, std::size_t end, float value);

    //! The modifier as this kind: a handle to its object when it is one, else
    //! a null handle.
    static ModelData_DrawingTextWidthModifier Cast(const ModelData_DrawingTextModifier& modifier);

    //! 0 for a null modifier.
    float Value() const noexcept;
    //! Does nothing on a null modifier.
    void SetValue(float value) noexcept;

private:
    explicit ModelData_DrawingTextWidthModifier(const ModelData_DrawingTextModifier& modifier);
};

} // namespace morva
