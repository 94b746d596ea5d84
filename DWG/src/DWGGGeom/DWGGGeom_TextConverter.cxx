#include "DWGGGeom_TextConverter.hxx"

#include <cmath>
#include <cstdint>
#include <locale>
#include <string>
#include <string_view>

#include <boost/algorithm/string/replace.hpp>
#include <boost/format.hpp>

#include <Base_UTF16String.hxx>
#include <ModelData_Curve2d.hxx>
#include <ModelData_Line2d.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelData_TrimmedCurve2d.hxx>
#include <VisAlgo_TextUtils.hxx>

#include "DWGGGeom_MTextFormatParser.hxx"
#include "DWGGGeom_TextWrap.hxx"
#include "DWGGGeom_ToleranceGrammar.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Dimension.hxx"
#include "DWGSchema_MText.hxx"
#include "DWGSchema_Text.hxx"

namespace morva::internal {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesPerRadian = 180.0 / kPi;

//! Edges of a text frame shorter than this are left out.
constexpr double kFrameEdgeTolerance = 1e-7;

Base_UTF16String ToUTF16(const DWGBase_String& utf8)
{
    std::u16string units;
    Base_Unicode::AppendUTF8AsUTF16(utf8.data(), utf8.size(), units);
    return Base_UTF16String(std::move(units));
}

//! Sets the parsed text and appends its modifiers in order.
void SetParsedText(ModelData_DrawingText& text, const MTextParseResult& parsed)
{
    text.SetText(ToUTF16(parsed.text));
    for (const ModelData_DrawingTextModifier& modifier : parsed.modifiers) {
        text.AddModifier(modifier);
    }
}

//! The first multi-line text among the entities of the dimension's block.
const DWGSchema_MText* FirstBlockMText(const DWGSchema_Dimension& dimension)
{
    if (!dimension.block) {
        return nullptr;
    }
    for (const DWGSchema_Object* child : dimension.block->children) {
        if (const auto* mtext = dynamic_cast<const DWGSchema_MText*>(child)) {
            return mtext;
        }
    }
    return nullptr;
}

//! The text's lines, each re-flowed to the width, joined by line feeds.
DWGBase_String Reflow(const DWGBase_String& text, const TextWrapParameters& parameters)
{
    const DWGBase_Vector<DWGBase_String> lines = SplitTextLines(text);
    DWGBase_String result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            result.push_back('\n');
        }
        result += WrapTextToWidth(parameters, lines[i]);
    }
    return result;
}

//! The justification of a single-line text: the row from the vertical
//! alignment (read as a signed 16-bit value: baseline and bottom, middle,
//! top), the column from the horizontal one (left for any value but centre
//! and right).
ModelData_TextProperties::JustificationType SingleLineJustification(const DWGSchema_Text& text)
{
    const int h = text.horizontalAlignment.value_or(0);
    const int v = static_cast<int16_t>(text.verticalAlignment.value_or(0));
    const int column = h == 1 ? 1 : (h == 2 ? 2 : 0);
    const int row = v <= 1 ? 2 : (v == 2 ? 1 : 0);
    return static_cast<ModelData_TextProperties::JustificationType>(row * 3 + column);
}

//! Whether a single-line text is placed at its alignment point rather than
//! at its insertion point. The file keeps the insertion point at the left end
//! of the baseline for every alignment, and the alignment point where the
//! alignment names it: the centre or right end for centred and right-aligned
//! text, the bottom, middle or top of the left end for a vertical alignment
//! alone. Aligned, middle and fitted texts (3, 4, 5) keep the left end.
bool PlacedAtAlignmentPoint(const DWGSchema_Text& text)
{
    if (!text.alignmentPoint) {
        return false;
    }
    const uint16_t h = text.horizontalAlignment.value_or(0);
    const uint16_t v = text.verticalAlignment.value_or(0);
    return h == 1 || h == 2 || (h == 0 && v != 0);
}

} // namespace

ModelData_TextProperties DWGGGeom_TextConverter::MakeTextProperties(const DWGSchema_MText& mtext, double s)
{
    ModelData_TextProperties properties;
    const double angle = std::atan2(mtext.xAxisDirection.y, mtext.xAxisDirection.x);
    properties.SetRotation(static_cast<float>(angle * kDegreesPerRadian));
    // Attachment points 1 to 9 run row by row from the top left, as the
    // justifications 0 to 8 do.
    const int justification = static_cast<int>(mtext.attachment) - 1;
    properties.SetJustification(justification >= 0 && justification <= 8
                                    ? static_cast<ModelData_TextProperties::JustificationType>(justification)
                                    : ModelData_TextProperties::TopLeft);
    properties.SetFontSize(static_cast<float>(mtext.textHeight * s));
    return properties;
}

