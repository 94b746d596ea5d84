// The text converter: placement, justification, wrapping and properties of
// multi-line and single-line texts, the measurement text of dimensions, the
// 2D transform of a finished text and the frame of a text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <string>

#include <Base_UTF16String.hxx>
#include <ModelData_Curve2d.hxx>
#include <ModelData_DrawingLinearDimension.hxx>
#include <ModelData_DrawingTextFontSizeModifier.hxx>
#include <ModelData_TrimmedCurve2d.hxx>

#include "DWGGGeom_TextConverter.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Dimension.hxx"
#include "DWGSchema_DimensionLinear.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_MText.hxx"
#include "DWGSchema_Text.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

std::string Utf8(const Base_UTF16String& text)
{
    return text.ToUTF8().Std();
}

DWGBase_String Bytes(const std::string& text)
{
    return DWGBase_String(text.data(), text.size());
}

//! The start point of a curve of a frame (a trimmed line).
gp_Pnt2d StartOf(const ModelData_Curve2d& curve)
{
    return curve.Data()->Value(curve.Data()->FirstParameter());
}

gp_Pnt2d EndOf(const ModelData_Curve2d& curve)
{
    return curve.Data()->Value(curve.Data()->LastParameter());
}

// ---------------------------------------------------------------------------
// Multi-line text

TEST(TextDimsMText, PlacesScalesAndTakesItsProperties)
{
    DWGSchema_MText mtext;
    mtext.insertionPoint = {2.0, 3.0, 0.0};
    mtext.xAxisDirection = {0.0, 1.0, 0.0};
    mtext.contents = Bytes("abc");
    mtext.textHeight = 2.5;
    mtext.referenceWidth = 100.0;
    mtext.attachment = 5;

    const ModelData_DrawingText text = DWGGGeom_TextConverter::ConvertMText(mtext, 2.0);
    EXPECT_EQ(Utf8(text.Text()), "abc");
    EXPECT_DOUBLE_EQ(text.TextOrigin().X(), 4.0);
    EXPECT_DOUBLE_EQ(text.TextOrigin().Y(), 6.0);
    EXPECT_FLOAT_EQ(text.TextProperties().Rotation(), 90.0f);
    EXPECT_EQ(text.TextProperties().Justification(), ModelData_TextProperties::MiddleCenter);
    EXPECT_FLOAT_EQ(text.FontSize(), 5.0f);
}

TEST(TextDimsMText, AttachmentOutsideTheNinePointsGivesTopLeft)
{
    for (uint16_t attachment : {uint16_t(0), uint16_t(10), uint16_t(0xFFFF)}) {
        DWGSchema_MText mtext;
        mtext.attachment = attachment;
        EXPECT_EQ(DWGGGeom_TextConverter::MakeTextProperties(mtext, 1.0).Justification(),
                  ModelData_TextProperties::TopLeft)
            << attachment;
    }
    DWGSchema_MText bottomRight;
    bottomRight.attachment = 9;
    EXPECT_EQ(DWGGGeom_TextConverter::MakeTextProperties(bottomRight, 1.0).Justification(),
              ModelData_TextProperties::BottomRight);
}

struct WrapCase
{
    const char* name;
    const char* contents;
    double referenceWidth;
    double height;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const WrapCase& c)
{
    return os << c.name;
}

class TextDimsMTextWrap : public testing::TestWithParam<WrapCase>
{
};

TEST_P(TextDimsMTextWrap, ReflowsOnlyWhatDoesNotFit)
{
    const WrapCase& c = GetParam();
    DWGSchema_MText mtext;
    mtext.contents = Bytes(c.contents);
    mtext.referenceWidth = c.referenceWidth;
    mtext.textHeight = c.height;
    EXPECT_EQ(Utf8(DWGGGeom_TextConverter::ConvertMText(mtext, 1.0).Text()), c.text);
}

