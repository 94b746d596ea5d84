// Leaders and multileaders as drawing leaders (branches, landings, texts),
// their 2D transform, and the arrowhead kinds found in a dimension's block.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <Geom2d_BSplineCurve.hxx>
#include <ModelData_BSplineCurve2d.hxx>
#include <ModelData_DrawingLeader.hxx>
#include <gp_Vec2d.hxx>

#include "DWGModelG_DimensionArrowheads.hxx"
#include "DWGModelG_LeaderConverter.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_DimensionAligned.hxx"
#include "DWGSchema_Insert.hxx"
#include "DWGSchema_Leader.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_MLeader.hxx"
#include "DWGSchema_Solid.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

std::vector<gp_Pnt2d> PolesOf(const ModelData_Curve2d& curve)
{
    std::vector<gp_Pnt2d> poles;
    const ModelData_BSplineCurve2d spline = ModelData_BSplineCurve2d::Cast(curve);
    if (spline.IsNull()) {
        return poles;
    }
    for (int i = 1; i <= spline.NumberOfPoles(); ++i) {
        poles.emplace_back(spline.Pole(i).XY());
    }
    return poles;
}

void ExpectPoles(const ModelData_Curve2d& curve, const std::vector<gp_Pnt2d>& expected)
{
    const std::vector<gp_Pnt2d> poles = PolesOf(curve);
    ASSERT_EQ(poles.size(), expected.size());
    for (std::size_t i = 0; i < poles.size(); ++i) {
        EXPECT_LT(poles[i].Distance(expected[i]), 1e-9)
            << "pole " << i << " is (" << poles[i].X() << ", " << poles[i].Y() << ")";
    }
}

gp_Pnt2d StartOf(const ModelData_Curve2d& curve)
{
    return curve.Data()->Value(curve.Data()->FirstParameter());
}

gp_Pnt2d EndOf(const ModelData_Curve2d& curve)
{
    return curve.Data()->Value(curve.Data()->LastParameter());
}

gp_Vec2d StartTangentOf(const ModelData_Curve2d& curve)
{
    gp_Pnt2d p;
    gp_Vec2d d;
    curve.Data()->D1(curve.Data()->FirstParameter(), p, d);
    return d;
}

//! The converted leader of the given path.
ModelData_DrawingLeader LeaderOf(uint16_t pathType, bool hookOnX, std::vector<DWGBase_Point3d> points, double s)
{
    DWGSchema_Leader leader;
    leader.pathType = pathType;
    leader.hookLineOnXDirection = hookOnX;
    leader.points.assign(points.begin(), points.end());
    return ConvertLeader(leader, s);
}

// ---------------------------------------------------------------------------
// Leader

TEST(TextDimsLeader, SteepLastSegmentGetsALandingTowardTheHookSide)
{
    // The last segment rises at 45 degrees to the last point (5, 5).
    const ModelData_DrawingLeader result = LeaderOf(0, true, {{0, 0, 0}, {5, 5, 0}}, 1.0);
    EXPECT_EQ(result.Arrow(), ModelData_DAT_ClosedFilled);
    EXPECT_EQ(result.Sign(), ModelData_DrawingLeader::NoSign);
    EXPECT_TRUE(result.HasLanding());

    ASSERT_EQ(result.ContentsGeometry().NumberOfCurves(), 1u);
    const ModelData_Curve2d landing = result.ContentsGeometry().Curve(0);
    EXPECT_LT(StartOf(landing).Distance(gp_Pnt2d(5, 5)), 1e-9);
    EXPECT_LT(EndOf(landing).Distance(gp_Pnt2d(7.5, 5)), 1e-9);

    // The branch runs from the landing's end through the corner to the arrow.
    ASSERT_EQ(result.Branches().NumberOfCurves(), 1u);
    const ModelData_BSplineCurve2d branch = ModelData_BSplineCurve2d::Cast(result.Branches().Curve(0));
    ASSERT_FALSE(branch.IsNull());
    EXPECT_EQ(branch.Degree(), 1);
    ExpectPoles(branch, {{7.5, 5}, {5, 5}, {0, 0}});
}

TEST(TextDimsLeader, LandingIsNotScaledAndFollowsTheHookFlag)
{
    const ModelData_DrawingLeader result = LeaderOf(0, false, {{0, 0, 0}, {0, 10, 0}}, 2.0);
    ASSERT_TRUE(result.HasLanding());
    ASSERT_EQ(result.ContentsGeometry().NumberOfCurves(), 1u);
    EXPECT_LT(EndOf(result.ContentsGeometry().Curve(0)).Distance(gp_Pnt2d(-2.5, 20)), 1e-9);
    ExpectPoles(result.Branches().Curve(0), {{-2.5, 20}, {0, 20}, {0, 0}});
}

