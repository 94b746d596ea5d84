// Dimensions as drawing dimensions: defining points, measurements, text
// placement, arrowhead placement, tolerances and arrowheads of each kind.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <ModelData_DrawingDimension.hxx>

#include "DWGModelG_DimensionConverter.hxx"
#include "DWGSchema_ArcDimension.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_DimensionAligned.hxx"
#include "DWGSchema_DimensionAngular2Line.hxx"
#include "DWGSchema_DimensionDiameter.hxx"
#include "DWGSchema_DimensionLinear.hxx"
#include "DWGSchema_DimensionRadius.hxx"
#include "DWGSchema_Insert.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_MText.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

constexpr double kPi = 3.14159265358979323846;

void ExpectPoint(const ModelData_Point2d& actual, double x, double y, const char* what = "")
{
    EXPECT_NEAR(actual.X(), x, 1e-9) << what;
    EXPECT_NEAR(actual.Y(), y, 1e-9) << what;
}

void SetLine(DWGSchema_Line& line, double x0, double y0, double x1, double y1)
{
    line.startPoint = {x0, y0, 0.0};
    line.endPoint = {x1, y1, 0.0};
}

//! A dimension block: a text at (5, 6) with the given contents, two
//! arrowhead inserts of "_ArchTick", and lines added by the test.
struct DimensionBlock
{
    DWGSchema_BlockHeader block;
    DWGSchema_BlockHeader archTick;
    DWGSchema_Insert firstArrow;
    DWGSchema_Insert secondArrow;
    DWGSchema_MText text;
    DWGSchema_Line lines[3];

    explicit DimensionBlock(const char* contents = "<>")
    {
        archTick.name = "_ArchTick";
        firstArrow.blockHeader = &archTick;
        secondArrow.blockHeader = &archTick;
        text.insertionPoint = {5.0, 6.0, 0.0};
        text.xAxisDirection = {1.0, 0.0, 0.0};
        text.textHeight = 2.5;
        text.attachment = 5;
        text.contents = contents;
        block.children = {&text, &firstArrow, &secondArrow};
    }
};

void FlipArrows(DWGSchema_Dimension& dimension, bool first, bool second)
{
    dimension.flipFirstArrow = first;
    dimension.flipSecondArrow = second;
}

// ---------------------------------------------------------------------------
// Linear and aligned

void SetLinearPoints(DWGSchema_DimensionLinear& d, double x0, double y0, double x1, double y1)
{
    d.firstExtensionLinePoint = {x0, y0, 0.0};
    d.secondExtensionLinePoint = {x1, y1, 0.0};
    d.dimensionLinePoint = {x1, y1 + 5.0, 0.0};
}

TEST(TextDimsLinearDimension, RotationTypeFromTheDimensionRotation)
{
    using L = ModelData_DrawingLinearDimension;
    const std::pair<double, L::RotationType> cases[] = {
        {0.0, L::Horizontal},         {1e-17, L::Horizontal},          {1e-15, L::Rotated},
        {kPi / 2.0, L::Vertical},     {kPi / 2.0 + 1e-8, L::Vertical}, {kPi / 2.0 + 1e-6, L::Rotated},
        {3.0 * kPi / 2.0, L::Vertical}, {0.3, L::Rotated},             {kPi, L::Rotated},
    };
    for (const auto& [rotation, type] : cases) {
        DWGSchema_DimensionLinear d;
        d.dimensionRotation = rotation;
        EXPECT_EQ(ConvertLinearDimension(d, 1.0).Rotation(), type) << rotation;
    }
}

TEST(TextDimsLinearDimension, MeasuredAlongTheRotationWhenAskedFor)
{
    const struct
    {
        double rotation;
        double measurement;
    } cases[] = {{0.0, 6.0}, {kPi / 2.0, 16.0}, {0.3, std::abs(3.0 * std::cos(0.3) + 8.0 * std::sin(0.3)) * 2.0}};
    for (const auto& c : cases) {
        DWGSchema_DimensionLinear d;
        SetLinearPoints(d, 1.0, 1.0, 4.0, 9.0);
        d.dimensionRotation = c.rotation;
        d.actualMeasurement = -1.0;
        EXPECT_NEAR(ConvertLinearDimension(d, 2.0).MeasurementValue(), c.measurement, 1e-12) << c.rotation;
    }
}

