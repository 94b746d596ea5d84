// A run of a drawing text whose lines are spaced by a factor of the normal
// line spacing.
#pragma once

#include <cstddef>

#include "Base_Macros.hxx"
#include "ModelData_DrawingTextModifier.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingTextLineSpacingModifier : public ModelData_DrawingTextModifier
{
public:
    ~ModelData_DrawingTextLineSpacingModifier() override;
    //! A new modifier of range [0, 0] and value 0.
    ModelData_DrawingTextLineSpacingModifier();
    ModelData_DrawingTextLineSpacingModifier(std::size_t begin, std::size_t end, float value);

    //! The modifier as this kind: a handle to its object when it is one, else
    //! a null handle.
    static ModelData_DrawingTextLineSpacingModifier Cast(const ModelData_DrawingTextModifier& modifier);

    //! 0 for a null modifier.
    float Value() const noexcept;
    //! Does nothing on a null modifier.
    void SetValue(float value) noexcept;

private:
    explicit ModelData_DrawingTextLineSpacingModifier(const ModelData_DrawingTextModifier& modifier);
};

} // namespace morva