TEST(TextDimsLeader, NearlyHorizontalLastSegmentHasNoLanding)
{
    // 15 degrees below the horizontal at the annotation end, either way.
    const double t = std::tan(15.0 / 180.0 * M_PI);
    for (double dx : {10.0, -10.0}) {
        const ModelData_DrawingLeader result = LeaderOf(0, true, {{0, 0, 0}, {3, -3, 0}, {3 + dx, -3 + 10 * t, 0}}, 1.0);
        EXPECT_FALSE(result.HasLanding()) << dx;
        EXPECT_EQ(result.ContentsGeometry().NumberOfCurves(), 0u) << dx;
        ExpectPoles(result.Branches().Curve(0), {{3 + dx, -3 + 10 * t}, {3, -3}, {0, 0}});
    }
}

TEST(TextDimsLeader, SplinePathHasNoLandingAndStartsAlongTheHookSide)
{
    for (bool hookOnX : {true, false}) {
        const ModelData_DrawingLeader result = LeaderOf(1, hookOnX, {{0, 0, 0}, {4, 6, 0}, {10, 10, 0}}, 1.0);
        EXPECT_FALSE(result.HasLanding());
        EXPECT_EQ(result.ContentsGeometry().NumberOfCurves(), 0u);
        ASSERT_EQ(result.Branches().NumberOfCurves(), 1u);
        const ModelData_Curve2d branch = result.Branches().Curve(0);
        ASSERT_FALSE(ModelData_BSplineCurve2d::Cast(branch).IsNull());
        EXPECT_LT(StartOf(branch).Distance(gp_Pnt2d(10, 10)), 1e-7);
        EXPECT_LT(EndOf(branch).Distance(gp_Pnt2d(0, 0)), 1e-7);
        const gp_Vec2d tangent = StartTangentOf(branch);
        EXPECT_NEAR(tangent.Y(), 0.0, 1e-9 * tangent.Magnitude());
        EXPECT_EQ(tangent.X() > 0.0, hookOnX);
    }
}

TEST(TextDimsLeader, SplineThroughCoincidentPointsIsDrawnAsAPolyline)
{
    ModelData_DrawingLeader result;
    ASSERT_NO_THROW(result = LeaderOf(1, true, {{0, 0, 0}, {4, 6, 0}, {4, 6, 0}}, 1.0));
    ASSERT_EQ(result.Branches().NumberOfCurves(), 1u);
    ExpectPoles(result.Branches().Curve(0), {{4, 6}, {4, 6}, {0, 0}});
}

TEST(TextDimsLeader, WhatCannotMakeABranchGivesNone)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* name;
        uint16_t pathType;
        std::vector<DWGBase_Point3d> points;
    } cases[] = {
        {"no points", 0, {}},
        {"one point", 0, {{1, 1, 0}}},
        {"one spline point", 1, {{1, 1, 0}}},
        {"unknown path", 2, {{0, 0, 0}, {5, 5, 0}}},
        {"not finite", 0, {{0, 0, 0}, {nan, 5, 0}}},
        {"not finite spline", 1, {{0, 0, 0}, {nan, 5, 0}}},
    };
    for (const auto& c : cases) {
        ModelData_DrawingLeader result;
        ASSERT_NO_THROW(result = LeaderOf(c.pathType, true, c.points, 1.0)) << c.name;
        EXPECT_EQ(result.Branches().NumberOfCurves(), 0u) << c.name;
    }
}

// ---------------------------------------------------------------------------
// Multileader

//! One root at (10, 10) with a landing of 4 and two lines, to (0, 0) and to
//! (0, 20).
void FillMLeader(DWGSchema_MLeader& leader, uint32_t lineType, bool dogLeg, double directionX = 1.0)
{
    leader.leaderLineType = lineType;
    leader.dogLegEnabled = dogLeg;
    DWGSchema_MLeader::Root root;
    root.connectionPoint = {10, 10, 0};
    root.direction = {directionX, 0, 0};
    root.landingDistance = 4.0;
    DWGSchema_MLeader::Line first;
    first.points.push_back({0, 0, 0});
    DWGSchema_MLeader::Line second;
    second.points.push_back({0, 20, 0});
    root.lines.push_back(first);
    root.lines.push_back(second);
    leader.leaderRoots.push_back(root);
}