// Font size 2: every character is one unit wide.
const WrapCase kWrapCases[] = {
    {"EmptyIsNeverReflowed", "", 0.0, 2.0, ""},
    {"FitsExactly", "hello world", 11.0, 2.0, "hello world"},
    {"BreaksBetweenWords", "hello world", 6.0, 2.0, "hello \nworld"},
    {"BlankRunThatDoesNotFitStandsAlone", "hello world", 5.0, 2.0, "hello\n \nworld"},
    {"EachParagraphOnItsOwn", "ab cd\\Pef gh", 3.0, 2.0, "ab \ncd\nef \ngh"},
    {"WordWiderThanTheWidthStaysWhole", "abcdef", 3.0, 2.0, "abcdef"},
    // A text without a width is not wrapped.
    {"ZeroWidthIsNoWrapping", "Sample annotation", 0.0, 2.0, "Sample annotation"},
    {"NegativeWidthIsNoWrapping", "ab cd", -4.0, 2.0, "ab cd"},
    {"NaNWidthIsNoWrapping", "ab cd", std::numeric_limits<double>::quiet_NaN(), 2.0, "ab cd"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TextDimsMTextWrap, testing::ValuesIn(kWrapCases),
                         [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(TextDimsMText, ReflowKeepsTheModifierRangesOfTheUnwrappedText)
{
    DWGSchema_MText mtext;
    mtext.contents = Bytes("hello {\\Lworld}");
    mtext.textHeight = 2.0;
    mtext.referenceWidth = 6.0;

    const ModelData_DrawingText text = DWGGGeom_TextConverter::ConvertMText(mtext, 1.0);
    EXPECT_EQ(Utf8(text.Text()), "hello \nworld");
    ASSERT_EQ(text.NumberOfModifiers(), 1u);
    EXPECT_EQ(text.Modifiers()[0].Type(), ModelData_DrawingTextModifier::Mode);
    EXPECT_EQ(text.Modifiers()[0].Begin(), 6u);
    EXPECT_EQ(text.Modifiers()[0].End(), 10u);
}

TEST(TextDimsMText, RelativeHeightsAreInDrawingUnits)
{
    DWGSchema_MText mtext;
    mtext.contents = Bytes("\\H2x;a");
    mtext.textHeight = 1.5;
    mtext.referenceWidth = 100.0;
    const ModelData_DrawingText text = DWGGGeom_TextConverter::ConvertMText(mtext, 10.0);
    ASSERT_EQ(text.NumberOfModifiers(), 1u);
    const ModelData_DrawingTextFontSizeModifier size = ModelData_DrawingTextFontSizeModifier::Cast(text.Modifiers()[0]);
    ASSERT_FALSE(size.IsNull());
    EXPECT_FLOAT_EQ(size.Value(), 30.0f);
}

// ---------------------------------------------------------------------------
// Single-line text

struct SingleLineCase
{
    const char* name;
    std::optional<uint16_t> h;
    std::optional<uint16_t> v;
    bool atAlignmentPoint;
    ModelData_TextProperties::JustificationType justification;
};

std::ostream& operator<<(std::ostream& os, const SingleLineCase& c)
{
    return os << c.name;
}

class TextDimsSingleLine : public testing::TestWithParam<SingleLineCase>
{
};

TEST_P(TextDimsSingleLine, PlacementAndJustification)
{
    // The file keeps the insertion point at the left end of the baseline and
    // the alignment point where the alignment names it.
    const SingleLineCase& c = GetParam();
    DWGSchema_Text source;
    source.value = Bytes("x");
    source.height = 1.0;
    source.insertionPoint = {1.0, 2.0};
    source.alignmentPoint = DWGBase_Point2d{10.0, 20.0};
    source.horizontalAlignment = c.h;
    source.verticalAlignment = c.v;

    const ModelData_DrawingText text = DWGGGeom_TextConverter::ConvertText(source, 2.0);
    const double x = c.atAlignmentPoint ? 20.0 : 2.0;
    const double y = c.atAlignmentPoint ? 40.0 : 4.0;
    EXPECT_DOUBLE_EQ(text.TextOrigin().X(), x);
    EXPECT_DOUBLE_EQ(text.TextOrigin().Y(), y);
    EXPECT_EQ(text.TextProperties().Justification(), c.justification);
}

using J = ModelData_TextProperties;
const SingleLineCase kSingleLineCases[] = {
    {"NoAlignmentIgnoresTheAlignmentPoint", std::nullopt, std::nullopt, false, J::BottomLeft},
    {"StoredLeftBaselineIgnoresTheAlignmentPoint", uint16_t(0), uint16_t(0), false, J::BottomLeft},
    {"CentreOnBaseline", uint16_t(1), std::nullopt, true, J::BottomCenter},
    {"MiddleCentre", uint16_t(1), uint16_t(2), true, J::MiddleCenter},
    {"CentreTop", uint16_t(1), uint16_t(3), true, J::TopCenter},
    {"RightWithoutVertical", uint16_t(2), std::nullopt, true, J::BottomRight},
    {"RightWithStoredBaseline", uint16_t(2), uint16_t(0), true, J::BottomRight},
    {"RightBottom", uint16_t(2), uint16_t(1), true, J::BottomRight},
    {"RightMiddle", uint16_t(2), uint16_t(2), true, J::MiddleRight},
    {"TopLeftWithoutHorizontal", std::nullopt, uint16_t(3), true, J::TopLeft},
    {"LeftTop", uint16_t(0), uint16_t(3), true, J::TopLeft},
    {"MiddleLeft", std::nullopt, uint16_t(2), true, J::MiddleLeft},
    // Aligned, middle and fitted texts start at the insertion point.
    {"AlignedKeepsTheInsertionPoint", uint16_t(3), std::nullopt, false, J::BottomLeft},
    {"AlignedTopKeepsTheInsertionPoint", uint16_t(3), uint16_t(3), false, J::TopLeft},
    {"MiddleKeepsTheInsertionPoint", uint16_t(4), std::nullopt, false, J::BottomLeft},
    {"FitKeepsTheInsertionPoint", uint16_t(5), std::nullopt, false, J::BottomLeft},
    {"NegativeVerticalIsBottom", uint16_t(1), uint16_t(0xFFFF), true, J::BottomCenter},
};

INSTANTIATE_TEST_SUITE_P(Cases, TextDimsSingleLine, testing::ValuesIn(kSingleLineCases),
                         [](const testing::TestParamInfo<SingleLineCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(TextDimsSingleLineText, RotationFontSizeAndFormatCodes)
{
    DWGSchema_Text source;
    source.value = Bytes("%%c10");
    source.height = 2.5;
    source.rotation = std::atan(1.0) * 2.0;

    const ModelData_DrawingText text = DWGGGeom_TextConverter::ConvertText(source, 2.0);
    EXPECT_EQ(Utf8(text.Text()), "\xC3\x98" "10");
    EXPECT_FLOAT_EQ(text.TextProperties().Rotation(), 90.0f);
    EXPECT_FLOAT_EQ(text.FontSize(), 5.0f);

    source.rotation.reset();
    EXPECT_FLOAT_EQ(DWGGGeom_TextConverter::ConvertText(source, 1.0).TextProperties().Rotation(), 0.0f);
}

// ---------------------------------------------------------------------------
// Dimension text

struct MeasurementCase
{
    double value;
    const char* text;
};

class TextDimsMeasurement : public testing::TestWithParam<MeasurementCase>
{
};

TEST_P(TextDimsMeasurement, SixSignificantDigitsWithADecimalComma)
{
    EXPECT_EQ(std::string(DWGGGeom_TextConverter::FormatMeasurement(GetParam().value).c_str()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextDimsMeasurement,
                         testing::Values(MeasurementCase{12.5, "12,5"}, MeasurementCase{1234567.0, "1,23457e+06"},
                                         MeasurementCase{100.0, "100"}, MeasurementCase{-3.25, "-3,25"},
                                         MeasurementCase{0.0001, "0,0001"}, MeasurementCase{0.00001, "1e-05"},
                                         MeasurementCase{2.0 / 3.0, "0,666667"}, MeasurementCase{0.0, "0"}));

// The number punctuation of a German locale: a decimal comma, and points
// between groups of three digits.
class GermanPunctuation : public std::numpunct<char>
{
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// A host that made such a locale its global C++ locale sees the same
// measurements.
TEST(TextDimsDimensionText, MeasurementsDoNotFollowTheHostsLocale)
{
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GermanPunctuation));
    EXPECT_EQ(std::string(DWGGGeom_TextConverter::FormatMeasurement(1234.5).c_str()), "1234,5");
    EXPECT_EQ(std::string(DWGGGeom_TextConverter::FormatMeasurement(1234567.0).c_str()), "1,23457e+06");
    std::locale::global(previous);
}

TEST(TextDimsDimensionText, WithoutBlockOrBlockTextTheTextIsEmpty)
{
    DWGSchema_DimensionLinear dimension;
    ModelData_DrawingText text = DWGGGeom_TextConverter::ConvertDimensionText(dimension, 12.5, 1.0);
    EXPECT_FALSE(text.IsNull());
    EXPECT_TRUE(text.Text().IsEmpty());
    EXPECT_EQ(text.TextOrigin(), ModelData_Point2d(0.0, 0.0));
    EXPECT_EQ(text.TextProperties(), ModelData_TextProperties());

    DWGSchema_BlockHeader block;
    DWGSchema_Line line;
    block.children.push_back(&line);
    dimension.block = &block;
    text = DWGGGeom_TextConverter::ConvertDimensionText(dimension, 12.5, 1.0);
    EXPECT_TRUE(text.Text().IsEmpty());
}

TEST(TextDimsDimensionText, ShowsTheMeasurementAtTheFirstBlockText)
{
    DWGSchema_BlockHeader block;
    DWGSchema_Line line;
    DWGSchema_MText first;
    first.insertionPoint = {5.0, 6.0, 0.0};
    first.xAxisDirection = {1.0, 0.0, 0.0};
    first.contents = Bytes("\\A1;<>");
    first.textHeight = 2.0;
    first.attachment = 5;
    DWGSchema_MText second;
    second.insertionPoint = {50.0, 60.0, 0.0};
    block.children = {&line, &first, &second};
    DWGSchema_DimensionLinear dimension;
    dimension.block = &block;

    const ModelData_DrawingText text = DWGGGeom_TextConverter::ConvertDimensionText(dimension, 12.5, 2.0);
    EXPECT_EQ(Utf8(text.Text()), "12,5");
    EXPECT_DOUBLE_EQ(text.TextOrigin().X(), 10.0);
    EXPECT_DOUBLE_EQ(text.TextOrigin().Y(), 12.0);
    EXPECT_FLOAT_EQ(text.FontSize(), 4.0f);
    EXPECT_EQ(text.TextProperties().Justification(), ModelData_TextProperties::MiddleCenter);
    EXPECT_EQ(text.NumberOfModifiers(), 0u);
}

TEST(TextDimsDimensionTolerances, EveryBlockTextInBlockOrder)
{
    DWGSchema_BlockHeader block;
    DWGSchema_MText first;
    first.contents = Bytes("\\A1;<>{\\H0.7x;\\S+0.10^-0.05;}");
    DWGSchema_Line line;
    DWGSchema_MText second;
    second.contents = Bytes("12\\H0.7x;%%p0.1");
    block.children = {&first, &line, &second};
    DWGSchema_DimensionLinear dimension;
    dimension.block = &block;

    ModelData_DrawingLinearDimension target(ModelData_Point2d(), ModelData_Point2d(), ModelData_Point2d(), 1.0,
                                            ModelData_DrawingLinearDimension::Horizontal);
    DWGGGeom_TextConverter::ParseDimensionMText(dimension, target);
    const auto tolerances = target.ToleranceAttributes();
    ASSERT_EQ(tolerances.size(), 2u);
    EXPECT_DOUBLE_EQ(tolerances[0].Lower(), -0.05);
    EXPECT_DOUBLE_EQ(tolerances[0].Upper(), 0.1);
    EXPECT_DOUBLE_EQ(tolerances[1].Lower(), -0.1);
    EXPECT_DOUBLE_EQ(tolerances[1].Upper(), 0.1);

    DWGSchema_DimensionLinear withoutBlock;
    DWGGGeom_TextConverter::ParseDimensionMText(withoutBlock, target);
    EXPECT_EQ(target.ToleranceAttributes().size(), 2u);
}

// ---------------------------------------------------------------------------
// Transform

ModelData_DrawingText SampleText()
{
    ModelData_DrawingText text;
    text.SetText(Base_UTF16String("ab"));
    text.SetTextOrigin(ModelData_Point2d(1.0, 2.0));
    ModelData_TextProperties properties;
    properties.SetRotation(10.0f);
    properties.SetFontSize(3.0f);
    text.SetTextProperties(properties);
    return text;
}

TEST(TextDimsTransformText, IdentityChangesNothing)
{
    ModelData_DrawingText text = SampleText();
    DWGGGeom_TextConverter::TransformText(text, Transform2d());
    EXPECT_EQ(text.TextOrigin(), ModelData_Point2d(1.0, 2.0));
    EXPECT_FLOAT_EQ(text.TextProperties().Rotation(), 10.0f);
    EXPECT_FLOAT_EQ(text.FontSize(), 3.0f);
}

TEST(TextDimsTransformText, RotationAddsItsAngleAndScaleYScalesTheFont)
{
    ModelData_DrawingText text = SampleText();
    // Turn by 90 degrees, stretch y by 2, move by (5, 0).
    DWGGGeom_TextConverter::TransformText(text, Transform2d(0.0, -2.0, 1.0, 0.0, 5.0, 0.0));
    EXPECT_DOUBLE_EQ(text.TextOrigin().X(), 1.0);
    EXPECT_DOUBLE_EQ(text.TextOrigin().Y(), 1.0);
    EXPECT_FLOAT_EQ(text.TextProperties().Rotation(), 100.0f);
    EXPECT_FLOAT_EQ(text.FontSize(), 6.0f);
}

TEST(TextDimsTransformText, ChangesTheTextItselfNotACopy)
{
    ModelData_DrawingText text = SampleText();
    ModelData_DrawingText sameText = text;
    DWGGGeom_TextConverter::TransformText(sameText, Transform2d(2.0, 0.0, 0.0, 2.0, 5.0, 0.0));
    EXPECT_DOUBLE_EQ(text.TextOrigin().X(), 7.0);
    EXPECT_DOUBLE_EQ(text.TextOrigin().Y(), 4.0);
    EXPECT_FLOAT_EQ(text.FontSize(), 6.0f);
}

// ---------------------------------------------------------------------------
// Frame

TEST(TextDimsTextFrame, EmptyBoxGivesFourEmptyCurves)
{
    ModelData_DrawingText text;
    const ModelData_DrawingCurveSet frame = DWGGGeom_TextConverter::MakeTextFrame(text);
    ASSERT_EQ(frame.NumberOfCurves(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(frame.Curve(i).IsNull()) << i;
    }
}

TEST(TextDimsTextFrame, EdgesRunAroundTheTurnedBox)
{
    // "ab" at font size 2 is 2 wide and 2 high from its bottom-left origin.
    ModelData_DrawingText text;
    text.SetText(Base_UTF16String("ab"));
    text.SetTextOrigin(ModelData_Point2d(10.0, 0.0));
    ModelData_TextProperties properties;
    properties.SetFontSize(2.0f);
    properties.SetRotation(90.0f);
    properties.SetJustification(ModelData_TextProperties::BottomLeft);
    text.SetTextProperties(properties);

    const ModelData_DrawingCurveSet frame = DWGGGeom_TextConverter::MakeTextFrame(text);
    ASSERT_EQ(frame.NumberOfCurves(), 4u);
    const gp_Pnt2d corners[4] = {{10.0, 0.0}, {8.0, 0.0}, {8.0, 2.0}, {10.0, 2.0}};
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_FALSE(frame.Curve(i).IsNull()) << i;
        EXPECT_FALSE(ModelData_TrimmedCurve2d::Cast(frame.Curve(i)).IsNull()) << i;
        EXPECT_LT(StartOf(frame.Curve(i)).Distance(corners[i]), 1e-9) << i;
        EXPECT_LT(EndOf(frame.Curve(i)).Distance(corners[(i + 1) % 4]), 1e-9) << i;
    }
}

TEST(TextDimsTextFrame, NonFiniteOriginGivesEmptyEdges)
{
    ModelData_DrawingText text = SampleText();
    text.SetTextOrigin(ModelData_Point2d(std::numeric_limits<double>::quiet_NaN(), 0.0));
    const ModelData_DrawingCurveSet frame = DWGGGeom_TextConverter::MakeTextFrame(text);
    ASSERT_EQ(frame.NumberOfCurves(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(frame.Curve(i).IsNull()) << i;
    }
}

} // namespace
