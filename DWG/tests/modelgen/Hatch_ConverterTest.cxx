// Hatch conversion: pattern types, scales and styles, contours of every
// boundary-path form, the choice between path order and sorted contours,
// and the mapping of a converted hatch.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <ModelData_BSplineCurve2d.hxx>
#include <ModelData_DrawingHatch.hxx>
#include <ModelData_TrimmedCurve2d.hxx>

#include "DWGModelG_HatchConverter.hxx"
#include "DWGModelG_Transform2d.hxx"
#include "DWGSchema_Circle.hxx"
#include "DWGSchema_Ellipse.hxx"
#include "DWGSchema_Hatch.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_Spline.hxx"
#include "LogCapture.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

Base_Handle<DWGSchema_Object> Line(double x0, double y0, double x1, double y1)
{
    Base_Handle<DWGSchema_Line> line;
    DWGSchema_Line::Create(line);
    line->startPoint = {x0, y0, 0.0};
    line->endPoint = {x1, y1, 0.0};
    return line;
}

Base_Handle<DWGSchema_Object> Arc(double cx, double cy, double radius, double start, double end, bool ccw)
{
    Base_Handle<DWGSchema_Circle> circle;
    DWGSchema_Circle::Create(circle);
    circle->center = {cx, cy, 0.0};
    circle->radius = radius;
    circle->arcRange = DWGSchema_Circle::ArcRange{start, end, ccw};
    return circle;
}

Base_Handle<DWGSchema_Object> EllipticArc(double cx, double cy, double ax, double ay, double ratio, double start,
                                          double end, bool ccw)
{
    Base_Handle<DWGSchema_Ellipse> ellipse;
    DWGSchema_Ellipse::Create(ellipse);
    ellipse->center = {cx, cy, 0.0};
    ellipse->majorAxis = {ax, ay, 0.0};
    ellipse->axisRatio = ratio;
    ellipse->startAngle = start;
    ellipse->endAngle = end;
    ellipse->counterClockwise = ccw;
    return ellipse;
}

// A clamped cubic through control points (x, y) of the list.
Base_Handle<DWGSchema_Object> Spline(const std::vector<DWGBase_Point3d>& points)
{
    Base_Handle<DWGSchema_Spline> spline;
    DWGSchema_Spline::Create(spline);
    spline->degree = 3;
    spline->controlPoints = std::make_unique<DWGSchema_Spline::ControlPointsDataType>();
    spline->controlPoints->knots = {0, 0, 0, 0, 1, 1, 1, 1};
    spline->controlPoints->controlPoints.assign(points.begin(), points.end());
    return spline;
}

Base_Handle<DWGSchema_Object> Polyline(const std::vector<DWGBase_Point2d>& points, const std::vector<double>& bulges,
                                       bool closed)
{
    Base_Handle<DWGSchema_LWPolyline> polyline;
    DWGSchema_LWPolyline::Create(polyline);
    polyline->points.assign(points.begin(), points.end());
    polyline->bulges.assign(bulges.begin(), bulges.end());
    polyline->closed = closed;
    return polyline;
}

DWGSchema_Hatch::Path Square(double x, double y, double size)
{
    return {Line(x, y, x + size, y), Line(x + size, y, x + size, y + size), Line(x + size, y + size, x, y + size),
            Line(x, y + size, x, y)};
}

// A closed polygon of n lines on the circle of radius r about the origin.
DWGSchema_Hatch::Path Polygon(int n, double r)
{
    DWGSchema_Hatch::Path path;
    for (int i = 0; i < n; ++i) {
        const double a0 = 2.0 * M_PI * i / n;
        const double a1 = 2.0 * M_PI * (i + 1) / n;
        path.push_back(Line(r * std::cos(a0), r * std::sin(a0), r * std::cos(a1), r * std::sin(a1)));
    }
    return path;
}

void AddEdgePath(DWGSchema_Hatch& hatch, const DWGSchema_Hatch::Path& path, uint32_t flags)
{
    hatch.paths.push_back(path);
    hatch.pathFlags.push_back(flags);
    hatch.polylinePaths.push_back(false);
}

void AddPolylinePath(DWGSchema_Hatch& hatch, const DWGSchema_Hatch::Path& path, uint32_t flags)
{
    hatch.paths.push_back(path);
    hatch.pathFlags.push_back(flags | DWGSchema_Hatch::kPolylinePath);
    hatch.polylinePaths.push_back(true);
}

// A predefined or user-defined pattern whose first line is repeated by
// offset (x, y).
void SetPattern(DWGSchema_Hatch& hatch, const char* name, double scale, double offsetX, double offsetY)
{
    hatch.patternName = name;
    hatch.patternScale = scale;
    DWGSchema_Hatch::HatchPatternLine line;
    line.angle = M_PI / 4.0;
    line.basePoint = {1.0, 2.0};
    line.offset = {offsetX, offsetY};
    line.dashes = {0.5, -0.25};
    hatch.patternLines.push_back(line);
}