TEST(TextDimsLinearDimension, PointsAreScaledAndAStoredMeasurementIsKept)
{
    DWGSchema_DimensionLinear d;
    SetLinearPoints(d, 1.0, 1.0, 4.0, 9.0);
    d.actualMeasurement = 7.0;
    const ModelData_DrawingLinearDimension result = ConvertLinearDimension(d, 2.0);
    ExpectPoint(result.FirstReferencePoint(), 2.0, 2.0);
    ExpectPoint(result.SecondReferencePoint(), 8.0, 18.0);
    ExpectPoint(result.DimensionLinePoint(), 8.0, 28.0);
    EXPECT_DOUBLE_EQ(result.MeasurementValue(), 7.0);
}

TEST(TextDimsAlignedDimension, MeasuresTheDistanceWhenAskedFor)
{
    DWGSchema_DimensionAligned d;
    d.secondExtensionLinePoint = {3.0, 4.0, 0.0};
    d.actualMeasurement = -1.0;
    EXPECT_DOUBLE_EQ(ConvertAlignedDimension(d, 1.0).MeasurementValue(), 5.0);
    EXPECT_DOUBLE_EQ(ConvertAlignedDimension(d, 2.0).MeasurementValue(), 10.0);
    EXPECT_EQ(ConvertAlignedDimension(d, 1.0).Rotation(), ModelData_DrawingLinearDimension::Rotated);
    d.actualMeasurement = 12.5;
    EXPECT_DOUBLE_EQ(ConvertAlignedDimension(d, 2.0).MeasurementValue(), 12.5);
}

TEST(TextDimsLinearDimension, TextMovesByTheCloneInsertionPointButAnAlignedOneDoesNot)
{
    DimensionBlock block;
    DWGSchema_DimensionLinear linear;
    linear.block = &block.block;
    linear.actualMeasurement = 12.5;
    linear.cloneInsertionPoint = {1.0, 2.0};
    const ModelData_DrawingText text = ConvertLinearDimension(linear, 2.0).Text();
    EXPECT_EQ(text.Text().ToUTF8().Std(), "12,5");
    ExpectPoint(text.TextOrigin(), 12.0, 16.0);

    DWGSchema_DimensionAligned aligned;
    aligned.block = &block.block;
    aligned.cloneInsertionPoint = {1.0, 2.0};
    ExpectPoint(ConvertAlignedDimension(aligned, 2.0).Text().TextOrigin(), 10.0, 12.0);
}

TEST(TextDimsLinearDimension, TolerancesAndArrowheadsOfTheBlock)
{
    DimensionBlock block("\\S+0.1^-0.2;");
    DWGSchema_DimensionLinear d;
    d.block = &block.block;
    const ModelData_DrawingLinearDimension result = ConvertLinearDimension(d, 1.0);
    const auto tolerances = result.ToleranceAttributes();
    ASSERT_EQ(tolerances.size(), 1u);
    EXPECT_DOUBLE_EQ(tolerances[0].Lower(), -0.2);
    EXPECT_DOUBLE_EQ(tolerances[0].Upper(), 0.1);
    EXPECT_EQ(result.FirstArrowType(), ModelData_DAT_ArchitecturalTick);
    EXPECT_EQ(result.SecondArrowType(), ModelData_DAT_ArchitecturalTick);

    // Without a block: an empty text, no tolerances, no arrowheads.
    DWGSchema_DimensionLinear bare;
    const ModelData_DrawingLinearDimension plain = ConvertLinearDimension(bare, 1.0);
    EXPECT_TRUE(plain.Text().Text().IsEmpty());
    EXPECT_TRUE(plain.ToleranceAttributes().empty());
    EXPECT_EQ(plain.FirstArrowType(), ModelData_DAT_None);
    EXPECT_EQ(plain.SecondArrowType(), ModelData_DAT_None);
}

// ---------------------------------------------------------------------------
// Arrowhead placement of every kind

struct PlacementCase
{
    bool first;
    bool second;
    ModelData_DrawingDimension::ArrowheadPlacementType linear, aligned, angular, diametric, radial, arc;
};

