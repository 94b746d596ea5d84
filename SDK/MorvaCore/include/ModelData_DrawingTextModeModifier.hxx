// A run of a drawing text with a style switched on or off: bold, italic,
// underline, overline, strike-through, or the mark of a stacking code that
// stacks nothing.
#pragma once

#include <cstddef>

#include "Base_Macros.hxx"
#include "ModelData_DrawingTextModifier.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingTextModeModifier : public ModelData_DrawingTextModifier
{
public:
    ~ModelData_DrawingTextModeModifier() override;
    enum ModeType
    {
        Undefined = 0,
        Bold = 1,
        Italic = 2,
        Underline = 3,
        Overline = 4,
        StrikeThrough = 5,
        //! A stacking code whose text holds no stacking separator.
        NoStack = 6,
        //! A stacking code that begins with its '^' separator.
        CaretStack = 7
    };

    //! A new modifier of range [0, 0], mode Undefined, enabled.
    ModelData_DrawingTextModeModifier();
    ModelData_DrawingTextModeModifier(std::size_t begin, std::size_t end, ModeType mode, bool isEnabled = true);

    //! The modifier as this kind: a handle to its object when it is one, else
    //! a null handle.
    static ModelData_DrawingTextModeModifier Cast(const ModelData_DrawingTextModifier& modifier);

    //! Undefined for a null modifier.
    ModeType Mode() const noexcept;
    //! Does nothing on a null modifier.
    void SetMode(ModeType mode) noexcept;

    //! Whether the style is switched on; false for a null modifier.
    bool IsEnabled() const noexcept;
    //! Does nothing on a null modifier.
    void SetIsEnabled(bool isEnabled) noexcept;

private:
    explicit ModelData_DrawingTextModeModifier(const ModelData_DrawingTextModifier& modifier);
};

} // namespace morva