gp_Pnt2d Start(const ModelData_Curve2d& curve)
{
    return curve.Value(curve.UMin());
}

gp_Pnt2d End(const ModelData_Curve2d& curve)
{
    return curve.Value(curve.UMax());
}

void ExpectPoint(const gp_Pnt2d& p, double x, double y, double tolerance = 1e-9)
{
    EXPECT_NEAR(p.X(), x, tolerance);
    EXPECT_NEAR(p.Y(), y, tolerance);
}

// The bottom-left corner of each contour's first curve, to tell contours
// apart after sorting.
gp_Pnt2d FirstPoint(const ModelData_DrawingHatch& hatch, std::size_t contour)
{
    return Start(hatch.Contour(contour).Curve(0));
}

} // namespace

TEST(HatchConverterTest, PatternTypeFromTheName)
{
    struct Case
    {
        const char* name;
        bool solid;
        ModelData_DrawingHatch::PatternType type;
    };
    const Case cases[] = {
        {"ANSI31", false, ModelData_DrawingHatch::ANSI31},
        {"ANSI38", false, ModelData_DrawingHatch::ANSI38},
        {"MY_ISO02W100", false, ModelData_DrawingHatch::ISO02},
        {"ISO15W100", false, ModelData_DrawingHatch::ISO15},
        {"ansi31", false, ModelData_DrawingHatch::UserDefined},
        {"ANSI3", false, ModelData_DrawingHatch::UserDefined},
        {"", false, ModelData_DrawingHatch::UserDefined},
        // The first row that occurs wins, whatever its place in the name.
        {"ISO03+ANSI32", false, ModelData_DrawingHatch::ANSI32},
        {"ANSI31", true, ModelData_DrawingHatch::Solid},
        {"SOLID", true, ModelData_DrawingHatch::Solid},
    };
    for (const Case& c : cases) {
        DWGSchema_Hatch hatch;
        hatch.patternName = c.name;
        hatch.solidFill = c.solid;
        EXPECT_EQ(ConvertHatch(hatch, 1, 1.0).Pattern(), c.type) << c.name << (c.solid ? " solid" : "");
    }
}

TEST(HatchConverterTest, PredefinedScaleFromTheLineSpacing)
{
    struct Case
    {
        const char* name;
        double patternScale;
        double offsetX, offsetY;
        uint32_t measurement;
        double scale;
    };
    const Case cases[] = {
        // ANSI31: 0.125 is the inch pattern, 3.175 the millimetre one.
        {"ANSI31", 1.0, 0.0, 0.125, 1, 1.0 / 25.4},
        {"ANSI31", 1.0, 3.175, 0.0, 0, 1.0},
        {"ANSI31", 2.0, 0.0, 6.35, 0, 2.0},
        {"ANSI31", 2.0, 0.15, 0.2, 1, 2.0 / 25.4}, // length 0.25 = 2 × 0.125
        // Neither: the drawing's units decide.
        {"ANSI31", 1.0, 1.0, 0.0, 1, 1.0},
        {"ANSI31", 1.0, 1.0, 0.0, 0, 1.0 / 25.4},
        {"ANSI31", 1.0, 0.1245, 0.0, 1, 1.0 / 25.4}, // 0.0005 off is still inches...
        {"ANSI31", 1.0, 0.1235, 0.0, 1, 1.0}, // ...0.0015 off is not
        {"ANSI32", 1.0, 0.0, 9.525, 0, 1.0},
        {"ANSI34", 1.0, 0.0, 0.75, 1, 1.0 / 25.4},
        {"ANSI35", 1.0, 0.0, 6.35, 0, 1.0},
        {"ISO05", 1.0, 0.197, 0.0, 1, 1.0 / 25.4},
        {"ISO05", 1.0, 5.0, 0.0, 0, 1.0},
        // A pattern scale of zero tells nothing: the measurement decides.
        {"ANSI31", 0.0, 0.0, 0.125, 1, 0.0},
    };
    for (const Case& c : cases) {
        DWGSchema_Hatch hatch;
    SetPattern(hatch, c.name, c.patternScale, c.offsetX, c.offsetY);
        const ModelData_DrawingHatch converted = ConvertHatch(hatch, c.measurement, 10.0);
        EXPECT_NEAR(converted.Scale(), c.scale, 1e-15)
            << c.name << " scale " << c.patternScale << " offset " << c.offsetX << ", " << c.offsetY;
        // Predefined patterns carry no definition lines.
        EXPECT_EQ(converted.NumberOfDefinitionLines(), 0u);
    }
    // Without lines, a predefined pattern goes by the measurement value.
    DWGSchema_Hatch bare;
    bare.patternName = "ANSI31";
    bare.patternScale = 2.0;
    EXPECT_DOUBLE_EQ(ConvertHatch(bare, 1, 1.0).Scale(), 2.0);
    EXPECT_DOUBLE_EQ(ConvertHatch(bare, 0, 1.0).Scale(), 2.0 / 25.4);
}

