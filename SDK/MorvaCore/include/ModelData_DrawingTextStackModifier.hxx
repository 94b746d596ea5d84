// A stacked run of a drawing text (a fraction or a tolerance): the text
// before the delimiter is set over the text after it.
#pragma once

#include <cstddef>

#include "Base_Macros.hxx"
#include "ModelData_DrawingTextModifier.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingTextStackModifier : public ModelData_DrawingTextModifier
{
public:
    ~ModelData_DrawingTextStackModifier() override;
    //! Where the stack sits against the text around it.
    enum PositionType
    {
        Bottom = 0,
        Center = 1,
        Top = 2
    };
    //! How the two parts are set, after the separator that stacked them.
    enum StyleType
    {
        //! '/': one over the other with a horizontal bar.
        Horizontal = 0,
        //! '#': side by side with a diagonal bar.
        Diagonal = 1,
        //! '^': one over the other without a bar.
        Tolerance = 2,
        //! "~,": aligned at a decimal separator.
        Decimal = 3
    };

    //! A new modifier of range [0, 0], scale 1, centred, horizontal, with
    //! delimiter 0.
    ModelData_DrawingTextStackModifier();

    //! The modifier as this kind: a handle to its object when it is one, else
    //! a null handle.
    static ModelData_DrawingTextStackModifier Cast(const ModelData_DrawingTextModifier& modifier);

    //! Size of the stacked parts against the text's height; 0 for a null
    //! modifier.
    float Scale() const noexcept;
    void SetScale(float scale) noexcept;

    //! Center for a null modifier.
    PositionType Position() const noexcept;
    void SetPosition(PositionType position) noexcept;

    //! Horizontal for a null modifier.
    StyleType Style() const noexcept;
    void SetStyle(StyleType style) noexcept;

    //! Code-point index of the separator in the text; 0 for a null modifier.
    std::size_t Delimiter() const noexcept;
    void SetDelimiter(std::size_t delimiter) noexcept;

private:
    explicit ModelData_DrawingTextStackModifier(const ModelData_DrawingTextModifier& modifier);
};

} // namespace morva