TEST(TextDimsDimensionPlacement, ByTheFlippedArrows)
{
    using P = ModelData_DrawingDimension;
    const PlacementCase cases[] = {
        {false, false, P::Inside, P::Inside, P::Inside, P::Inside, P::Outside, P::Inside},
        {false, true, P::Inside, P::Inside, P::Inside, P::Outside, P::Inside, P::Outside},
        {true, false, P::Inside, P::Inside, P::Inside, P::Outside, P::Inside, P::Outside},
        {true, true, P::Outside, P::Outside, P::Outside, P::Outside, P::Inside, P::Outside},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "flips " << c.first << c.second);
        DimensionBlock block;
        SetLine(block.lines[0], 0, 0, 10, 0);
        block.block.children.insert(block.block.children.begin(), &block.lines[0]);

        DWGSchema_DimensionLinear linear;
        FlipArrows(linear, c.first, c.second);
        EXPECT_EQ(ConvertLinearDimension(linear, 1.0).ArrowheadPlacement(), c.linear);

        DWGSchema_DimensionAligned aligned;
        FlipArrows(aligned, c.first, c.second);
        EXPECT_EQ(ConvertAlignedDimension(aligned, 1.0).ArrowheadPlacement(), c.aligned);

        DWGSchema_DimensionAngular2Line angular;
        angular.firstLineEnd = {10, 0, 0};
        angular.secondLineEnd = {0, 10, 0};
        angular.arcPoint = {5, 5};
        FlipArrows(angular, c.first, c.second);
        const ModelData_DrawingAngularDimension angularResult = ConvertAngularDimension(angular, 1.0);
        ASSERT_FALSE(angularResult.IsNull());
        EXPECT_EQ(angularResult.ArrowheadPlacement(), c.angular);

        DWGSchema_DimensionDiameter diameter;
        FlipArrows(diameter, c.first, c.second);
        EXPECT_EQ(ConvertDiametricDimension(diameter, {&block.lines[0]}, {&block.text}, 1.0).ArrowheadPlacement(),
                  c.diametric);

        DWGSchema_DimensionRadius radius;
        radius.block = &block.block;
        FlipArrows(radius, c.first, c.second);
        EXPECT_EQ(ConvertRadialDimension(radius, 1.0).ArrowheadPlacement(), c.radial);

        DWGSchema_ArcDimension arc;
        FlipArrows(arc, c.first, c.second);
        EXPECT_EQ(ConvertArcLengthDimension(arc, 1.0).ArrowheadPlacement(), c.arc);
    }
}

// ---------------------------------------------------------------------------
// Angular

TEST(TextDimsAngularDimension, ParallelLinesGiveNoDimension)
{
    DWGSchema_DimensionAngular2Line d;
    d.firstLineEnd = {10, 0, 0};
    d.secondLineStart = {0, 5, 0};
    d.secondLineEnd = {10, 5, 0};
    d.arcPoint = {5, 2};
    EXPECT_TRUE(ConvertAngularDimension(d, 1.0).IsNull());

    DWGSchema_DimensionAngular2Line notFinite;
    notFinite.firstLineEnd = {std::numeric_limits<double>::quiet_NaN(), 0, 0};
    notFinite.secondLineEnd = {0, 10, 0};
    EXPECT_TRUE(ConvertAngularDimension(notFinite, 1.0).IsNull());
}

TEST(TextDimsAngularDimension, ArcEndsOnTheTwoLinesAndMeasuresTheAngle)
{
    DimensionBlock block;
    DWGSchema_DimensionAngular2Line d;
    d.block = &block.block;
    d.firstLineStart = {0, 0, 0};
    d.firstLineEnd = {10, 0, 0};
    d.secondLineStart = {0, 0, 0};
    d.secondLineEnd = {0, 10, 0};
    d.arcPoint = {3, 4};
    d.actualMeasurement = -1.0;
    d.cloneInsertionPoint = {1.0, 0.0};

    const ModelData_DrawingAngularDimension result = ConvertAngularDimension(d, 2.0);
    ASSERT_FALSE(result.IsNull());
    ExpectPoint(result.Center(), 0, 0, "centre");
    // The arc of radius 10 ends on the second line, then on the first.
    ExpectPoint(result.FirstPoint(), 0, 10, "first");
    ExpectPoint(result.SecondPoint(), 10, 0, "second");
    ExpectPoint(result.ArcPoint(), 6, 8, "arc point");
    EXPECT_NEAR(result.Angle(), kPi / 2.0, 1e-12);
    EXPECT_EQ(result.Text().Text().ToUTF8().Std(), "90");
    ExpectPoint(result.Text().TextOrigin(), 12.0, 12.0, "text");
}