TEST(HatchConverterTest, UserDefinedPatternKeepsItsLinesAsStored)
{
    DWGSchema_Hatch hatch;
    SetPattern(hatch, "MYPAT", 4.0, 0.5, 3.0);
    DWGSchema_Hatch::HatchPatternLine second;
    second.angle = -1.0;
    second.offset = {7.0, 8.0};
    hatch.patternLines.push_back(second);
    hatch.patternAngle = 0.3;

    const double s = 10.0;
    const ModelData_DrawingHatch metric = ConvertHatch(hatch, 1, s);
    EXPECT_EQ(metric.Pattern(), ModelData_DrawingHatch::UserDefined);
    EXPECT_DOUBLE_EQ(metric.Scale(), 4.0);
    EXPECT_DOUBLE_EQ(metric.Angle(), 0.3);
    ASSERT_EQ(metric.NumberOfDefinitionLines(), 2u);
    const ModelData_DrawingHatchDefinitionLine& first = metric.DefinitionLines()[0];
    EXPECT_EQ(first.Angle(), M_PI / 4.0);
    EXPECT_EQ(first.BasePoint(), ModelData_Point2d(1.0, 2.0));
    EXPECT_EQ(first.Offset().X(), 0.5);
    EXPECT_EQ(first.Offset().Y(), 3.0);
    EXPECT_EQ(first.Dashes(), (std::vector<double>{0.5, -0.25}));
    EXPECT_EQ(metric.DefinitionLines()[1].Angle(), -1.0);
    EXPECT_TRUE(metric.DefinitionLines()[1].Dashes().empty());

    EXPECT_DOUBLE_EQ(ConvertHatch(hatch, 0, s).Scale(), 4.0 / 25.4);
}

TEST(HatchConverterTest, SolidFillSetsNoAngleScaleOrLines)
{
    DWGSchema_Hatch hatch;
    SetPattern(hatch, "SOLID", 5.0, 1.0, 1.0);
    hatch.solidFill = true;
    hatch.patternAngle = 0.7;
    const ModelData_DrawingHatch converted = ConvertHatch(hatch, 1, 1.0);
    EXPECT_EQ(converted.Pattern(), ModelData_DrawingHatch::Solid);
    EXPECT_EQ(converted.Angle(), 0.0);
    EXPECT_EQ(converted.Scale(), 1.0);
    EXPECT_EQ(converted.NumberOfDefinitionLines(), 0u);
}

TEST(HatchConverterTest, StyleFromDoubleAndAnUprightAngle)
{
    struct Case
    {
        double angle;
        bool doubled;
        bool solid;
        ModelData_DrawingHatch::StyleType style;
    };
    const Case cases[] = {
        {M_PI / 2.0, false, false, ModelData_DrawingHatch::Vertical},
        {std::nextafter(M_PI / 2.0, 2.0), false, false, ModelData_DrawingHatch::Normal},
        {M_PI / 2.0, true, false, ModelData_DrawingHatch::Double},
        {0.0, true, false, ModelData_DrawingHatch::Double},
        {1.0, false, false, ModelData_DrawingHatch::Normal},
        // Solid fills get the style too.
        {0.0, true, true, ModelData_DrawingHatch::Double},
        {M_PI / 2.0, false, true, ModelData_DrawingHatch::Vertical},
    };
    for (const Case& c : cases) {
        DWGSchema_Hatch hatch;
        hatch.patternName = "ANSI31";
        hatch.patternAngle = c.angle;
        hatch.doubled = c.doubled;
        hatch.solidFill = c.solid;
        EXPECT_EQ(ConvertHatch(hatch, 1, 1.0).Style(), c.style)
            << c.angle << (c.doubled ? " double" : "") << (c.solid ? " solid" : "");
    }
}

TEST(HatchConverterTest, EdgePathOfEveryEdgeKindInOrderAndScaled)
{
    // From (0, 0) along x to (2, 0), a counter-clockwise half circle up to
    // (2, 2) about (2, 1), an elliptic quarter back to (0, 2)... and a spline
    // down to the start.
    const DWGSchema_Hatch::Path edges = {
        Line(0, 0, 2, 0),
        Arc(2, 1, 1, -M_PI / 2.0, M_PI / 2.0, true),
        EllipticArc(0, 2, 2, 0, 0.5, 0.0, M_PI / 2.0, true),
        Spline({{0, 1, 0}, {-0.5, 0.7, 0}, {-0.5, 0.3, 0}, {0, 0, 0}}),
    };
    const double s = 2.0;
    const ModelData_DrawingPiecewiseContour contour = EdgePathToContour(edges, s);
    ASSERT_EQ(contour.NumberOfCurves(), 4u);
    EXPECT_EQ(contour.Curve(0).Type(), ModelData_Curve2d::Trimmed);
    EXPECT_EQ(contour.Curve(1).Type(), ModelData_Curve2d::Trimmed);
    EXPECT_EQ(contour.Curve(2).Type(), ModelData_Curve2d::Trimmed);
    EXPECT_EQ(contour.Curve(3).Type(), ModelData_Curve2d::BSpline);
    ExpectPoint(Start(contour.Curve(0)), 0, 0);
    ExpectPoint(End(contour.Curve(0)), 4, 0);
    ExpectPoint(Start(contour.Curve(1)), 4, 0);
    ExpectPoint(contour.Curve(1).Value(0.0), 6, 2); // bulging out to the right
    ExpectPoint(End(contour.Curve(1)), 4, 4);
    // The ellipse: major radius 4 along x, minor 2, from (4, 4) to (0, 6).
    ExpectPoint(Start(contour.Curve(2)), 4, 4);
    ExpectPoint(End(contour.Curve(2)), 0, 6);
    ExpectPoint(Start(contour.Curve(3)), 0, 2);
    ExpectPoint(End(contour.Curve(3)), 0, 0);
}

