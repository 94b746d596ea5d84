// Turns the text-bearing objects of a drawing into drawing texts: multi-line
// texts, single-line texts and attribute values, and the measurement text of
// dimensions. Also moves finished texts by a 2D transform, builds the frame
// that a multi-line text may ask for, and reads the tolerances of a
// dimension's text into the drawing dimension. Lengths are multiplied by the
// length scale s that the caller passes; angles are radians in the schema and
// degrees in the text properties.
#pragma once

#include <cstdint>

#include <ModelData_DrawingCurveSet.hxx>
#include <ModelData_DrawingDimension.hxx>
#include <ModelData_DrawingText.hxx>
#include <ModelData_TextProperties.hxx>

#include "DWGBase_Types.hxx"
#include "DWGGGeom_CodePageRepair.hxx"
#include "DWGModelG_Transform2d.hxx"

namespace morva::internal {

class DWGSchema_Dimension;
class DWGSchema_MText;
class DWGSchema_Text;

class DWGGGeom_TextConverter
{
public:
    //! The multi-line text at its insertion point, with its format codes
    //! turned into run modifiers, re-flowed to its reference width when it
    //! would not fit (each character counted half the font size wide). A
    //! text without a positive reference width is not re-flowed. Contents
    //! that are not UTF-8 are read in the drawing's code page (DWGCodePage).
    static ModelData_DrawingText ConvertMText(const DWGSchema_MText& mtext, double s,
                                              uint16_t codePage = DWGCodePage::kUndefined);

    //! The single-line text (or attribute value), placed at its alignment
    //! point or its insertion point as its alignment asks, with the
    //! justification of its alignment; its value is read as ConvertMText
    //! reads contents.
    static ModelData_DrawingText ConvertText(const DWGSchema_Text& text, double s,
                                             uint16_t codePage = DWGCodePage::kUndefined);

    //! The measurement, with a decimal comma and six significant digits, at
    //! the place of the first multi-line text of the dimension's block. An
    //! empty text (no origin, no text, default properties) when the block is
    //! missing or holds no multi-line text.
    static ModelData_DrawingText ConvertDimensionText(const DWGSchema_Dimension& dimension, double measurement,
                                                      double s);

    //! Adds a tolerance attribute to the target for every stacked or
    //! plus-minus tolerance in the contents of the multi-line texts of the
    //! dimension's block, in block order. Nothing without a block.
    static void ParseDimensionMText(const DWGSchema_Dimension& dimension, ModelData_DrawingDimension& target);

    //! Moves and turns the text in place by the transform: origin mapped,
    //! the transform's rotation added, the font size times its y scale.
    //! Nothing for the identity.
    static void TransformText(ModelData_DrawingText& text, const Transform2d& t);

    //! The four edges of the text's box, from its bottom-left corner up,
    //! across, down and back, turned by the text's rotation about its origin.
    //! An edge shorter than 1e-7 (or not finite) is an empty curve.
    static ModelData_DrawingCurveSet MakeTextFrame(const ModelData_DrawingText& text);

    //! Rotation (degrees) from the x-axis direction, justification from the
    //! attachment point (1 top left to 9 bottom right; any other value gives
    //! top left), font size = text height × s.
    static ModelData_TextProperties MakeTextProperties(const DWGSchema_MText& mtext, double s);

    //! The measurement as the dimension shows it: the default formatting of
    //! a double (six significant digits, trailing zeros dropped, scientific
    //! below 1e-4 and from 1e6 on) with "," in place of ".".
    static DWGBase_String FormatMeasurement(double value);
};

} // namespace morva::internal