ModelData_DrawingLeader MLeaderOf(uint32_t lineType, bool dogLeg, double s)
{
    DWGSchema_MLeader leader;
    FillMLeader(leader, lineType, dogLeg);
    return ConvertMLeader(leader, s);
}

TEST(TextDimsMLeader, DogLegGivesTheLandingAndBranchesFromTheConnection)
{
    const ModelData_DrawingLeader result = MLeaderOf(1, true, 1.0);
    EXPECT_TRUE(result.HasLanding());
    ASSERT_EQ(result.ContentsGeometry().NumberOfCurves(), 1u);
    EXPECT_LT(StartOf(result.ContentsGeometry().Curve(0)).Distance(gp_Pnt2d(10, 10)), 1e-9);
    EXPECT_LT(EndOf(result.ContentsGeometry().Curve(0)).Distance(gp_Pnt2d(14, 10)), 1e-9);
    ASSERT_EQ(result.Branches().NumberOfCurves(), 2u);
    ExpectPoles(result.Branches().Curve(0), {{10, 10}, {0, 0}});
    ExpectPoles(result.Branches().Curve(1), {{10, 10}, {0, 20}});
    EXPECT_TRUE(result.Text().IsNull());
}

TEST(TextDimsMLeader, WithoutDogLegBranchesStartAtTheLandingEnd)
{
    const ModelData_DrawingLeader result = MLeaderOf(1, false, 1.0);
    EXPECT_FALSE(result.HasLanding());
    EXPECT_EQ(result.ContentsGeometry().NumberOfCurves(), 0u);
    ASSERT_EQ(result.Branches().NumberOfCurves(), 2u);
    ExpectPoles(result.Branches().Curve(0), {{14, 10}, {0, 0}});
}

TEST(TextDimsMLeader, VerticalAttachmentHasNoLanding)
{
    DWGSchema_MLeader leader;
    FillMLeader(leader, 1, true);
    leader.leaderRoots[0].attachmentDirection = 1;
    const ModelData_DrawingLeader result = ConvertMLeader(leader, 1.0);
    EXPECT_FALSE(result.HasLanding());
    ExpectPoles(result.Branches().Curve(0), {{10, 10}, {0, 0}});
}

TEST(TextDimsMLeader, LandingPointsAwayFromAContentOnTheLeftAndIsScaled)
{
    DWGSchema_MLeader leader;
    FillMLeader(leader, 1, false, -1.0);
    const ModelData_DrawingLeader result = ConvertMLeader(leader, 0.5);
    ExpectPoles(result.Branches().Curve(0), {{3, 5}, {0, 0}});
}

TEST(TextDimsMLeader, BlockRotationTurnsTheLandingButNotTheText)
{
    DWGSchema_MLeader leader;
    FillMLeader(leader, 1, true);
    leader.blockContent.rotation = 0.5;
    leader.hasTextContent = true;
    leader.textHeight = 1.0;
    const ModelData_DrawingLeader result = ConvertMLeader(leader, 1.0);
    ASSERT_EQ(result.ContentsGeometry().NumberOfCurves(), 1u);
    EXPECT_LT(EndOf(result.ContentsGeometry().Curve(0))
                  .Distance(gp_Pnt2d(10 + 4 * std::cos(0.5), 10 + 4 * std::sin(0.5))),
              1e-9);
    ASSERT_FALSE(result.Text().IsNull());
    EXPECT_FLOAT_EQ(result.Text().TextProperties().Rotation(), 0.0f);
}

TEST(TextDimsMLeader, LabelBecomesTheTextWithItsFormatCodesParsed)
{
    DWGSchema_MLeader leader;
    FillMLeader(leader, 1, true);
    leader.hasTextContent = true;
    leader.textHeight = 2.5;
    leader.textContent.labelText = "MULTILEADER\\PTEST\\P123";
    leader.textContent.location = {20, 30, 0};
    leader.textContent.rotation = M_PI / 12.0;
    leader.textContent.alignment = 2;

    const ModelData_DrawingLeader result = ConvertMLeader(leader, 2.0);
    const ModelData_DrawingText text = result.Text();
    ASSERT_FALSE(text.IsNull());
    EXPECT_EQ(text.Text().ToUTF8().Std(), "MULTILEADER\nTEST\n123");
    EXPECT_EQ(text.TextOrigin(), ModelData_Point2d(40, 60));
    EXPECT_FLOAT_EQ(text.TextProperties().Rotation(), 15.0f);
    EXPECT_FLOAT_EQ(text.FontSize(), 5.0f);
    EXPECT_EQ(text.TextProperties().Justification(), ModelData_TextProperties::TopCenter);
    // The text rotation turns the landing too.
    EXPECT_LT(EndOf(result.ContentsGeometry().Curve(0))
                  .Distance(gp_Pnt2d(20 + 8 * std::cos(M_PI / 12), 20 + 8 * std::sin(M_PI / 12))),
              1e-9);
}