TEST(HatchConverterTest, ClockwiseEdgesRunClockwiseFromTheirStart)
{
    // Clockwise edges measure their angles clockwise from the x axis.
    const ModelData_DrawingPiecewiseContour arc = EdgePathToContour({Arc(0, 0, 1, 0.0, M_PI / 2.0, false)}, 1.0);
    ASSERT_EQ(arc.NumberOfCurves(), 1u);
    ExpectPoint(Start(arc.Curve(0)), 1, 0);
    ExpectPoint(arc.Curve(0).Value(M_PI / 4.0), std::sqrt(0.5), -std::sqrt(0.5));
    ExpectPoint(End(arc.Curve(0)), 0, -1);

    const ModelData_DrawingPiecewiseContour ellipse =
        EdgePathToContour({EllipticArc(0, 0, 0, 2, 0.5, 0.0, M_PI / 2.0, false)}, 1.0);
    ASSERT_EQ(ellipse.NumberOfCurves(), 1u);
    // Major axis along +y; clockwise turns from +y towards +x.
    ExpectPoint(Start(ellipse.Curve(0)), 0, 2);
    ExpectPoint(End(ellipse.Curve(0)), 1, 0);
}

TEST(HatchConverterTest, EdgesThatMakeNoCurveAreLeftOut)
{
    Base_Handle<DWGSchema_Circle> circle;
    DWGSchema_Circle::Create(circle);
    circle->radius = 1.0; // a circle without its arc range
    Base_Handle<DWGSchema_Spline> empty;
    DWGSchema_Spline::Create(empty);

    struct Case
    {
        const char* what;
        Base_Handle<DWGSchema_Object> edge;
    };
    const Case cases[] = {
        {"arc without range", circle},
        {"spline without data", empty},
        {"null entry", Base_Handle<DWGSchema_Object>()},
        {"other object", Polyline({{0, 0}, {1, 0}}, {}, false)},
        {"line of length 5e-8", Line(0, 0, 5e-8, 0)},
        {"line with NaN", Line(0, 0, kNaN, 1)},
        {"arc of radius 0", Arc(0, 0, 0.0, 0.0, 1.0, true)},
        {"arc of negative radius", Arc(0, 0, -1.0, 0.0, 1.0, true)},
        {"arc with NaN centre", Arc(kNaN, 0, 1.0, 0.0, 1.0, true)},
        {"arc with infinite angle", Arc(0, 0, 1.0, 0.0, std::numeric_limits<double>::infinity(), true)},
        {"arc of no sweep", Arc(0, 0, 1.0, 1.0, 1.0, true)},
        {"ellipse of zero axis", EllipticArc(0, 0, 0, 0, 0.5, 0.0, 1.0, true)},
        {"ellipse of ratio 0", EllipticArc(0, 0, 1, 0, 0.0, 0.0, 1.0, true)},
        {"ellipse of ratio 2", EllipticArc(0, 0, 1, 0, 2.0, 0.0, 1.0, true)},
        {"ellipse of NaN ratio", EllipticArc(0, 0, 1, 0, kNaN, 0.0, 1.0, true)},
        {"ellipse with NaN axis", EllipticArc(0, 0, kNaN, 0, 0.5, 0.0, 1.0, true)},
        {"ellipse of no sweep", EllipticArc(0, 0, 1, 0, 0.5, 2.0, 2.0, true)},
        {"spline with NaN pole", Spline({{0, 0, 0}, {kNaN, 1, 0}, {2, 1, 0}, {3, 0, 0}})},
    };
    for (const Case& c : cases) {
        dwgtest::LogCapture log; // the refused spline is logged
        const ModelData_DrawingPiecewiseContour contour =
            EdgePathToContour({Line(0, 0, 1, 0), c.edge, Line(1, 0, 1, 1)}, 1.0);
        ASSERT_EQ(contour.NumberOfCurves(), 2u) << c.what;
        ExpectPoint(End(contour.Curve(0)), 1, 0);
        ExpectPoint(End(contour.Curve(1)), 1, 1);
    }
}

