// How a drawing text is placed: font size (drawing units), rotation
// (degrees, counter-clockwise) and which point of the text box the text's
// origin is.
#pragma once

#include "Base_Macros.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_TextProperties
{
public:
    //! Rows top to bottom, columns left to right. The type holds any int, so
    //! values computed from file data may be stored unchecked.
    enum JustificationType : int
    {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        BottomLeft = 6,
        BottomCenter = 7,
        BottomRight = 8
    };

    //! Font size 0 (not set), rotation 0, top left.
    ModelData_TextProperties() = default;

    float FontSize() const noexcept { return myFontSize; }
    void SetFontSize(float size) noexcept { myFontSize = size; }
    float Rotation() const noexcept { return myRotation; }
    void SetRotation(float degrees) noexcept { myRotation = degrees; }
    JustificationType Justification() const noexcept { return myJustification; }
    //! Values outside 0..8 are kept as given; readers of the justification
    //! treat them as top left.
    void SetJustification(JustificationType justification) noexcept { myJustification = justification; }

    bool operator==(const ModelData_TextProperties& other) const noexcept
    {
        return myFontSize == other.myFontSize && myRotation == other.myRotation
               && myJustification == other.myJustification;
    }
    bool operator!=(const ModelData_TextProperties& other) const noexcept { return !(*this == other); }

private:
    float myFontSize = 0.0f;
    float myRotation = 0.0f;
    JustificationType myJustification = TopLeft;
};

} // namespace morva
