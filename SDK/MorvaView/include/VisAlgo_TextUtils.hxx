// Measuring texts without rendering them. The measure is an estimate from
// the font size alone, whatever the font and the glyphs: every character is
// half the font size wide, a line is one font size high (from the baseline to
// the top of capitals; descenders are not counted), and consecutive lines are
// 5/3 of the font size apart.
#pragma once

#include "Base_UTF16String.hxx"
#include "Font_FontProperties.hxx"
#include "ModelData_Box2d.hxx"
#include "ModelData_DrawingText.hxx"
#include "ModelData_Point2d.hxx"
#include "ModelData_TextProperties.hxx"
#include "MorvaView_Macros.hxx"

namespace morva {

class MORVAVIEW_EXPORT VisAlgo_TextUtils
{
public:
    //! Line pitch as a multiple of the font size.
    static constexpr double LineSpacing = 5.0 / 3.0;
    //! Character width as a multiple of the font size.
    static constexpr double CharacterWidth = 0.5;

    //! The box of the text in its own frame: the origin is the point that
    //! the justification names (the baseline of the last line for the
    //! bottom row), x along the text, unrotated. Lines are separated by line
    //! feeds; the widest line gives the width. An empty text gives an empty
    //! box; a justification outside 0..8 counts as top left. A negative or
    //! NaN font size counts as 0.
    static ModelData_Box2d ComputeBox(const Base_UTF16String& text, const Font_FontProperties& font,
                                      ModelData_TextProperties::JustificationType justification);

    //! The corners of a drawing text's box (in the default font at its font
    //! size) where the text stands: turned by its rotation and moved to its
    //! origin, in the order (min x, min y), (min x, max y), (max x, max y),
    //! (max x, min y). False for an empty box, whose corners are all the
    //! origin.
    static bool ComputePlacedCorners(const ModelData_DrawingText& text, ModelData_Point2d (&corners)[4]);
};

} // namespace morva