TEST(HatchConverterTest, FullCircleEdge)
{
    const ModelData_DrawingPiecewiseContour contour = EdgePathToContour({Arc(1, 1, 2, 0.0, 2.0 * M_PI, true)}, 1.0);
    ASSERT_EQ(contour.NumberOfCurves(), 1u);
    const ModelData_Curve2d& curve = contour.Curve(0);
    EXPECT_NEAR(curve.UMax() - curve.UMin(), 2.0 * M_PI, 1e-12);
    ExpectPoint(Start(curve), 3, 1);
    ExpectPoint(End(curve), 3, 1);
}

TEST(HatchConverterTest, PolylinePaths)
{
    // A closed square with one bulged side, in drawing units ×3.
    const DWGSchema_Hatch::Path bulged = {
        Polyline({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0.0, 1.0, 0.0, 0.0}, true)};
    const ModelData_DrawingPiecewiseContour contour = PolylinePathToContour(bulged, 3.0);
    ASSERT_EQ(contour.NumberOfCurves(), 4u);
    ExpectPoint(Start(contour.Curve(1)), 3, 0);
    ExpectPoint(End(contour.Curve(1)), 3, 3);
    // Bulge 1: a half circle bulging to the right of (3, 0)→(3, 3).
    const ModelData_Curve2d& arc = contour.Curve(1);
    ExpectPoint(arc.Value((arc.UMin() + arc.UMax()) / 2.0), 4.5, 1.5);
    ExpectPoint(End(contour.Curve(3)), 0, 0);

    // A first entry that is not a polyline gives an empty contour.
    EXPECT_EQ(PolylinePathToContour({Line(0, 0, 1, 0)}, 1.0).NumberOfCurves(), 0u);
    EXPECT_EQ(PolylinePathToContour({Base_Handle<DWGSchema_Object>()}, 1.0).NumberOfCurves(), 0u);
    EXPECT_EQ(PolylinePathToContour({}, 1.0).NumberOfCurves(), 0u);

    // In a hatch, a polyline path without its polyline gives no contour;
    // one whose entry is something else gives an empty one.
    DWGSchema_Hatch hatch;
    AddPolylinePath(hatch, {}, 1);
    AddPolylinePath(hatch, {Line(0, 0, 1, 0)}, 0);
    AddPolylinePath(hatch, bulged, 0);
    ModelData_DrawingHatch direct;
    AddHatchContours(hatch, direct, 1.0);
    ASSERT_EQ(direct.NumberOfContours(), 2u);
    EXPECT_EQ(direct.Contour(0).NumberOfCurves(), 0u);
    EXPECT_EQ(direct.TypeOfContour(0), ModelData_DrawingHatch::Inner);
    EXPECT_EQ(direct.Contour(1).NumberOfCurves(), 4u);
}

TEST(HatchConverterTest, MoreThanSixteenCurvesBecomeOneBSpline)
{
    // 16 sides stay as they are.
    DWGSchema_Hatch sixteen;
    AddEdgePath(sixteen, Polygon(16, 5.0), 1);
    const ModelData_DrawingHatch kept = ConvertHatch(sixteen, 1, 1.0);
    ASSERT_EQ(kept.NumberOfContours(), 1u);
    EXPECT_EQ(kept.Contour(0).NumberOfCurves(), 16u);

    // 17 closed sides: one closed B-spline through the corners.
    DWGSchema_Hatch closed;
    AddEdgePath(closed, Polygon(17, 5.0), 1);
    const ModelData_DrawingHatch joined = ConvertHatch(closed, 1, 2.0);
    ASSERT_EQ(joined.NumberOfContours(), 1u);
    const ModelData_DrawingPiecewiseContour contour = joined.Contour(0);
    ASSERT_EQ(contour.NumberOfCurves(), 1u);
    const ModelData_BSplineCurve2d spline = ModelData_BSplineCurve2d::Cast(contour.Curve(0));
    ASSERT_FALSE(spline.IsNull());
    ExpectPoint(Start(spline), 10, 0);
    ExpectPoint(End(spline), 10, 0);
    const double corner = 2.0 * M_PI * 5 / 17;
    bool passesCorner = false;
    for (int i = 1; i <= spline.NumberOfPoles(); ++i) {
        passesCorner = passesCorner
                       || spline.Pole(i).XY().IsEqual(gp_XY(10 * std::cos(corner), 10 * std::sin(corner)), 1e-9);
    }
    EXPECT_TRUE(passesCorner);

    // Ends 1e-6 apart still get their closing piece.
    DWGSchema_Hatch::Path almost = Polygon(17, 5.0);
    const auto* last = dynamic_cast<const DWGSchema_Line*>(almost.back().get());
    almost.back() = Line(last->startPoint.x, last->startPoint.y, 5.0, 1e-6);
    ModelData_DrawingPiecewiseContour nearlyClosed = EdgePathToContour(almost, 1.0);
    ASSERT_TRUE(MergeContourToBSpline(nearlyClosed));
    ASSERT_EQ(nearlyClosed.NumberOfCurves(), 2u);
    ExpectPoint(Start(nearlyClosed.Curve(1)), 5, 1e-6, 1e-12);
    ExpectPoint(End(nearlyClosed.Curve(1)), 5, 0, 1e-12);

    // 17 sides of an open chain: the joined curve and a closing piece from
    // its end back to its start.
    DWGSchema_Hatch::Path chain;
    for (int i = 0; i < 17; ++i) {
        chain.push_back(Line(i, i % 2, i + 1, (i + 1) % 2));
    }
    DWGSchema_Hatch open;
    AddEdgePath(open, chain, 1);
    const ModelData_DrawingHatch closedUp = ConvertHatch(open, 1, 1.0);
    const ModelData_DrawingPiecewiseContour pieces = closedUp.Contour(0);
    ASSERT_EQ(pieces.NumberOfCurves(), 2u);
    EXPECT_EQ(pieces.Curve(0).Type(), ModelData_Curve2d::BSpline);
    EXPECT_EQ(pieces.Curve(1).Type(), ModelData_Curve2d::BSpline);
    ExpectPoint(Start(pieces.Curve(0)), 0, 0);
    ExpectPoint(End(pieces.Curve(0)), 17, 1);
    ExpectPoint(Start(pieces.Curve(1)), 17, 1);
    ExpectPoint(End(pieces.Curve(1)), 0, 0);
}