TEST(TextDimsMLeader, LabelJustificationByAlignment)
{
    const std::pair<uint16_t, ModelData_TextProperties::JustificationType> cases[] = {
        {0, ModelData_TextProperties::TopLeft},   {1, ModelData_TextProperties::TopLeft},
        {2, ModelData_TextProperties::TopCenter}, {3, ModelData_TextProperties::TopRight},
        {7, ModelData_TextProperties::TopLeft},
    };
    for (const auto& [alignment, justification] : cases) {
        DWGSchema_MLeader leader;
        leader.hasTextContent = true;
        leader.textContent.alignment = alignment;
        EXPECT_EQ(ConvertMLeader(leader, 1.0).Text().TextProperties().Justification(), justification) << alignment;
    }
}

TEST(TextDimsMLeader, SplineLinesStartAgainstTheRootDirection)
{
    const ModelData_DrawingLeader result = MLeaderOf(2, true, 1.0);
    EXPECT_FALSE(result.HasLanding());
    ASSERT_EQ(result.Branches().NumberOfCurves(), 2u);
    const ModelData_Curve2d branch = result.Branches().Curve(0);
    ASSERT_FALSE(ModelData_BSplineCurve2d::Cast(branch).IsNull());
    EXPECT_LT(StartOf(branch).Distance(gp_Pnt2d(14, 10)), 1e-7);
    EXPECT_LT(EndOf(branch).Distance(gp_Pnt2d(0, 0)), 1e-7);
    const gp_Vec2d tangent = StartTangentOf(branch);
    EXPECT_LT(tangent.X(), 0.0);
    EXPECT_NEAR(tangent.Y(), 0.0, 1e-9 * tangent.Magnitude());
}

TEST(TextDimsMLeader, EmptyLinesAndOtherLineTypesGiveNoBranch)
{
    DWGSchema_MLeader leader;
    FillMLeader(leader, 1, true);
    leader.leaderRoots[0].lines[0].points.clear();
    EXPECT_EQ(ConvertMLeader(leader, 1.0).Branches().NumberOfCurves(), 1u);
    leader.leaderLineType = 2;
    EXPECT_EQ(ConvertMLeader(leader, 1.0).Branches().NumberOfCurves(), 1u);
    leader.leaderLineType = 0;
    const ModelData_DrawingLeader none = ConvertMLeader(leader, 1.0);
    EXPECT_EQ(none.Branches().NumberOfCurves(), 0u);
    EXPECT_FALSE(none.HasLanding());
}

// ---------------------------------------------------------------------------
// Transform

TEST(TextDimsLeaderTransform, MovesEveryCurveAndTheText)
{
    DWGSchema_MLeader source;
    FillMLeader(source, 1, true);
    source.hasTextContent = true;
    source.textHeight = 1.0;
    source.textContent.location = {1, 2, 0};
    ModelData_DrawingLeader leader = ConvertMLeader(source, 1.0);

    TransformDrawingLeader(leader, Transform2d(1, 0, 0, 1, 100, 0));
    ExpectPoles(leader.Branches().Curve(0), {{110, 10}, {100, 0}});
    EXPECT_LT(StartOf(leader.ContentsGeometry().Curve(0)).Distance(gp_Pnt2d(110, 10)), 1e-9);
    EXPECT_EQ(leader.Text().TextOrigin(), ModelData_Point2d(101, 2));
}

TEST(TextDimsLeaderTransform, IdentityLeavesTheCurvesThemselves)
{
    ModelData_DrawingLeader leader = LeaderOf(0, true, {{0, 0, 0}, {5, 5, 0}}, 1.0);
    const Standard_Transient* before = leader.Branches().Curve(0).Data().get();
    TransformDrawingLeader(leader, Transform2d());
    EXPECT_EQ(leader.Branches().Curve(0).Data().get(), before);
    ModelData_DrawingLeader null(nullptr);
    EXPECT_NO_THROW(TransformDrawingLeader(null, Transform2d(1, 0, 0, 1, 1, 1)));
}

