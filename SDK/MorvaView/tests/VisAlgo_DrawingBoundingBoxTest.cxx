/*
 * Checks the estimated text boxes first, then the boxes of texts, hatches and linear dimensions
 * that build on them. Expected numbers follow from the rules of half a font size per character and
 * 5/3 of it between lines, so changing either constant means reworking them. ExpectBox compares
 * the corners and Font supplies the font for the direct measurements.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <GCE2d_MakeArcOfCircle.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <gp_Ax2d.hxx>

#include "ModelData_DrawingHatch.hxx"
#include "ModelData_DrawingLinearDimension.hxx"
#include "ModelData_DrawingText.hxx"
#include "VisAlgo_DrawingBoundingBox.hxx"
#include "VisAlgo_TextUtils.hxx"

namespace morva {
namespace {

// The fatal check leaves only this helper, so the calling test goes on with its next box. The
// corners are not compared when the box is empty. The what text names the case, since a failure is
// reported at a line in here.
void ExpectBox(const ModelData_Box2d& box, double xMin, double yMin, double xMax, double yMax, const char* what)
{
    ASSERT_FALSE(box.IsEmpty()) << what;
    EXPECT_NEAR(box.MinCorner().X(), xMin, 1e-9) << what;
    EXPECT_NEAR(box.MinCorner().Y(), yMin, 1e-9) << what;
    EXPECT_NEAR(box.MaxCorner().X(), xMax, 1e-9) << what;
    EXPECT_NEAR(box.MaxCorner().Y(), yMax, 1e-9) << what;
}

// Same name, aspect and strictness as ComputePlacedCorners uses, though only the size enters the
// estimate.
Font_FontProperties Font(double size)
{
    return Font_FontProperties(size, Font_FontProperties::DefaultFontName(), 0, 2);
}

TEST(VisAlgo_TextUtilsTest, BoxFollowsTheJustificationPoint)
{
    // "abcd" at size 2: 4 wide, 2 high.
    struct Case
    {
        ModelData_TextProperties::JustificationType justification;
        double xMin, yMin;
    };
    // Only the lower left corner is listed, because the upper right one is always 4 and 2 further.
    // The last two rows lie outside 0..8 and must match TopLeft.
    const Case cases[] = {
        {ModelData_TextProperties::TopLeft, 0, -2},     {ModelData_TextProperties::TopCenter, -2, -2},
        {ModelData_TextProperties::TopRight, -4, -2},   {ModelData_TextProperties::MiddleLeft, 0, -1},
        {ModelData_TextProperties::MiddleCenter, -2, -1}, {ModelData_TextProperties::MiddleRight, -4, -1},
        {ModelData_TextProperties::BottomLeft, 0, 0},   {ModelData_TextProperties::BottomCenter, -2, 0},
        {ModelData_TextProperties::BottomRight, -4, 0},
        {static_cast<ModelData_TextProperties::JustificationType>(12), 0, -2},
        {static_cast<ModelData_TextProperties::JustificationType>(-1), 0, -2},
    };
    for (const Case& c : cases) {
        const ModelData_Box2d box = VisAlgo_TextUtils::ComputeBox(Base_UTF16String("abcd"), Font(2.0), c.justification);
        ExpectBox(box, c.xMin, c.yMin, c.xMin + 4, c.yMin + 2, std::to_string(c.justification).c_str());
    }
}

TEST(VisAlgo_TextUtilsTest, LinesAndCodePoints)
{
    // Two lines at size 3: the widest has 5 code points; 3 + 5/3 * 3 = 8 high.
    ExpectBox(VisAlgo_TextUtils::ComputeBox(Base_UTF16String("ab\nhello"), Font(3.0),
                                            ModelData_TextProperties::BottomLeft),
              0, 0, 7.5, 8, "two lines");
    // A character outside the basic plane (two UTF-16 units) counts once.
    ExpectBox(VisAlgo_TextUtils::ComputeBox(Base_UTF16String(u"a\U0001F600"), Font(2.0),
                                            ModelData_TextProperties::BottomLeft),
              0, 0, 2, 2, "surrogate pair");
    // A trailing line feed adds an empty last line.
    ExpectBox(VisAlgo_TextUtils::ComputeBox(Base_UTF16String("ab\n"), Font(3.0), ModelData_TextProperties::BottomLeft),
              0, 0, 3, 8, "empty last line");
    // No text and no size are different results: an empty text gives an empty box, while the NaN
    // size below gives a box that is a single point at the origin and is not empty.
    EXPECT_TRUE(VisAlgo_TextUtils::ComputeBox(Base_UTF16String(), Font(3.0), ModelData_TextProperties::TopLeft)
                    .IsEmpty());
    ExpectBox(VisAlgo_TextUtils::ComputeBox(Base_UTF16String("ab"), Font(std::nan("")),
                                            ModelData_TextProperties::TopLeft),
              0, 0, 0, 0, "NaN size");
}

TEST(VisAlgo_DrawingBoundingBoxTest, TextIsTurnedAboutItsOriginAndPlacedThere)
{
    ModelData_DrawingText text;
    text.SetText(Base_UTF16String("abcd"));
    text.SetTextOrigin(ModelData_Point2d(10, 20));
    ModelData_TextProperties properties;
    properties.SetFontSize(2.0f);
    properties.SetJustification(ModelData_TextProperties::BottomLeft);
    text.SetTextProperties(properties);
    // With a bottom left justification the 4 x 2 box starts at the origin of the text, (10, 20).
    ExpectBox(VisAlgo_DrawingBoundingBox::Compute(text), 10, 20, 14, 22, "unrotated");

    properties.SetRotation(90.0f); // x along +y: the text rises from the origin, its height goes to -x
    text.SetTextProperties(properties);
    // The quarter turn sends the box [0, 4] x [0, 2] to [-2, 0] x [0, 4]; adding (10, 20) gives
    // [8, 10] x [20, 24].
    ExpectBox(VisAlgo_DrawingBoundingBox::Compute(text), 8, 20, 10, 24, "quarter turn");

    EXPECT_TRUE(VisAlgo_DrawingBoundingBox::Compute(ModelData_DrawingText(nullptr)).IsEmpty());
    // Not null, but without any characters, so it is the empty measured box that ends the
    // computation here.
    EXPECT_TRUE(VisAlgo_DrawingBoundingBox::Compute(ModelData_DrawingText()).IsEmpty());
    // The measured box is not empty in this case, but every placed corner has a NaN x. The result
    // stays empty only if adding such a point changes nothing.
    text.SetTextOrigin(ModelData_Point2d(std::nan(""), 0));
    EXPECT_TRUE(VisAlgo_DrawingBoundingBox::Compute(text).IsEmpty());
}

TEST(VisAlgo_DrawingBoundingBoxTest, HatchBoxHoldsItsCurvesTightly)
{
    ModelData_DrawingPiecewiseContour outer;
    // The upper half of the unit circle, then its diameter back: the box is
    // [-1, 1] x [0, 1], not the box of the whole circle.
    ASSERT_TRUE(outer.AddCurve(
        ModelData_Curve2d(GCE2d_MakeArcOfCircle(gp_Pnt2d(1, 0), gp_Pnt2d(0, 1), gp_Pnt2d(-1, 0)).Value())));
    // Starts at (-1, 0), where the arc ends, and closes the contour at (1, 0).
    ASSERT_TRUE(outer.AddCurve(ModelData_Curve2d(GCE2d_MakeSegment(gp_Pnt2d(-1, 0), gp_Pnt2d(1, 0)).Value())));
    ModelData_DrawingPiecewiseContour inner;
    // Reaches x = 3, well outside the outer contour, so that its effect on the box can be seen.
    ASSERT_TRUE(inner.AddCurve(ModelData_Curve2d(GCE2d_MakeSegment(gp_Pnt2d(0, 0.2), gp_Pnt2d(3, 0.2)).Value())));
    ModelData_DrawingHatch hatch;
    hatch.AddContour(outer, ModelData_DrawingHatch::Outer);
    ExpectBox(VisAlgo_DrawingBoundingBox::Compute(hatch), -1, 0, 1, 1, "one contour");
    hatch.AddContour(inner, ModelData_DrawingHatch::Inner);
    // The maximum x grows from 1 to 3: inner contours count like outer ones and are not clipped to
    // them.
    ExpectBox(VisAlgo_DrawingBoundingBox::Compute(hatch), -1, 0, 3, 1, "two contours");

    EXPECT_TRUE(VisAlgo_DrawingBoundingBox::Compute(ModelData_DrawingHatch()).IsEmpty());
    // The hatch overload makes no null test of its own; it relies on a null hatch reporting 0
    // contours, so that the loop does not run.
    EXPECT_TRUE(VisAlgo_DrawingBoundingBox::Compute(ModelData_DrawingHatch(nullptr)).IsEmpty());
}

TEST(VisAlgo_DrawingBoundingBoxTest, UnboundedAndEmptyCurvesAddNothing)
{
    ModelData_DrawingPiecewiseContour contour;
    ASSERT_TRUE(contour.AddCurve(ModelData_Curve2d(GCE2d_MakeSegment(gp_Pnt2d(0, 0), gp_Pnt2d(1, 1)).Value())));
    // A B-spline or trimmed curve cannot be unbounded, so reach the list directly.
    contour.ChangeCurves().push_back(ModelData_Curve2d(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0))));
    // A null curve has to be skipped before its parameters are read.
    contour.ChangeCurves().push_back(ModelData_Curve2d());
    ModelData_DrawingHatch hatch;
    hatch.AddContour(contour, ModelData_DrawingHatch::Outer);
    // Curves that are left out must not discard what was gathered before them, so the box of the
    // segment remains.
    ExpectBox(VisAlgo_DrawingBoundingBox::Compute(hatch), 0, 0, 1, 1, "segment only");
}

TEST(VisAlgo_DrawingBoundingBoxTest, LinearDimensionHoldsItsPointsAndText)
{
    ModelData_DrawingLinearDimension dimension(ModelData_Point2d(0, 0), ModelData_Point2d(10, 0),
                                               ModelData_Point2d(5, 3), 10.0,
                                               ModelData_DrawingLinearDimension::Horizontal);
    // The reference points give x from 0 to 10 and the dimension line point gives the top at 3. No
    // text has been set yet.
    ExpectBox(VisAlgo_DrawingBoundingBox::Compute(dimension), 0, 0, 10, 3, "points only");
    ModelData_DrawingText text;
    text.SetText(Base_UTF16String("10"));
    text.SetTextOrigin(ModelData_Point2d(5, 3));
    ModelData_TextProperties properties;
    properties.SetFontSize(4.0f);
    properties.SetJustification(ModelData_TextProperties::BottomCenter);
    text.SetTextProperties(properties);
    dimension.SetText(text);
    // "10" at size 4 is 2 * 0.5 * 4 = 4 wide and 4 high. Centred above (5, 3) it covers [3, 7] x
    // [3, 7], so only the top moves, from 3 to 7.
    ExpectBox(VisAlgo_DrawingBoundingBox::Compute(dimension), 0, 0, 10, 7, "with its text");
    // A null dimension must return before its points are added, since even one point would make
    // the box not empty.
    EXPECT_TRUE(VisAlgo_DrawingBoundingBox::Compute(ModelData_DrawingLinearDimension(nullptr)).IsEmpty());
}

} // namespace
} // namespace morva