TEST(HatchConverterTest, CurvesThatDoNotJoinStayAsTheyAre)
{
    // 17 separate segments, none meeting the next.
    DWGSchema_Hatch::Path apart;
    for (int i = 0; i < 17; ++i) {
        apart.push_back(Line(2 * i, 0, 2 * i + 1, 0));
    }
    ModelData_DrawingPiecewiseContour contour = EdgePathToContour(apart, 1.0);
    const ModelData_Curve2d first = contour.Curve(0);
    EXPECT_FALSE(MergeContourToBSpline(contour));
    ASSERT_EQ(contour.NumberOfCurves(), 17u);
    EXPECT_EQ(contour.Curve(0).Data(), first.Data());

    DWGSchema_Hatch hatch;
    AddEdgePath(hatch, apart, 1);
    EXPECT_EQ(ConvertHatch(hatch, 1, 1.0).Contour(0).NumberOfCurves(), 17u);
}

TEST(HatchConverterTest, OneExternalPathKeepsPathOrderAndFlagTypes)
{
    // The external path is the small square inside the other: without the
    // sorter, the flags decide the types and the paths the order.
    DWGSchema_Hatch hatch;
    hatch.patternName = "ANSI31";
    AddEdgePath(hatch, Square(2, 2, 1), 1);
    AddEdgePath(hatch, Square(0, 0, 10), 0);
    const ModelData_DrawingHatch converted = ConvertHatch(hatch, 1, 1.0);
    ASSERT_EQ(converted.NumberOfContours(), 2u);
    ExpectPoint(FirstPoint(converted, 0), 2, 2);
    EXPECT_EQ(converted.TypeOfContour(0), ModelData_DrawingHatch::Outer);
    ExpectPoint(FirstPoint(converted, 1), 0, 0);
    EXPECT_EQ(converted.TypeOfContour(1), ModelData_DrawingHatch::Inner);
}

TEST(HatchConverterTest, OtherFlagCombinationsGoThroughTheSorter)
{
    struct Case
    {
        const char* what;
        uint32_t innerFlags;
        uint32_t outerFlags;
    };
    // The small square comes first; the sorter puts the large one first,
    // as the outer contour, and types the small one inner.
    const Case cases[] = {
        {"two external paths", 1, 1},
        {"no external path", 0, 0},
        {"an outer path flagged 17", 0, 17},
        {"an inner path flagged 17", 17, 0},
        {"an outer polyline path flagged 7", 0, 7},
    };
    for (const Case& c : cases) {
        DWGSchema_Hatch hatch;
        hatch.patternName = "ANSI31";
        hatch.patternScale = 3.0;
        AddEdgePath(hatch, Square(2, 2, 1), c.innerFlags);
        if (c.outerFlags == 7) {
            hatch.paths.push_back({Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, true)});
            hatch.pathFlags.push_back(7);
            hatch.polylinePaths.push_back(true);
        } else {
            AddEdgePath(hatch, Square(0, 0, 10), c.outerFlags);
        }
        const ModelData_DrawingHatch converted = ConvertHatch(hatch, 1, 1.0);
        ASSERT_EQ(converted.NumberOfContours(), 2u) << c.what;
        ExpectPoint(FirstPoint(converted, 0), 0, 0);
        EXPECT_EQ(converted.TypeOfContour(0), ModelData_DrawingHatch::Outer) << c.what;
        ExpectPoint(FirstPoint(converted, 1), 2, 2);
        EXPECT_EQ(converted.TypeOfContour(1), ModelData_DrawingHatch::Inner) << c.what;
        EXPECT_EQ(converted.Pattern(), ModelData_DrawingHatch::ANSI31) << c.what;
        EXPECT_DOUBLE_EQ(converted.Scale(), 3.0) << c.what;
    }
}

