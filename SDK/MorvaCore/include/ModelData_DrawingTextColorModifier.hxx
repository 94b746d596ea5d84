// A run of a drawing text drawn in a colour of its own.
#pragma once

#include <cstddef>

#include "Base_Macros.hxx"
#include "ModelData_Color.hxx"
#include "ModelData_DrawingTextModifier.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingTextColorModifier : public ModelData_DrawingTextModifier
{
public:
    ~ModelData_DrawingTextColorModifier() override;
    //! A new modifier of range [0, 0], opaque black.
    ModelData_DrawingTextColorModifier();
    ModelData_DrawingTextColorModifier(std::size_t begin, std::size_t end, const ModelData_Color& color);

    //! The modifier as this kind: a handle to its object when it is one, else
    //! a null handle.
    static ModelData_DrawingTextColorModifier Cast(const ModelData_DrawingTextModifier& modifier);

    //! Opaque black for a null modifier.
    ModelData_Color Color() const noexcept;
    //! Does nothing on a null modifier.
    void SetColor(const ModelData_Color& color) noexcept;

private:
    explicit ModelData_DrawingTextColorModifier(const ModelData_DrawingTextModifier& modifier);
};

} // namespace morva
