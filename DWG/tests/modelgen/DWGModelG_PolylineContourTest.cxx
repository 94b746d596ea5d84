// Light-weight and 2D polylines as piecewise contours.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <ModelData_TrimmedCurve2d.hxx>

#include "DWGModelG_PolylineContour.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_Polyline2D.hxx"
#include "DWGSchema_Vertex2D.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

Base_Handle<DWGSchema_LWPolyline> LWPolyline(DWGBase_Vector<DWGBase_Point2d> points, DWGBase_Vector<double> bulges,
                                             bool closed)
{
    Base_Handle<DWGSchema_LWPolyline> polyline;
    DWGSchema_LWPolyline::Create(polyline);
    polyline->points = std::move(points);
    polyline->bulges = std::move(bulges);
    polyline->closed = closed;
    return polyline;
}

// The kinds of the pieces: 'L' a segment, 'A' an arc.
std::string Kinds(const ModelData_DrawingPiecewiseContour& contour)
{
    std::string kinds;
    for (const ModelData_Curve2d& curve : contour.Curves()) {
        const ModelData_Curve2d basis = ModelData_TrimmedCurve2d::Cast(curve).BasisCurve();
        kinds += basis.Type() == ModelData_Curve2d::Line ? 'L' : basis.Type() == ModelData_Curve2d::Circle ? 'A' : '?';
    }
    return kinds;
}

// The pieces join end to start, and run from the first point.
void ExpectChain(const ModelData_DrawingPiecewiseContour& contour, double x0, double y0)
{
    gp_Pnt2d previous(x0, y0);
    for (const ModelData_Curve2d& curve : contour.Curves()) {
        EXPECT_LT(curve.Value(curve.UMin()).Distance(previous), 1e-9);
        previous = curve.Value(curve.UMax());
    }
}

struct Polyline2DFixture
{
    Base_Handle<DWGSchema_Polyline2D> polyline = Base_MakeHandled<DWGSchema_Polyline2D>();
    DWGBase_Vector<Base_Handle<DWGSchema_Object>> owned;

    void AddVertex(double x, double y, double bulge = 0.0, bool spline = false)
    {
        auto vertex = Base_MakeHandled<DWGSchema_Vertex2D>();
        vertex->point = {x, y, 0};
        vertex->bulge = bulge;
        vertex->splineVertex = spline;
        polyline->children.push_back(vertex.get());
        owned.emplace_back(vertex);
    }
};

} // namespace

TEST(PolylineContourTest, LightWeightPolylinePieces)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* what;
        DWGBase_Vector<DWGBase_Point2d> points;
        DWGBase_Vector<double> bulges;
        bool closed;
        const char* kinds;
    };
    const Case cases[] = {
        {"no points", {}, {}, true, ""},
        {"one point", {{1, 1}}, {}, true, ""},
        {"open, four points", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}, false, "LLL"},
        {"closed, four points", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}, true, "LLLL"},
        {"closed, last equals first", {{0, 0}, {1, 0}, {1, 1}, {0, 0}}, {}, true, "LLL"},
        {"closed, last within 1e-7 of first", {{0, 0}, {1, 0}, {1, 1}, {5e-8, -5e-8}}, {}, true, "LLL"},
        {"duplicate consecutive points", {{0, 0}, {1, 0}, {1, 0}, {1, 1}}, {}, false, "LL"},
        {"bulges", {{0, 0}, {2, 0}, {2, 2}}, {1, 0, 0}, false, "AL"},
        {"bulge on the closing piece", {{0, 0}, {2, 0}, {2, 2}}, {0, 0, -0.5}, true, "LLA"},
        {"tiny bulge is straight", {{0, 0}, {2, 0}}, {5e-8, 0}, false, "L"},
        {"short bulge list: the rest is straight", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {1}, true, "ALLL"},
        {"NaN bulge is straight", {{0, 0}, {2, 0}}, {nan, 0}, false, "L"},
        {"NaN point makes no piece", {{0, 0}, {nan, 0}, {2, 2}}, {}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto polyline = LWPolyline(c.points, c.bulges, c.closed);
        const ModelData_DrawingPiecewiseContour contour = PolylineToContour(*polyline, 1.0);
        EXPECT_EQ(Kinds(contour), c.kinds);
        if (!c.points.empty() && std::string(c.what).find("NaN point") == std::string::npos) {
            ExpectChain(contour, c.points[0].x, c.points[0].y);
        }
    }
}