TEST(HatchConverterTest, AHatchWithoutPathsIsSortedIntoNothing)
{
    DWGSchema_Hatch hatch;
    hatch.patternName = "ISO02";
    const ModelData_DrawingHatch converted = ConvertHatch(hatch, 1, 1.0);
    EXPECT_EQ(converted.NumberOfContours(), 0u);
    EXPECT_EQ(converted.Pattern(), ModelData_DrawingHatch::ISO02);
}

TEST(HatchConverterTest, APathThatLostItsEdgesKeepsThePatternOfItsHatch)
{
    // Two external paths go to the sorter; the second gives a contour
    // without curves (its only arc has no range), which bounds nothing and
    // is typed outer.
    Base_Handle<DWGSchema_Circle> rangeless;
    DWGSchema_Circle::Create(rangeless);
    rangeless->radius = 1.0;
    DWGSchema_Hatch hatch;
    SetPattern(hatch, "ANSI31", 2.0, 0.0, 6.35);
    hatch.doubled = true;
    hatch.patternAngle = 0.5;
    AddEdgePath(hatch, Square(2, 2, 1), 1);
    AddEdgePath(hatch, {rangeless}, 1);
    AddEdgePath(hatch, Square(0, 0, 10), 0);

    const ModelData_DrawingHatch converted = ConvertHatch(hatch, 1, 1.0);
    ASSERT_EQ(converted.NumberOfContours(), 3u);
    EXPECT_EQ(converted.Contour(0).NumberOfCurves(), 0u);
    EXPECT_EQ(converted.TypeOfContour(0), ModelData_DrawingHatch::Outer);
    ExpectPoint(FirstPoint(converted, 1), 0, 0);
    EXPECT_EQ(converted.TypeOfContour(1), ModelData_DrawingHatch::Outer);
    ExpectPoint(FirstPoint(converted, 2), 2, 2);
    EXPECT_EQ(converted.TypeOfContour(2), ModelData_DrawingHatch::Inner);
    EXPECT_NE(converted.Pattern(), ModelData_DrawingHatch().Pattern());
    EXPECT_EQ(converted.Style(), ModelData_DrawingHatch::Double);
    EXPECT_DOUBLE_EQ(converted.Angle(), 0.5);
}

TEST(HatchConverterTest, WhenTheSorterFailsTheContoursStayOnAPlainHatch)
{
    // Two external paths go to the sorter; the second is an arc that
    // reaches past the largest double, which the sorter cannot classify.
    DWGSchema_Hatch hatch;
    SetPattern(hatch, "ANSI31", 2.0, 0.0, 6.35);
    hatch.doubled = true;
    hatch.patternAngle = 0.5;
    AddEdgePath(hatch, Square(2, 2, 1), 1);
    AddEdgePath(hatch, {Arc(1.7e308, 0, 1.7e308, 0.0, 1.0, true)}, 1);
    AddEdgePath(hatch, Square(0, 0, 10), 0);

    const ModelData_DrawingHatch converted = ConvertHatch(hatch, 1, 1.0);
    ASSERT_EQ(converted.NumberOfContours(), 3u);
    ExpectPoint(FirstPoint(converted, 0), 2, 2);
    EXPECT_EQ(converted.TypeOfContour(0), ModelData_DrawingHatch::Outer);
    EXPECT_EQ(converted.Contour(1).NumberOfCurves(), 1u);
    EXPECT_EQ(converted.TypeOfContour(1), ModelData_DrawingHatch::Outer);
    ExpectPoint(FirstPoint(converted, 2), 0, 0);
    EXPECT_EQ(converted.TypeOfContour(2), ModelData_DrawingHatch::Inner);
    const ModelData_DrawingHatch defaults;
    EXPECT_EQ(converted.Pattern(), defaults.Pattern());
    EXPECT_EQ(converted.Scale(), defaults.Scale());
    EXPECT_EQ(converted.Style(), defaults.Style());
    EXPECT_EQ(converted.Angle(), defaults.Angle());
    EXPECT_EQ(converted.NumberOfDefinitionLines(), 0u);
}

