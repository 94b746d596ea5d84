// Classifying element boxes against a viewport's clip frame, and cutting
// curves at its outline.
#include <gtest/gtest.h>

#include <cmath>

#include <ModelData_Circle2d.hxx>
#include <ModelData_TrimmedCurve2d.hxx>

#include "DWGModelG_Geometry2d.hxx"
#include "DWGModelG_ViewportClipFrame.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

Bnd_Box2d Box(double xmin, double ymin, double xmax, double ymax)
{
    Bnd_Box2d box;
    box.Update(xmin, ymin, xmax, ymax);
    return box;
}

// The frame [0, 10] x [0, 10].
ViewportClipFrame Frame()
{
    return MakeClipBoxSides(Box(0, 0, 10, 10));
}

ModelData_Curve2d Circle(double cx, double cy, double r)
{
    return ModelData_Circle2d(ModelData_Axis2Placement2d(ModelData_Point2d(cx, cy), ModelData_Direction2d::XDir()), r);
}

void ExpectPoint(const gp_Pnt2d& p, double x, double y, double tolerance = 1e-6)
{
    EXPECT_NEAR(p.X(), x, tolerance);
    EXPECT_NEAR(p.Y(), y, tolerance);
}

} // namespace

TEST(ViewportClipFrameTest, SidesAndCentre)
{
    const ViewportClipFrame frame = MakeClipBoxSides(Box(1, 2, 5, 10));
    ASSERT_TRUE(frame.hasCentre);
    ExpectPoint(frame.centre, 3, 6);
    const double expected[4][4] = {{1, 10, 5, 10}, {1, 2, 5, 2}, {1, 2, 1, 10}, {5, 2, 5, 10}};
    for (int i = 0; i < 4; ++i) {
        const auto& side = frame.sides[static_cast<std::size_t>(i)];
        ASSERT_FALSE(side.IsNull());
        ExpectPoint(side->Value(side->FirstParameter()), expected[i][0], expected[i][1]);
        ExpectPoint(side->Value(side->LastParameter()), expected[i][2], expected[i][3]);
    }
    EXPECT_FALSE(MakeClipBoxSides(Box(1, 2, 5, 10), false).hasCentre);
    // A flat box has no left and right sides, and a void box none at all.
    const ViewportClipFrame flat = MakeClipBoxSides(Box(0, 3, 10, 3));
    EXPECT_TRUE(flat.sides[ViewportClipFrame::Left].IsNull());
    EXPECT_FALSE(flat.sides[ViewportClipFrame::Top].IsNull());
    const ViewportClipFrame none = MakeClipBoxSides(Bnd_Box2d());
    EXPECT_TRUE(none.sides[ViewportClipFrame::Top].IsNull());
}

TEST(ViewportClipFrameTest, ClassifyWithoutTwist)
{
    struct Case
    {
        const char* what;
        Bnd_Box2d box;
        double threshold;
        ViewportClipFrame::Classification expected;
    };
    const Case cases[] = {
        {"inside", Box(1, 1, 2, 2), 0.1, ViewportClipFrame::Inside},
        {"on the border, inside", Box(0, 0, 10, 10), 0.1, ViewportClipFrame::Inside},
        {"outside", Box(11, 11, 12, 12), 0.1, ViewportClipFrame::Outside},
        {"touching along the right side, outward", Box(10, 2, 12, 4), 0.1, ViewportClipFrame::Partial},
        {"95 % inside", Box(-0.5, 0, 9.5, 10), 0.1, ViewportClipFrame::Inside},
        {"80 % inside, threshold 0.1", Box(-2, 0, 8, 10), 0.1, ViewportClipFrame::Partial},
        {"80 % inside, threshold 0.25", Box(-2, 0, 8, 10), 0.25, ViewportClipFrame::Inside},
        {"half inside", Box(-5, 0, 5, 10), 0.25, ViewportClipFrame::Partial},
        {"containing the frame", Box(-100, -100, 100, 100), 0.1, ViewportClipFrame::Partial},
        {"a flat box across the side", Box(-5, 5, 5, 5), 0.1, ViewportClipFrame::Partial},
        {"void", Bnd_Box2d(), 0.1, ViewportClipFrame::Outside},
    };
    const ViewportClipFrame frame = Frame();
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyCurveBox(frame, c.box, 0.0, c.threshold), c.expected) << c.what;
        EXPECT_EQ(ClassifyCurveBox(frame, c.box, 5e-8, c.threshold), c.expected) << c.what << ", twist below 1e-7";
    }
}

TEST(ViewportClipFrameTest, ClassifyWithTwist)
{
    struct Case
    {
        const char* what;
        Bnd_Box2d box;
        double twist;
        ViewportClipFrame::Classification expected;
    };
    const Case cases[] = {
        {"small box at the centre", Box(4, 4, 6, 6), M_PI / 4, ViewportClipFrame::Inside},
        // Turned a quarter about (5, 5), the box [8, 12] x [4, 6] stands at
        // [4, 6] x [8, 12]: it crosses the top side.
        {"across the side after the turn", Box(8, 4, 12, 6), M_PI / 2, ViewportClipFrame::Partial},
        // [12, 14] x [4, 6] turned a quarter: [4, 6] x [12, 14], outside.
        {"outside after the turn", Box(12, 4, 14, 6), M_PI / 2, ViewportClipFrame::Outside},
        // [4, 6] x [12, 14] turned a half: [4, 6] x [-4, -2], outside, while
        // untwisted it would not have been inside.
        {"turned out of the frame", Box(4, 12, 6, 14), M_PI, ViewportClipFrame::Outside},
        // Inside untwisted; a quarter turn brings [0, 2] x [4, 6] to [4, 6] x [0, 2].
        {"turned within the frame", Box(0, 4, 2, 6), M_PI / 2, ViewportClipFrame::Inside},
        {"containing the frame", Box(-100, -100, 100, 100), 0.3, ViewportClipFrame::Outside},
        {"a point outside", Box(20, 20, 20, 20), 0.3, ViewportClipFrame::Outside},
    };
    const ViewportClipFrame frame = Frame();
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyCurveBox(frame, c.box, c.twist, 0.1), c.expected) << c.what;
    }
}