TEST(TextDimsAngularDimension, StoredAngleIsShownInDegrees)
{
    DimensionBlock block;
    DWGSchema_DimensionAngular2Line d;
    d.block = &block.block;
    d.firstLineEnd = {10, 0, 0};
    d.secondLineEnd = {10, 10, 0};
    d.arcPoint = {5, 1};
    d.actualMeasurement = kPi / 2.0;
    const ModelData_DrawingAngularDimension result = ConvertAngularDimension(d, 1.0);
    EXPECT_DOUBLE_EQ(result.Angle(), kPi / 2.0);
    EXPECT_EQ(result.Text().Text().ToUTF8().Std(), "90");
}

TEST(TextDimsAngularDimension, ArcMissingALineEndsAtTheOrigin)
{
    // Line x meets the circle of radius 1 about (5, 0) twice; line y runs
    // far from it.
    const ModelData_Circle2d circle(
        ModelData_Axis2Placement2d(ModelData_Point2d(5, 0), ModelData_Direction2d::XDir(), true), 1.0);
    const ModelData_Line2d x(ModelData_Point2d(0, 0), ModelData_Direction2d(1, 0));
    const ModelData_Line2d farAway(ModelData_Point2d(0, 50), ModelData_Direction2d(1, 0));
    const gp_Pnt2d end = MakeDimensionArc(circle, x, farAway, gp_Pnt2d(5, 1));
    EXPECT_EQ(end.X(), 0.0);
    EXPECT_EQ(end.Y(), 0.0);
    const gp_Pnt2d missed = MakeDimensionArc(circle, farAway, x, gp_Pnt2d(5, 1));
    EXPECT_EQ(missed.X(), 0.0);
    EXPECT_EQ(missed.Y(), 0.0);
}

TEST(TextDimsAngularDimension, AnArcPointOnLineXMakesNoArc)
{
    // Line x meets the circle of radius 1 about (5, 0) at (4, 0) and (6, 0);
    // an arc point where it meets it, or elsewhere on it, leaves no circle
    // through the three points.
    const ModelData_Circle2d circle(
        ModelData_Axis2Placement2d(ModelData_Point2d(5, 0), ModelData_Direction2d::XDir(), true), 1.0);
    const ModelData_Line2d x(ModelData_Point2d(0, 0), ModelData_Direction2d(1, 0));
    const ModelData_Line2d y(ModelData_Point2d(5, -5), ModelData_Direction2d(0, 1));
    for (const double arcX : {4.0, 6.0, 5.0, 9.0}) {
        const gp_Pnt2d end = MakeDimensionArc(circle, x, y, gp_Pnt2d(arcX, 0));
        EXPECT_EQ(end.X(), 0.0) << arcX;
        EXPECT_EQ(end.Y(), 0.0) << arcX;
    }
    // Off line x, the arc meets line y where the circle does.
    const gp_Pnt2d end = MakeDimensionArc(circle, x, y, gp_Pnt2d(5, 1));
    EXPECT_NEAR(end.X(), 5.0, 1e-9);
    EXPECT_NEAR(end.Y(), 1.0, 1e-9);
}

TEST(TextDimsAngularDimension, AnArcOfACircleWithinTheToleranceIsNone)
{
    // The lines of a damaged dimension meet near the origin, and its arc
    // point lies 1e-134 from there: intersecting line x with that circle
    // ran for minutes. It makes no arc, and nor does a circle of radius
    // 1e-7.
    const ModelData_Line2d x(ModelData_Point2d(8.839434591084813e-306, 3.933726960577244e-270),
                             ModelData_Direction2d(0, 1));
    const ModelData_Line2d y(ModelData_Point2d(0, 0), ModelData_Direction2d(1, 0));
    for (const double radius : {1.3867040599306666e-134, 1e-7}) {
        const ModelData_Circle2d circle(
            ModelData_Axis2Placement2d(ModelData_Point2d(0, 0), ModelData_Direction2d::XDir(), true), radius);
        const gp_Pnt2d end = MakeDimensionArc(circle, x, y, gp_Pnt2d(3.498498392681996e-164, radius));
        EXPECT_EQ(end.X(), 0.0) << radius;
        EXPECT_EQ(end.Y(), 0.0) << radius;
    }
}