TEST(HatchConverterTest, ListsThatDisagreeAreReadSafely)
{
    // More paths than flags and markers: the missing flags count as 0, a
    // missing marker goes by the flags.
    DWGSchema_Hatch hatch;
    hatch.paths.push_back(Square(0, 0, 10));
    hatch.paths.push_back({Polyline({{2, 2}, {3, 2}, {3, 3}}, {}, true)});
    hatch.paths.push_back(Square(20, 0, 1));
    hatch.pathFlags = {1, DWGSchema_Hatch::kPolylinePath};
    hatch.polylinePaths = {false};
    ModelData_DrawingHatch converted;
    ASSERT_NO_THROW(converted = ConvertHatch(hatch, 0, 1.0));
    ASSERT_EQ(converted.NumberOfContours(), 3u);
    EXPECT_EQ(converted.Contour(0).NumberOfCurves(), 4u);
    EXPECT_EQ(converted.TypeOfContour(0), ModelData_DrawingHatch::Outer);
    EXPECT_EQ(converted.Contour(1).NumberOfCurves(), 3u);
    EXPECT_EQ(converted.TypeOfContour(1), ModelData_DrawingHatch::Inner);
    EXPECT_EQ(converted.Contour(2).NumberOfCurves(), 4u);
    EXPECT_EQ(converted.TypeOfContour(2), ModelData_DrawingHatch::Inner);

    // More flags than paths: the flags still choose the road, and only the
    // paths give contours.
    DWGSchema_Hatch extra;
    extra.paths.push_back(Square(0, 0, 1));
    extra.pathFlags = {1, 1, 1};
    extra.polylinePaths = {false, true, true};
    ASSERT_NO_THROW(converted = ConvertHatch(extra, 0, 1.0));
    EXPECT_EQ(converted.NumberOfContours(), 1u);
}

TEST(HatchConverterTest, PolylineTheGeometryRefusesCostsOnlyItsContour)
{
    // Vertices so far out that the bulge arc's ends round to one point.
    DWGSchema_Hatch hatch;
    AddPolylinePath(hatch, {Polyline({{1e300, -0.84}, {1e300, 0.0}, {0.4, -6.2}}, {6.9, 0.0, 0.0}, true)}, 1);
    AddEdgePath(hatch, Square(0, 0, 1), 0);
    ModelData_DrawingHatch converted;
    ASSERT_NO_THROW(converted = ConvertHatch(hatch, 1, 1.0));
    ASSERT_EQ(converted.NumberOfContours(), 2u);
    EXPECT_EQ(converted.Contour(1).NumberOfCurves(), 4u);
}

TEST(HatchConverterTest, TransformHatchMapsEveryCurveAndDropsCollapsedOnes)
{
    DWGSchema_Hatch hatch;
    hatch.patternName = "ANSI31";
    hatch.patternAngle = 0.25;
    AddEdgePath(hatch, {Line(0, 0, 2, 0), Arc(2, 1, 1, -M_PI / 2.0, M_PI / 2.0, true), Line(2, 2, 0, 0)}, 1);
    ModelData_DrawingHatch converted = ConvertHatch(hatch, 1, 1.0);
    const double scale = converted.Scale();
    const ModelData_DrawingPiecewiseContour contour = converted.Contour(0);
    const Handle(Geom2d_Curve) before = contour.Curve(1).Data();

    // The identity, and a transform that differs from it by less than 1e-9,
    // change nothing at all.
    TransformHatch(converted, Transform2d());
    TransformHatch(converted, Transform2d(1, 0, 0, 1, 5e-10, 0));
    EXPECT_EQ(contour.Curve(1).Data(), before);
    ExpectPoint(Start(contour.Curve(0)), 0, 0, 0.0);

    // A shift moves every curve; the hatch's pattern stays.
    TransformHatch(converted, Transform2d(1, 0, 0, 1, 10, 20));
    ASSERT_EQ(converted.Contour(0).NumberOfCurves(), 3u);
    ExpectPoint(Start(contour.Curve(0)), 10, 20);
    ExpectPoint(End(contour.Curve(1)), 12, 22);
    ExpectPoint(End(contour.Curve(2)), 10, 20);
    EXPECT_EQ(converted.Scale(), scale);
    EXPECT_EQ(converted.Angle(), 0.25);
    EXPECT_EQ(converted.Pattern(), ModelData_DrawingHatch::ANSI31);

    // A stretch keeps the arc as a trimmed B-spline between the mapped ends.
    TransformHatch(converted, Transform2d(2, 0, 0, 1, 0, 0));
    ASSERT_EQ(contour.NumberOfCurves(), 3u);
    ExpectPoint(Start(contour.Curve(1)), 24, 20);
    ExpectPoint(End(contour.Curve(1)), 24, 22);

    // Collapsing x: the horizontal segment is gone, the others stay in
    // order.
    TransformHatch(converted, Transform2d(0, 0, 0, 1, 0, 0));
    ASSERT_EQ(contour.NumberOfCurves(), 2u);
    ExpectPoint(Start(contour.Curve(0)), 0, 20);
    ExpectPoint(End(contour.Curve(0)), 0, 22);
    ExpectPoint(Start(contour.Curve(1)), 0, 22);
    ExpectPoint(End(contour.Curve(1)), 0, 20);

    // A null hatch, and a transform with NaN, do not throw.
    ModelData_DrawingHatch null(nullptr);
    EXPECT_NO_THROW(TransformHatch(null, Transform2d(2, 0, 0, 2, 0, 0)));
    EXPECT_NO_THROW(TransformHatch(converted, Transform2d(kNaN, 0, 0, 1, 0, 0)));
}