ModelData_DrawingText DWGGGeom_TextConverter::ConvertMText(const DWGSchema_MText& mtext, double s,
                                                           uint16_t codePage)
{
    ModelData_DrawingText text;
    text.SetTextOrigin(ModelData_Point2d(mtext.insertionPoint.x * s, mtext.insertionPoint.y * s));

    const MTextParseResult parsed = ParseMText(mtext.contents, mtext.textHeight * s, codePage);
    SetParsedText(text, parsed);
    text.SetTextProperties(MakeTextProperties(mtext, s));

    // A drawing text has no width: a text that would not fit the reference
    // width gets line feeds. The modifiers keep the ranges of the unwrapped
    // text.
    // A reference width of 0 means the text is not wrapped at all.
    TextWrapParameters wrap;
    wrap.width = mtext.referenceWidth * s;
    wrap.fontSize = static_cast<double>(text.TextProperties().FontSize());
    const double codePoints = static_cast<double>(CountCodePoints(parsed.text));
    if (wrap.width > 0.0 && !(wrap.width >= codePoints * wrap.fontSize * 0.5)) {
        text.SetText(ToUTF16(Reflow(parsed.text, wrap)));
    }
    return text;
}

ModelData_DrawingText DWGGGeom_TextConverter::ConvertText(const DWGSchema_Text& source, double s,
                                                          uint16_t codePage)
{
    ModelData_DrawingText text;
    SetParsedText(text, ParseMText(source.value, source.height * s, codePage));

    const DWGBase_Point2d& origin =
        PlacedAtAlignmentPoint(source) ? *source.alignmentPoint : source.insertionPoint;
    text.SetTextOrigin(ModelData_Point2d(origin.x * s, origin.y * s));

    ModelData_TextProperties properties;
    if (source.rotation) {
        properties.SetRotation(static_cast<float>(*source.rotation * kDegreesPerRadian));
    }
    properties.SetJustification(SingleLineJustification(source));
    properties.SetFontSize(static_cast<float>(source.height * s));
    text.SetTextProperties(properties);
    return text;
}

DWGBase_String DWGGGeom_TextConverter::FormatMeasurement(double value)
{
    // In the classic locale: a host's global locale would bring its own
    // decimal point and digit grouping ("1.234,5" for 1234.5).
    std::string formatted = (boost::format("%1%", std::locale::classic()) % value).str();
    boost::algorithm::replace_all(formatted, ".", ",");
    return DWGBase_String(formatted.data(), formatted.size());
}

ModelData_DrawingText DWGGGeom_TextConverter::ConvertDimensionText(const DWGSchema_Dimension& dimension,
                                                                   double measurement, double s)
{
    ModelData_DrawingText text;
    const DWGSchema_MText* mtext = FirstBlockMText(dimension);
    if (!mtext) {
        return text;
    }
    text.SetTextOrigin(ModelData_Point2d(mtext->insertionPoint.x * s, mtext->insertionPoint.y * s));
    // The block's own contents are not used: the text shows the measurement.
    text.SetText(ToUTF16(FormatMeasurement(measurement)));
    text.SetTextProperties(MakeTextProperties(*mtext, s));
    return text;
}

void DWGGGeom_TextConverter::ParseDimensionMText(const DWGSchema_Dimension& dimension,
                                                 ModelData_DrawingDimension& target)
{
    if (!dimension.block) {
        return;
    }
    for (const DWGSchema_Object* child : dimension.block->children) {
        if (const auto* mtext = dynamic_cast<const DWGSchema_MText*>(child)) {
            DWGGGeom_ToleranceGrammar::AddTolerances(std::string_view(mtext->contents.data(), mtext->contents.size()),
                                                     target);
        }
    }
}

void DWGGGeom_TextConverter::TransformText(ModelData_DrawingText& text, const Transform2d& t)
{
    if (t.IsIdentity()) {
        return;
    }
    ModelData_Point2d origin = text.TextOrigin();
    t.Apply(origin);
    text.SetTextOrigin(origin);

    ModelData_TextProperties properties = text.TextProperties();
    const double turn = std::atan2(t.m10, t.m00) * kDegreesPerRadian;
    properties.SetRotation(static_cast<float>(static_cast<double>(properties.Rotation()) + turn));
    properties.SetFontSize(static_cast<float>(static_cast<double>(properties.FontSize()) * t.ScaleY()));
    text.SetTextProperties(properties);
}

ModelData_DrawingCurveSet DWGGGeom_TextConverter::MakeTextFrame(const ModelData_DrawingText& text)
{
    // The box in the text's own frame, turned by the rotation and moved to
    // the origin.
    ModelData_Point2d placed[4];
    VisAlgo_TextUtils::ComputePlacedCorners(text, placed);
    const gp_XY corners[4] = {placed[0].XY(), placed[1].XY(), placed[2].XY(), placed[3].XY()};

    ModelData_DrawingCurveSet frame;
    for (int i = 0; i < 4; ++i) {
        const gp_XY& from = corners[i];
        const gp_XY difference = corners[(i + 1) % 4] - from;
        const double length = difference.Modulus();
        if (!(length >= kFrameEdgeTolerance) || !std::isfinite(length)) {
            frame.AddCurve(ModelData_Curve2d());
            continue;
        }
        const ModelData_Line2d line(ModelData_Point2d(from),
                                    ModelData_Direction2d(difference.X() / length, difference.Y() / length));
        frame.AddCurve(ModelData_TrimmedCurve2d(line, 0.0, length));
    }
    return frame;
}

} // namespace morva::internal