TEST(ViewportClipFrameTest, SegmentCrossingTwiceGivesThePieceBetween)
{
    const ModelData_Curve2d segment = MakeSegment2d(gp_XY(-5, 5), gp_XY(15, 5));
    const auto pieces = ClipCurveToBox(Frame(), segment);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].Type(), ModelData_Curve2d::Trimmed);
    ExpectPoint(pieces[0].Value(pieces[0].UMin()), 0, 5);
    ExpectPoint(pieces[0].Value(pieces[0].UMax()), 10, 5);
}

TEST(ViewportClipFrameTest, CircleCrossingFourTimesGivesTwoArcs)
{
    // About (5, 2) with radius 3 in [0, 10] x [0, 4]: the top and the bottom
    // are crossed twice each. The right arc holds the start point (angle 0):
    // its two halves on either side of the seam come back as one arc.
    const auto pieces = ClipCurveToBox(MakeClipBoxSides(Box(0, 0, 10, 4)), Circle(5, 2, 3));
    ASSERT_EQ(pieces.size(), 2u);
    for (const ModelData_Curve2d& piece : pieces) {
        for (double u : {piece.UMin(), piece.UMax()}) {
            const double y = piece.Value(u).Y();
            EXPECT_TRUE(std::abs(y - 4) < 1e-6 || std::abs(y) < 1e-6) << "ends on the top or the bottom";
        }
    }
    ExpectPoint(pieces[0].Value((pieces[0].UMin() + pieces[0].UMax()) / 2), 8, 2);
    ExpectPoint(pieces[1].Value((pieces[1].UMin() + pieces[1].UMax()) / 2), 2, 2);

    // Centred on the left side: one arc [-π/2, π/2] across the seam.
    const auto seam = ClipCurveToBox(Frame(), Circle(0, 5, 3));
    ASSERT_EQ(seam.size(), 1u);
    ExpectPoint(seam[0].Value(seam[0].UMin()), 0, 2);
    ExpectPoint(seam[0].Value(seam[0].UMax()), 0, 8);
    ExpectPoint(seam[0].Value((seam[0].UMin() + seam[0].UMax()) / 2), 3, 5);
}

TEST(ViewportClipFrameTest, CircleCrossingEverySide)
{
    // Radius 6 about the frame's centre pokes out of all four sides: the
    // inside parts are the four arcs near the corners; the start point
    // (11, 5) is outside, so nothing joins across the seam.
    const auto four = ClipCurveToBox(Frame(), Circle(5, 5, 6));
    ASSERT_EQ(four.size(), 4u);
    for (const ModelData_Curve2d& piece : four) {
        const gp_Pnt2d mid = piece.Value((piece.UMin() + piece.UMax()) / 2);
        EXPECT_GT(std::abs(mid.X() - 5), 3.0);
        EXPECT_GT(std::abs(mid.Y() - 5), 3.0);
    }
    // Crossing only the bottom, starting outside: the one arc inside.
    const auto bottom = ClipCurveToBox(Frame(), Circle(5, -1, 3));
    ASSERT_EQ(bottom.size(), 1u);
    ExpectPoint(bottom[0].Value((bottom[0].UMin() + bottom[0].UMax()) / 2), 5, 2);
}

TEST(ViewportClipFrameTest, WholeOrNothingWithoutCrossings)
{
    const ModelData_Curve2d inside = MakeSegment2d(gp_XY(1, 1), gp_XY(9, 9));
    const auto kept = ClipCurveToBox(Frame(), inside);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Data(), inside.Data()) << "returned whole";

    EXPECT_TRUE(ClipCurveToBox(Frame(), MakeSegment2d(gp_XY(20, 1), gp_XY(29, 9))).empty());
    // A circle around the whole frame meets no side and starts outside.
    EXPECT_TRUE(ClipCurveToBox(Frame(), Circle(5, 5, 100)).empty());
    EXPECT_TRUE(ClipCurveToBox(Frame(), ModelData_Curve2d()).empty());
}

TEST(ViewportClipFrameTest, CrossingsCloseTogetherCountAsOne)
{
    // A segment that ends exactly on the right side: its crossing there
    // falls within 1e-5 of its last parameter.
    const ModelData_Curve2d toSide = MakeSegment2d(gp_XY(-5, 5), gp_XY(10, 5));
    const auto pieces = ClipCurveToBox(Frame(), toSide);
    ASSERT_EQ(pieces.size(), 1u);
    ExpectPoint(pieces[0].Value(pieces[0].UMin()), 0, 5);
    ExpectPoint(pieces[0].Value(pieces[0].UMax()), 10, 5);

    // Through a corner: the top and the left are crossed at one point.
    const ModelData_Curve2d diagonal = MakeSegment2d(gp_XY(-5, 15), gp_XY(5, 5));
    const auto corner = ClipCurveToBox(Frame(), diagonal);
    ASSERT_EQ(corner.size(), 1u);
    ExpectPoint(corner[0].Value(corner[0].UMin()), 0, 10);
    ExpectPoint(corner[0].Value(corner[0].UMax()), 5, 5);
}