TEST(TextDimsAngleAroundCenter, InZeroToTwoPi)
{
    EXPECT_DOUBLE_EQ(AngleAroundCenter(gp_XY(2, 1), gp_XY(1, 1)), 0.0);
    EXPECT_DOUBLE_EQ(AngleAroundCenter(gp_XY(1, 2), gp_XY(1, 1)), kPi / 2.0);
    EXPECT_DOUBLE_EQ(AngleAroundCenter(gp_XY(1, 0), gp_XY(1, 1)), 3.0 * kPi / 2.0);
    EXPECT_DOUBLE_EQ(AngleAroundCenter(gp_XY(1, 1), gp_XY(1, 1)), 0.0);
}

// ---------------------------------------------------------------------------
// Radial and diametric

TEST(TextDimsRadialDimension, WithoutBlockEntitiesThereIsNoDimension)
{
    DWGSchema_DimensionRadius d;
    EXPECT_TRUE(ConvertRadialDimension(d, 1.0).IsNull());
    DWGSchema_BlockHeader empty;
    d.block = &empty;
    EXPECT_TRUE(ConvertRadialDimension(d, 1.0).IsNull());
}

TEST(TextDimsRadialDimension, ThirdPointFromTheBlockLines)
{
    DWGSchema_DimensionRadius d;
    d.centerPoint = {0, 0, 0};
    d.circlePoint = {10, 0, 0};
    d.cloneInsertionPoint = {1, 1};
    d.actualMeasurement = -1.0;
    DimensionBlock block;
    d.block = &block.block;
    DWGSchema_Line& first = block.lines[0];
    DWGSchema_Line& second = block.lines[1];

    // A horizontal first line and a second line: the second line's start.
    SetLine(first, 20, 5, 30, 5);
    SetLine(second, 25, 7, 0, 0);
    block.block.children = {&first, &second, &block.text};
    ModelData_DrawingRadialDimension result = ConvertRadialDimension(d, 2.0);
    ASSERT_FALSE(result.IsNull());
    ExpectPoint(result.FirstPoint(), 0, 0);
    ExpectPoint(result.SecondPoint(), 20, 0);
    ExpectPoint(result.ThirdPoint(), 52, 16);
    EXPECT_TRUE(result.AlignTextHorizontally());
    EXPECT_TRUE(result.StartsFromCenter());
    EXPECT_DOUBLE_EQ(result.MeasurementValue(), 20.0);
    // The text moves by the clone insertion point.
    ExpectPoint(result.Text().TextOrigin(), 12, 14, "text");

    // A sloped first line: its own start.
    SetLine(first, 20, 5, 30, 9);
    result = ConvertRadialDimension(d, 1.0);
    ExpectPoint(result.ThirdPoint(), 21, 6);
    EXPECT_FALSE(result.AlignTextHorizontally());

    // First entity no line, two entities: the point on the circle.
    block.block.children = {&block.text, &first};
    result = ConvertRadialDimension(d, 1.0);
    ExpectPoint(result.ThirdPoint(), 11, 1);
    EXPECT_FALSE(result.AlignTextHorizontally());
    EXPECT_FALSE(result.StartsFromCenter());

    // First entity no line, a horizontal third one: its start.
    SetLine(second, 40, 3, 50, 3);
    block.block.children = {&block.text, &block.firstArrow, &second};
    result = ConvertRadialDimension(d, 1.0);
    ExpectPoint(result.ThirdPoint(), 41, 4);
    EXPECT_TRUE(result.AlignTextHorizontally());
}