TEST(TextDimsLeaderTransform, ATransformThatEmptiesCurvesRemovesThem)
{
    DWGSchema_MLeader source;
    FillMLeader(source, 1, true);
    ModelData_DrawingLeader leader = ConvertMLeader(source, 1.0);
    ASSERT_EQ(leader.Branches().NumberOfCurves(), 2u);
    ASSERT_EQ(leader.ContentsGeometry().NumberOfCurves(), 1u);

    // Collapsing x: the horizontal landing is gone, the branches stay in
    // order, moved.
    TransformDrawingLeader(leader, Transform2d(0, 0, 0, 1, 0, 0));
    EXPECT_EQ(leader.ContentsGeometry().NumberOfCurves(), 0u);
    ASSERT_EQ(leader.Branches().NumberOfCurves(), 2u);
    ExpectPoles(leader.Branches().Curve(0), {{0, 10}, {0, 0}});
    ExpectPoles(leader.Branches().Curve(1), {{0, 10}, {0, 20}});

    // A transform with NaN empties every curve.
    TransformDrawingLeader(leader, Transform2d(std::numeric_limits<double>::quiet_NaN(), 0, 0, 1, 0, 0));
    EXPECT_EQ(leader.Branches().NumberOfCurves(), 0u);
}

// ---------------------------------------------------------------------------
// Dimension arrowheads

TEST(TextDimsArrowheads, BlockNamesMapToTheirKinds)
{
    const auto& map = DWGModelG_ArrowTypeByBlockName();
    EXPECT_EQ(map.size(), 38u);
    EXPECT_EQ(map.at("_ClosedFilled"), ModelData_DAT_ClosedFilled);
    EXPECT_EQ(map.at("_ArchTick"), ModelData_DAT_ArchitecturalTick);
    EXPECT_EQ(map.at("ArchTick"), ModelData_DAT_ArchitecturalTick);
    EXPECT_EQ(map.at("_Open90"), ModelData_DAT_RightAngle);
    EXPECT_EQ(map.at("_Small"), ModelData_DAT_DotSmallBlank);
    EXPECT_EQ(map.at("_Integral"), ModelData_DAT_Integral);
    EXPECT_EQ(map.count("_archtick"), 0u);
}

struct ArrowheadFixture
{
    DWGSchema_BlockHeader block;
    DWGSchema_BlockHeader archTick;
    DWGSchema_BlockHeader unknown;
    DWGSchema_BlockHeader lowerCase;
    DWGSchema_Insert archTickInsert;
    DWGSchema_Insert unknownInsert;
    DWGSchema_Insert lowerCaseInsert;
    DWGSchema_Insert nullInsert;
    DWGSchema_Solid solid;
    DWGSchema_Line line;
    DWGSchema_DimensionAligned dimension;

    ArrowheadFixture()
    {
        archTick.name = "_ArchTick";
        unknown.name = "MyArrow";
        lowerCase.name = "_archtick";
        archTickInsert.blockHeader = &archTick;
        unknownInsert.blockHeader = &unknown;
        lowerCaseInsert.blockHeader = &lowerCase;
        dimension.block = &block;
    }
};

TEST(TextDimsArrowheads, FoundInBlockOrderAndPaddedToTwo)
{
    using V = std::vector<ModelData_DrawingArrowType>;
    const auto collect = [](const DWGSchema_DimensionAligned& d) {
        const auto types = DWGModelG_CollectDimensionArrowheads(d);
        return V(types.begin(), types.end());
    };
    ArrowheadFixture f;
    EXPECT_EQ(collect(f.dimension), V({ModelData_DAT_None, ModelData_DAT_None}));

    f.block.children = {&f.line, &f.unknownInsert};
    EXPECT_EQ(collect(f.dimension), V({ModelData_DAT_ClosedFilled, ModelData_DAT_None}));

    f.block.children = {&f.line, &f.archTickInsert, &f.nullInsert, &f.line, &f.archTickInsert};
    EXPECT_EQ(collect(f.dimension), V({ModelData_DAT_ArchitecturalTick, ModelData_DAT_ArchitecturalTick}));

    f.block.children = {&f.solid, &f.lowerCaseInsert, &f.archTickInsert};
    EXPECT_EQ(collect(f.dimension),
              V({ModelData_DAT_ClosedFilled, ModelData_DAT_ClosedFilled, ModelData_DAT_ArchitecturalTick}));

    DWGSchema_DimensionAligned withoutBlock;
    EXPECT_EQ(collect(withoutBlock), V({ModelData_DAT_None, ModelData_DAT_None}));
}

} // namespace