TEST(PolylineContourTest, LightWeightPolylineIsScaled)
{
    const auto polyline = LWPolyline({{1, 0}, {2, 0}, {2, 1}}, {0, 1, 0}, true);
    const ModelData_DrawingPiecewiseContour contour = PolylineToContour(*polyline, 10.0);
    ASSERT_EQ(contour.NumberOfCurves(), 3u);
    const ModelData_Curve2d arc = contour.Curve(1);
    EXPECT_NEAR(arc.Value(arc.UMin()).Distance(gp_Pnt2d(20, 0)), 0, 1e-9);
    EXPECT_NEAR(arc.Value(arc.UMax()).Distance(gp_Pnt2d(20, 10)), 0, 1e-9);
    EXPECT_NEAR(arc.Value((arc.UMin() + arc.UMax()) / 2).Distance(gp_Pnt2d(25, 5)), 0, 1e-9);
    const ModelData_Curve2d closing = contour.Curve(2);
    EXPECT_NEAR(closing.Value(closing.UMax()).Distance(gp_Pnt2d(10, 0)), 0, 1e-9);
}

TEST(PolylineContourTest, Polyline2DContour)
{
    Polyline2DFixture open;
    open.AddVertex(0, 0);
    open.AddVertex(2, 0, 1);
    open.AddVertex(2, 2);
    EXPECT_EQ(Kinds(ConvertPolyline2DContour(*open.polyline, 1)), "LA");

    Polyline2DFixture closed;
    closed.AddVertex(0, 0);
    closed.AddVertex(2, 0);
    closed.AddVertex(2, 2, -1);
    closed.polyline->closed = true;
    const auto contour = ConvertPolyline2DContour(*closed.polyline, 1);
    EXPECT_EQ(Kinds(contour), "LLA");
    ExpectChain(contour, 0, 0);

    // Coincident vertices: no piece either way.
    Polyline2DFixture repeated;
    repeated.AddVertex(0, 0);
    repeated.AddVertex(0, 0, 1);
    repeated.AddVertex(0, 0);
    repeated.AddVertex(1, 0);
    EXPECT_EQ(Kinds(ConvertPolyline2DContour(*repeated.polyline, 1)), "L");

    Polyline2DFixture single;
    single.AddVertex(3, 3);
    single.polyline->closed = true;
    EXPECT_EQ(ConvertPolyline2DContour(*single.polyline, 1).NumberOfCurves(), 0u);
    Polyline2DFixture empty;
    empty.polyline->closed = true;
    EXPECT_EQ(ConvertPolyline2DContour(*empty.polyline, 1).NumberOfCurves(), 0u);
}

TEST(PolylineContourTest, Polyline2DContourPassesOverChildrenThatAreNotVertices)
{
    Polyline2DFixture mixed;
    mixed.AddVertex(0, 0);
    auto line = Base_MakeHandled<DWGSchema_Line>();
    mixed.polyline->children.push_back(line.get());
    mixed.AddVertex(1, 0);
    const auto contour = ConvertPolyline2DContour(*mixed.polyline, 1);
    EXPECT_EQ(Kinds(contour), "L");
}

TEST(PolylineContourTest, Polyline2DSegmentsThroughSplineVertices)
{
    Polyline2DFixture fitted;
    fitted.polyline->splineFit = true;
    fitted.polyline->closed = true;
    fitted.AddVertex(0, 0);            // frame control point: not drawn
    fitted.AddVertex(1, 0, 0.5, true); // bulges do not bend these segments
    fitted.AddVertex(2, 1, 0, true);
    fitted.AddVertex(2, 1, 0, true);   // repeated: no segment
    fitted.AddVertex(3, 3, 0, true);
    const auto contour = ConvertPolyline2DSegments(*fitted.polyline, 2);
    EXPECT_EQ(Kinds(contour), "LL");
    ExpectChain(contour, 2, 0);
    EXPECT_NEAR(contour.Curve(1).Value(contour.Curve(1).UMax()).Distance(gp_Pnt2d(6, 6)), 0, 1e-9);

    Polyline2DFixture curveFit;
    curveFit.polyline->curveFit = true;
    curveFit.AddVertex(0, 0);
    curveFit.AddVertex(1, 0);
    curveFit.AddVertex(2, 1);
    EXPECT_EQ(ConvertPolyline2DSegments(*curveFit.polyline, 1).NumberOfCurves(), 0u);

    Polyline2DFixture one;
    one.AddVertex(0, 0, 0, true);
    EXPECT_EQ(ConvertPolyline2DSegments(*one.polyline, 1).NumberOfCurves(), 0u);
}