TEST(TextDimsDiametricDimension, ThirdPointAndCentreFromTheLines)
{
    DWGSchema_DimensionDiameter d;
    d.firstChordPoint = {-5, 0, 0};
    d.secondChordPoint = {5, 0, 0};
    d.actualMeasurement = -1.0;
    DWGSchema_Line first;
    DWGSchema_Line second;
    SetLine(first, 0, 0, 8, 0);
    SetLine(second, 9, 1, 12, 4);

    ModelData_DrawingDiametricDimension result = ConvertDiametricDimension(d, {&first, &second}, {}, 2.0);
    ASSERT_FALSE(result.IsNull());
    ExpectPoint(result.FirstPoint(), -10, 0);
    ExpectPoint(result.SecondPoint(), 10, 0);
    ExpectPoint(result.ThirdPoint(), 18, 2);
    EXPECT_DOUBLE_EQ(result.MeasurementValue(), 20.0);
    EXPECT_TRUE(result.AlignTextHorizontally());
    EXPECT_TRUE(result.StartsFromCenter());

    // A sloped first line: its end; it does not start at the centre.
    SetLine(first, 1, 1, 8, 3);
    result = ConvertDiametricDimension(d, {&first, &second}, {}, 1.0);
    ExpectPoint(result.ThirdPoint(), 8, 3);
    EXPECT_FALSE(result.AlignTextHorizontally());
    EXPECT_FALSE(result.StartsFromCenter());

    // A horizontal single line: its end.
    SetLine(first, 1, 1, 8, 1);
    result = ConvertDiametricDimension(d, {&first}, {}, 1.0);
    ExpectPoint(result.ThirdPoint(), 8, 1);

    // No line: no dimension.
    EXPECT_TRUE(ConvertDiametricDimension(d, {}, {}, 1.0).IsNull());
    EXPECT_TRUE(ConvertDiametricDimension(d, {nullptr}, {}, 1.0).IsNull());
}

// ---------------------------------------------------------------------------
// Arc length

void SetArc(DWGSchema_ArcDimension& d)
{
    // A quarter arc of radius 10 about (0, 0) from 0 to 90 degrees.
    d.arcCenter = {0, 0, 0};
    d.firstLeaderPoint = {10, 0, 0};
    d.secondLeaderPoint = {0, 10, 0};
    d.startAngle = 0.0;
    d.endAngle = kPi / 2.0;
    d.actualMeasurement = 15.707963;
}

TEST(TextDimsArcLengthDimension, DefinitionPointOnTheArc)
{
    DWGSchema_ArcDimension d;
    SetArc(d);
    d.definitionPoint = {12 * std::cos(0.5), 12 * std::sin(0.5), 0};
    d.hasLeader = true;
    const ModelData_DrawingArcLengthDimension result = ConvertArcLengthDimension(d, 2.0);
    ExpectPoint(result.Center(), 0, 0);
    ExpectPoint(result.FirstPoint(), 0, 20);
    ExpectPoint(result.SecondPoint(), 24, 0);
    EXPECT_DOUBLE_EQ(result.MeasurementValue(), 15.707963);
    EXPECT_EQ(result.ExtensionLine(), ModelData_DrawingArcLengthDimension::Radial);
    EXPECT_TRUE(result.HasPointer());
}

TEST(TextDimsArcLengthDimension, DefinitionPointOffTheArcTakesTheOtherPart)
{
    DWGSchema_ArcDimension d;
    SetArc(d);
    d.startAngle = 0.0;
    d.endAngle = 0.5;
    d.secondLeaderPoint = {10 * std::cos(0.5), 10 * std::sin(0.5), 0};
    d.definitionPoint = {0, -12, 0};
    const ModelData_DrawingArcLengthDimension result = ConvertArcLengthDimension(d, 1.0);
    ExpectPoint(result.FirstPoint(), 10, 0);
    ExpectPoint(result.SecondPoint(), 12 * std::cos(0.5), 12 * std::sin(0.5));
    EXPECT_EQ(result.ExtensionLine(), ModelData_DrawingArcLengthDimension::Radial);

    // On the short arc of 0.5 rad the extension lines are parallel.
    d.definitionPoint = {12 * std::cos(0.25), 12 * std::sin(0.25), 0};
    EXPECT_EQ(ConvertArcLengthDimension(d, 1.0).ExtensionLine(), ModelData_DrawingArcLengthDimension::Parallel);
}

TEST(TextDimsArcLengthDimension, NoTolerancesAndDefaultArrowheads)
{
    DimensionBlock block("\\S+0.1^-0.2;");
    DWGSchema_ArcDimension d;
    SetArc(d);
    d.definitionPoint = {0, 12, 0};
    d.block = &block.block;
    const ModelData_DrawingArcLengthDimension result = ConvertArcLengthDimension(d, 1.0);
    EXPECT_TRUE(result.ToleranceAttributes().empty());
    EXPECT_EQ(result.FirstArrowType(), ModelData_DAT_ClosedFilled);
    EXPECT_EQ(result.SecondArrowType(), ModelData_DAT_ClosedFilled);
    EXPECT_EQ(result.Text().Text().ToUTF8().Std(), "15,708");
    ExpectPoint(result.Text().TextOrigin(), 5, 6, "text");
}

} // namespace
