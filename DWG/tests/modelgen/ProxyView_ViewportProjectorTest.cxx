// Model space projected through paper-space viewports: the mapping from the
// view box onto the viewport's outline, which elements survive the outline,
// how they are copied, and which sheets receive the views.
#include <gtest/gtest.h>

#include <cmath>

#include <ModelData_Circle2d.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_DrawingPiecewiseContour.hxx>
#include <ModelData_TextProperties.hxx>
#include <ModelData_TrimmedCurve2d.hxx>
#include <VisAlgo_DrawingBoundingBox.hxx>

#include "DWGModelG_Geometry2d.hxx"
#include "DWGModelG_OccurrenceBudget.hxx"
#include "DWGModelG_ViewportProjector.hxx"
#include "DWGSchema_Viewport.hxx"
#include "LogCapture.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

// A viewport of the given size on paper centred at (cx, cy), looking at the
// model area of the given view height centred at (mx, my).
void SetViewport(DWGSchema_Viewport& viewport, double cx, double cy, double width, double height, double mx,
                 double my, double viewHeight, double twist = 0.0)
{
    viewport.centre = {cx, cy, 0.0};
    viewport.width = width;
    viewport.height = height;
    viewport.viewTarget = {mx, my, 0.0};
    viewport.viewCentre = {0.0, 0.0};
    viewport.viewHeight = viewHeight;
    viewport.twistAngle = twist;
}

// The viewport that shows the model square [-50, 50]² one to one on the
// paper square [0, 100]².
void SetUnitViewport(DWGSchema_Viewport& viewport, double twist = 0.0)
{
    SetViewport(viewport, 50, 50, 100, 100, 0, 0, 100, twist);
}

ModelData_Appearance Red()
{
    return ModelData_Appearance(ModelData_Color(1.0f, 0.0f, 0.0f));
}

ModelData_Curve2d Segment(double x1, double y1, double x2, double y2)
{
    return MakeSegment2d(gp_XY(x1, y1), gp_XY(x2, y2));
}

ModelData_Curve2d Circle(double cx, double cy, double r)
{
    return ModelData_Circle2d(ModelData_Axis2Placement2d(ModelData_Point2d(cx, cy), ModelData_Direction2d::XDir()), r);
}

ModelData_DrawingText Text(const char* content, double x, double y, float size)
{
    ModelData_DrawingText text;
    text.SetText(Base_UTF16String(content));
    ModelData_TextProperties properties;
    properties.SetFontSize(size);
    text.SetTextProperties(properties);
    text.SetTextOrigin(ModelData_Point2d(x, y));
    return text;
}

// A sheet with one view holding the elements, each under the appearance.
template <typename... Elements>
ModelData_DrawingSheet Sheet(const char* name, const ModelData_Appearance& appearance, const Elements&... elements)
{
    ModelData_DrawingSheet sheet;
    sheet.SetName(Base_UTF16String(name));
    ModelData_DrawingView view;
    const auto add = [&](const ModelData_DrawingElement& element) {
        view.Add(element);
        view.SetElementAppearance(element, appearance);
    };
    (add(elements), ...);
    sheet.AddView(view);
    return sheet;
}

ModelData_DrawingCurveSet Curves(std::initializer_list<ModelData_Curve2d> curves)
{
    ModelData_DrawingCurveSet set;
    for (const ModelData_Curve2d& curve : curves) {
        set.AddCurve(curve);
    }
    return set;
}

DWGModelG_ViewportProjector::Output Project(const ModelData_DrawingSheet& model, const DWGSchema_Viewport& viewport,
                                            double s = 1.0)
{
    const auto elements = DWGModelG_ViewportProjector::CollectElements(model);
    DWGModelG_ViewportProjector projector;
    EXPECT_TRUE(projector.Setup(elements, viewport, s));
    return projector.Project();
}

// The curves of the output group of the appearance.
std::vector<ModelData_Curve2d> CurvesOf(const DWGModelG_ViewportProjector::Output& output,
                                        const ModelData_Appearance& appearance)
{
    for (const auto& [key, set] : output.curves.Entries()) {
        if (key == appearance) {
            return set.Curves();
        }
    }
    return {};
}

void ExpectPoint(const gp_Pnt2d& p, double x, double y, double tolerance = 1e-6)
{
    EXPECT_NEAR(p.X(), x, tolerance);
    EXPECT_NEAR(p.Y(), y, tolerance);
}

} // namespace

// The view box maps exactly onto the outline on paper, its centre onto the
// viewport's centre, at the ratio of paper height to view height.
TEST(ProxyView_ViewportProjector, ViewBoxMapsOntoTheOutline)
{
    DWGSchema_Viewport viewport;
    SetViewport(viewport, 200, 100, 40, 20, 5, 5, 10);
    viewport.viewCentre = {1.0, -1.0};
    const DWGModelG_ViewportProjector::Elements none;
    DWGModelG_ViewportProjector projector;
    ASSERT_TRUE(projector.Setup(none, viewport, 2.0));

    EXPECT_DOUBLE_EQ(projector.Ratio(), 2.0);
    double xmin, ymin, xmax, ymax;
    projector.ViewFrame().box.Get(xmin, ymin, xmax, ymax);
    EXPECT_DOUBLE_EQ(xmin, -8.0);
    EXPECT_DOUBLE_EQ(ymin, -2.0);
    EXPECT_DOUBLE_EQ(xmax, 32.0);
    EXPECT_DOUBLE_EQ(ymax, 18.0);
    projector.PaperFrame().box.Get(xmin, ymin, xmax, ymax);
    EXPECT_DOUBLE_EQ(xmin, 360.0);
    EXPECT_DOUBLE_EQ(ymin, 180.0);
    EXPECT_DOUBLE_EQ(xmax, 440.0);
    EXPECT_DOUBLE_EQ(ymax, 220.0);

    ExpectPoint(gp_Pnt2d(projector.MapPoint(gp_XY(-8, -2))), 360, 180);
    ExpectPoint(gp_Pnt2d(projector.MapPoint(gp_XY(32, 18))), 440, 220);
    ExpectPoint(gp_Pnt2d(projector.MapPoint(gp_XY(12, 8))), 400, 200);
}

// A twist is reduced to one turn: 2π is no twist, −π/2 is 3π/2.
TEST(ProxyView_ViewportProjector, TwistIsReducedToOneTurn)
{
    const DWGModelG_ViewportProjector::Elements none;
    DWGSchema_Viewport viewport;
    DWGModelG_ViewportProjector projector;

    SetUnitViewport(viewport, 2.0 * M_PI);
    ASSERT_TRUE(projector.Setup(none, viewport, 1.0));
    EXPECT_LT(std::abs(projector.Twist()), 1e-7);
    ExpectPoint(gp_Pnt2d(projector.MapPoint(gp_XY(10, 0))), 60, 50);

    SetUnitViewport(viewport, -M_PI / 2.0);
    ASSERT_TRUE(projector.Setup(none, viewport, 1.0));
    EXPECT_NEAR(projector.Twist(), 1.5 * M_PI, 1e-12);
    // Turned counter-clockwise by 3π/2 about the view centre.
    ExpectPoint(gp_Pnt2d(projector.MapPoint(gp_XY(10, 0))), 50, 40);
}

// Viewports that give no scale between model and paper are not projected.
TEST(ProxyView_ViewportProjector, ViewportsWithoutScaleAreRefused)
{
    const DWGModelG_ViewportProjector::Elements none;
    struct Case
    {
        double width, height, viewHeight;
    };
    for (const Case& c : {Case{100, 0, 100}, Case{100, 100, 0}, Case{0, 100, 100}, Case{100, -100, 100},
                          Case{100, 100, NAN}, Case{INFINITY, 100, 100}}) {
        DWGSchema_Viewport viewport;
        SetViewport(viewport, 50, 50, c.width, c.height, 0, 0, c.viewHeight);
        DWGModelG_ViewportProjector projector;
        EXPECT_FALSE(projector.Setup(none, viewport, 1.0)) << c.width << " " << c.height << " " << c.viewHeight;
        EXPECT_TRUE(projector.Project().IsEmpty());
    }
}

// Points on the view box's border are projected, points outside it are not;
// NaN points are skipped.
TEST(ProxyView_ViewportProjector, PointsOnTheBorderAreProjected)
{
    ModelData_DrawingPointSet points;
    points.AddPoint(ModelData_Point2d(50, 0));
    points.AddPoint(ModelData_Point2d(50.001, 0));
    points.AddPoint(ModelData_Point2d(NAN, 0));
    points.AddPoint(ModelData_Point2d(-50, -50));
    DWGSchema_Viewport viewport;
    SetUnitViewport(viewport);
    const auto output = Project(Sheet("Model", ModelData_Appearance(), points), viewport);
    ASSERT_EQ(output.points.NumberOfPoints(), 2u);
    EXPECT_EQ(output.points.Point(0), ModelData_Point2d(100, 50));
    EXPECT_EQ(output.points.Point(1), ModelData_Point2d(0, 0));
}

// A curve whose box lies 85 % inside is cut at the outline; one that lies
// 95 % inside is taken whole and runs past the outline.
TEST(ProxyView_ViewportProjector, CurvesAreCutOnlyBelowNinetyPercentInside)
{
    DWGSchema_Viewport viewport;
    SetUnitViewport(viewport);
    const ModelData_Appearance red = Red();
    {
        const auto output = Project(Sheet("Model", red, Curves({Segment(33, 0, 53, 20)})), viewport);
        const auto curves = CurvesOf(output, red);
        ASSERT_EQ(curves.size(), 1u);
        ExpectPoint(curves[0].Value(curves[0].UMin()), 83, 50);
        ExpectPoint(curves[0].Value(curves[0].UMax()), 100, 67);
    }
    {
        const auto output = Project(Sheet("Model", red, Curves({Segment(31, 0, 51, 20)})), viewport);
        const auto curves = CurvesOf(output, red);
        ASSERT_EQ(curves.size(), 1u);
        ExpectPoint(curves[0].Value(curves[0].UMin()), 81, 50);
        ExpectPoint(curves[0].Value(curves[0].UMax()), 101, 70);
    }
}

// Curves of contours are projected as loose curves; curves outside are
// dropped; the source curves stay as they were.
TEST(ProxyView_ViewportProjector, ContourCurvesAreProjectedLooseAndSourcesStay)
{
    ModelData_DrawingPiecewiseContour contour;
    const ModelData_Curve2d inside = Segment(0, 0, 10, 0);
    contour.AddCurve(inside);
    contour.AddCurve(Segment(10, 0, 10, 10));
    contour.AddCurve(Segment(200, 0, 210, 0));
    DWGSchema_Viewport viewport;
    SetUnitViewport(viewport);
    const ModelData_Appearance red = Red();
    const auto output = Project(Sheet("Model", red, contour), viewport);
    const auto curves = CurvesOf(output, red);
    ASSERT_EQ(curves.size(), 2u);
    ExpectPoint(curves[0].Value(curves[0].UMin()), 50, 50);
    ExpectPoint(curves[0].Value(curves[0].UMax()), 60, 50);
    ExpectPoint(inside.Value(inside.UMax()), 10, 0);
}

// Texts: one whose box is 70 % inside is dropped, one 80 % inside is
// projected whole, with its font size scaled and its name kept.
TEST(ProxyView_ViewportProjector, TextsNeedThreeQuartersInside)
{
    DWGSchema_Viewport viewport;
    // The view box has been scaled down by 2 on paper: ratio 0.5.
    SetViewport(viewport, 25, 25, 50, 50, 0, 0, 100);
    const ModelData_DrawingText probe = Text("ABCDEFGH", 0, 0, 4.0f);
    const ModelData_Box2d box = VisAlgo_DrawingBoundingBox::Compute(probe);
    ASSERT_FALSE(box.IsEmpty());
    const double width = box.XRange();
    for (const double inside : {0.7, 0.8}) {
        // Put the box so that the given share of its width lies left of x = 50.
        const double x = 50.0 - inside * width - box.MinCorner().X();
        ModelData_DrawingText text = Text("ABCDEFGH", x, 0, 4.0f);
        text.SetName(Base_UTF16String("label"));
        const auto output = Project(Sheet("Model", Red(), text), viewport);
        if (inside < 0.75) {
            EXPECT_TRUE(output.texts.IsEmpty());
            EXPECT_TRUE(output.IsEmpty());
            continue;
        }
        ASSERT_EQ(output.texts.Entries().size(), 1u);
        ASSERT_EQ(output.texts.Entries()[0].second.size(), 1u);
        const ModelData_DrawingText copy = output.texts.Entries()[0].second[0];
        EXPECT_EQ(copy.Text(), Base_UTF16String("ABCDEFGH"));
        EXPECT_EQ(copy.Name(), Base_UTF16String("label"));
        EXPECT_FLOAT_EQ(copy.FontSize(), 2.0f);
        EXPECT_NEAR(copy.TextOrigin().X(), (x + 50.0) * 0.5, 1e-9);
        EXPECT_NEAR(copy.TextOrigin().Y(), 25.0, 1e-9);
        EXPECT_TRUE(copy.Modifiers().empty());
    }
}

// A twisted viewport turns text origins about the view centre and adds the
// twist to the rotation, in degrees.
TEST(ProxyView_ViewportProjector, TwistTurnsTexts)
{
    DWGSchema_Viewport viewport;
    SetUnitViewport(viewport, M_PI / 2.0);
    ModelData_DrawingText text = Text("A", 10, 0, 2.0f);
    ModelData_TextProperties properties = text.TextProperties();
    properties.SetRotation(30.0f);
    properties.SetJustification(ModelData_TextProperties::MiddleCenter);
    text.SetTextProperties(properties);
    const auto output = Project(Sheet("Model", Red(), text), viewport);
    ASSERT_EQ(output.texts.Entries().size(), 1u);
    const ModelData_DrawingText copy = output.texts.Entries()[0].second[0];
    EXPECT_NEAR(copy.TextOrigin().X(), 50.0, 1e-9);
    EXPECT_NEAR(copy.TextOrigin().Y(), 60.0, 1e-9);
    EXPECT_NEAR(copy.TextProperties().Rotation(), 120.0f, 1e-4);
    EXPECT_EQ(copy.TextProperties().Justification(), ModelData_TextProperties::MiddleCenter);
}

// A circle partly inside a twisted viewport is turned about the viewport's
// centre on paper and cut at the outline; the piece that runs across the
// circle's seam comes out as one arc.
TEST(ProxyView_ViewportProjector, TwistedCircleIsCutIntoOneArcAcrossItsSeam)
{
    DWGSchema_Viewport viewport;
    SetUnitViewport(viewport, M_PI);
    const ModelData_Appearance red = Red();
    // On the view box's right side; turned by π it lands on the left of the
    // view box, i.e. on the right side of the outline after the mapping.
    const auto output = Project(Sheet("Model", red, Curves({Circle(-50, 0, 10)})), viewport);
    const auto curves = CurvesOf(output, red);
    ASSERT_EQ(curves.size(), 1u);
    const ModelData_Curve2d& arc = curves[0];
    ASSERT_EQ(arc.Type(), ModelData_Curve2d::Trimmed);
    const gp_Pnt2d a = arc.Value(arc.UMin());
    const gp_Pnt2d b = arc.Value(arc.UMax());
    const gp_Pnt2d middle = arc.Value((arc.UMin() + arc.UMax()) / 2.0);
    EXPECT_NEAR(a.X(), 100.0, 1e-6);
    EXPECT_NEAR(b.X(), 100.0, 1e-6);
    EXPECT_NEAR(std::abs(a.Y() - b.Y()), 20.0, 1e-6);
    ExpectPoint(middle, 90, 50);
    EXPECT_NEAR(arc.UMax() - arc.UMin(), M_PI, 1e-6);
}

// A hatch one of whose boundary curves crosses the outline loses that
// curve; its inside curves remain, mapped, with the pattern, scale and style.
TEST(ProxyView_ViewportProjector, HatchLosesCurvesThatCrossTheOutline)
{
    ModelData_DrawingPiecewiseContour contour;
    contour.AddCurve(Segment(0, 0, 40, 0));
    contour.AddCurve(Segment(40, 0, 40, 10));
    contour.AddCurve(Segment(40, 10, 70, 40));
    contour.AddCurve(Segment(70, 40, 0, 0));
    ModelData_DrawingHatch hatch;
    hatch.AddContour(contour, ModelData_DrawingHatch::Outer);
    hatch.SetPattern(ModelData_DrawingHatch::ANSI31);
    hatch.SetScale(3.0);
    hatch.SetStyle(ModelData_DrawingHatch::Double);
    hatch.SetAngle(1.0);

    DWGSchema_Viewport viewport;
    SetUnitViewport(viewport);
    const ModelData_Appearance red = Red();
    const auto output = Project(Sheet("Model", red, hatch), viewport);
    ASSERT_EQ(output.hatches.Entries().size(), 1u);
    EXPECT_EQ(output.hatches.Entries()[0].first, red);
    const ModelData_DrawingHatch copy = output.hatches.Entries()[0].second.at(0);
    ASSERT_EQ(copy.NumberOfContours(), 1u);
    EXPECT_EQ(copy.TypeOfContour(0), ModelData_DrawingHatch::Outer);
    const ModelData_DrawingPiecewiseContour mapped = copy.Contour(0);
    ASSERT_EQ(mapped.NumberOfCurves(), 2u);
    const ModelData_Curve2d first = mapped.Curve(0);
    ExpectPoint(first.Value(first.UMin()), 50, 50);
    ExpectPoint(first.Value(first.UMax()), 90, 50);
    EXPECT_EQ(copy.Pattern(), ModelData_DrawingHatch::ANSI31);
    EXPECT_DOUBLE_EQ(copy.Scale(), 3.0);
    EXPECT_EQ(copy.Style(), ModelData_DrawingHatch::Double);
    EXPECT_DOUBLE_EQ(copy.Angle(), 0.0);
}

// The projected dimension is placed on paper but keeps the model's
// measurement value, its text scaled like other texts.
TEST(ProxyView_ViewportProjector, DimensionKeepsTheModelMeasurement)
{
    ModelData_DrawingLinearDimension dimension(ModelData_Point2d(0, 0), ModelData_Point2d(20, 0),
                                               ModelData_Point2d(10, 5), 20.0,
                                               ModelData_DrawingLinearDimension::Horizontal);
    dimension.SetText(Text("20", 8, 6, 2.0f));
    dimension.SetArrowheadPlacement(ModelData_DrawingDimension::Outside);
    dimension.SetAlignTextHorizontally(true);
    DWGSchema_Viewport viewport;
    // Twice the size on paper: view height 50 shown 100 high.
    SetViewport(viewport, 50, 50, 100, 100, 0, 0, 50);
    const auto output = Project(Sheet("Model", Red(), dimension), viewport);
    ASSERT_EQ(output.dimensions.Entries().size(), 1u);
    const ModelData_DrawingLinearDimension copy = output.dimensions.Entries()[0].second.at(0);
    EXPECT_DOUBLE_EQ(copy.MeasurementValue(), 20.0);
    EXPECT_EQ(copy.FirstReferencePoint(), ModelData_Point2d(50, 50));
    EXPECT_EQ(copy.SecondReferencePoint(), ModelData_Point2d(90, 50));
    EXPECT_EQ(copy.DimensionLinePoint(), ModelData_Point2d(70, 60));
    EXPECT_EQ(copy.Rotation(), ModelData_DrawingLinearDimension::Horizontal);
    EXPECT_EQ(copy.ArrowheadPlacement(), ModelData_DrawingDimension::Outside);
    EXPECT_TRUE(copy.AlignTextHorizontally());
    ASSERT_FALSE(copy.Text().IsNull());
    EXPECT_FLOAT_EQ(copy.Text().FontSize(), 4.0f);
    EXPECT_EQ(copy.Text().TextOrigin(), ModelData_Point2d(66, 62));
}

// The view: curve sets (the outline under no appearance), then points, then
// texts, each element but the points under its appearance.
TEST(ProxyView_ViewportProjector, ViewHoldsCurvesPointsAndTextsWithTheOutline)
{
    ModelData_DrawingPointSet points;
    points.AddPoint(ModelData_Point2d(1, 1));
    DWGSchema_Viewport viewport;
    SetUnitViewport(viewport);
    const ModelData_Appearance red = Red();
    const auto output =
        Project(Sheet("Model", red, Curves({Segment(0, 0, 10, 10)}), points, Text("A", 0, 0, 1.0f)), viewport);
    const auto outline = CurvesOf(output, ModelData_Appearance());
    ASSERT_EQ(outline.size(), 4u);
    ExpectPoint(outline[0].Value(outline[0].UMin()), 0, 0);
    ExpectPoint(outline[1].Value(outline[1].UMin()), 100, 0);
    ExpectPoint(outline[2].Value(outline[2].UMin()), 100, 100);
    ExpectPoint(outline[3].Value(outline[3].UMin()), 0, 100);
    ExpectPoint(outline[3].Value(outline[3].UMax()), 0, 0);

    const ModelData_DrawingView view = DWGModelG_ViewportProjector::MakeView(output);
    ASSERT_EQ(view.NumberOfElements(), 4u);
    EXPECT_EQ(view.Element(0).TypeId(), ModelData_DrawingCurveSet::GetTypeId());
    EXPECT_EQ(view.Element(1).TypeId(), ModelData_DrawingCurveSet::GetTypeId());
    EXPECT_EQ(view.Element(2).TypeId(), ModelData_DrawingPointSet::GetTypeId());
    EXPECT_EQ(view.Element(3).TypeId(), ModelData_DrawingText::GetTypeId());
    EXPECT_EQ(view.ElementAppearance(view.Element(0)), red);
    EXPECT_TRUE(view.ElementAppearance(view.Element(1)).IsNull());
    EXPECT_TRUE(view.ElementAppearance(view.Element(2)).IsNull());
    EXPECT_EQ(view.ElementAppearance(view.Element(3)), red);
}

// Which sheets receive the views, and which sheets join the drawing.
TEST(ProxyView_ProjectViewports, SheetsReceiveViewsOfProductiveViewports)
{
    const ModelData_DrawingSheet model = Sheet("Model", Red(), Curves({Segment(0, 0, 10, 10)}));
    ModelData_DrawingSheet kept;
    kept.SetName(Base_UTF16String("Layout1"));
    ModelData_DrawingSheet leftOut;
    leftOut.SetName(Base_UTF16String("Layout2"));
    ModelData_DrawingSheet empty;
    empty.SetName(Base_UTF16String("Layout3"));

    DWGSchema_Viewport shows, showsToo, showsNothing;
    SetUnitViewport(shows);
    SetViewport(showsToo, 300, 50, 100, 100, 5, 5, 100);
    SetViewport(showsNothing, 50, 50, 100, 100, 1000, 1000, 100);

    ModelData_Drawing drawing;
    drawing.AddSheet(model);
    drawing.AddSheet(kept);
    const DWGModelG_SheetSet added = {model, kept};
    const DWGModelG_RecordedViewports viewports = {
        {leftOut, &shows}, {kept, &shows}, {empty, &showsNothing}, {leftOut, &showsToo}, {kept, nullptr}};
    DWGModelG_OccurrenceBudget budget(0, 0);
    DWGModelG_ProjectViewports(added, viewports, 1.0, drawing, budget);

    // The sheet left out by its own layout follows the sorted ones, once.
    ASSERT_EQ(drawing.NumberOfSheets(), 3u);
    EXPECT_EQ(drawing.Sheets()[2], leftOut);
    EXPECT_EQ(leftOut.NumberOfViews(), 2u);
    EXPECT_EQ(kept.NumberOfViews(), 1u);
    EXPECT_EQ(empty.NumberOfViews(), 0u);
    // Each view has its own outline next to the projected line.
    for (const ModelData_DrawingView& view : leftOut.Views()) {
        ASSERT_EQ(view.NumberOfElements(), 2u);
        EXPECT_EQ(ModelData_DrawingCurveSet(view.Element(1)).NumberOfCurves(), 4u);
    }
    // The model sheet stays as it was.
    EXPECT_EQ(model.NumberOfViews(), 1u);
    EXPECT_EQ(model.View(0).NumberOfElements(), 1u);
}

// Without a sheet named exactly "Model" nothing is projected.
TEST(ProxyView_ProjectViewports, NothingWithoutTheModelSheet)
{
    const ModelData_DrawingSheet model = Sheet("model", Red(), Curves({Segment(0, 0, 10, 10)}));
    ModelData_DrawingSheet layout;
    DWGSchema_Viewport viewport;
    SetUnitViewport(viewport);
    ModelData_Drawing drawing;
    drawing.AddSheet(model);
    DWGModelG_OccurrenceBudget budget(0, 0);
    DWGModelG_ProjectViewports({model}, {{layout, &viewport}}, 1.0, drawing, budget);
    EXPECT_EQ(drawing.NumberOfSheets(), 1u);
    EXPECT_EQ(layout.NumberOfViews(), 0u);
}

// Each viewport takes what it shows from the drawing's budget: here the
// three curves of model space and its outline, seven units, of which the
// budget has room for two viewports. The third and every viewport after it
// are not projected, and one warning says so.
TEST(ProxyView_ProjectViewports, ViewportsTakeWhatTheyShowFromTheBudget)
{
    const ModelData_DrawingSheet model =
        Sheet("Model", Red(), Curves({Segment(0, 0, 10, 10), Segment(0, 10, 10, 0), Segment(0, 5, 10, 5)}));
    ModelData_DrawingSheet layout;
    layout.SetName(Base_UTF16String("Layout1"));
    DWGSchema_Viewport viewport;
    SetUnitViewport(viewport);
    ModelData_Drawing drawing;
    drawing.AddSheet(model);
    DWGModelG_OccurrenceBudget budget(0, 0);
    ASSERT_TRUE(budget.Take(budget.Limit() - 15, 0, 1));
    dwgtest::LogCapture log;
    DWGModelG_ProjectViewports({model, layout}, DWGModelG_RecordedViewports(4, {layout, &viewport}), 1.0, drawing,
                               budget);
    EXPECT_EQ(layout.NumberOfViews(), 2u);
    EXPECT_EQ(budget.Used(), budget.Limit() - 1);
    EXPECT_TRUE(budget.IsSpent());
    EXPECT_EQ(log.records.size(), 1u);
}

// Viewports that show nothing take nothing from the budget, but all of them
// together look at no more than 16 model-space elements per unit of it:
// here 2,000 curves, looked at by 3,201 viewports that all show somewhere
// else. The viewport that would look past that is named in one warning.
TEST(ProxyView_ProjectViewports, ViewportsLookAtABoundedNumberOfElements)
{
    ModelData_DrawingCurveSet curves;
    for (int i = 0; i < 2000; ++i) {
        curves.AddCurve(Segment(0, i, 10, i));
    }
    const ModelData_DrawingSheet model = Sheet("Model", Red(), curves);
    ModelData_DrawingSheet layout;
    DWGSchema_Viewport elsewhere;
    SetViewport(elsewhere, 50, 50, 100, 100, 1e6, 1e6, 100);
    elsewhere.handle = 0x44;
    ModelData_Drawing drawing;
    drawing.AddSheet(model);
    DWGModelG_OccurrenceBudget budget(0, 0);
    ASSERT_EQ(budget.Limit() * kExaminedPerUnit / 2000, 3200u);
    dwgtest::LogCapture log;
    DWGModelG_ProjectViewports({model}, DWGModelG_RecordedViewports(3201, {layout, &elsewhere}), 1.0, drawing,
                               budget);
    EXPECT_EQ(layout.NumberOfViews(), 0u);
    EXPECT_EQ(budget.Used(), 0u);
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_NE(log.records[0].message.find("DWG object 68 "), std::string::npos) << log.records[0].message;
}

// A viewport whose view is 1.76e307 times smaller than its outline takes a
// line through its view centre past the largest double, where Open CASCADE
// refuses to trim it. The line is left out of that view with one warning
// naming the viewport, the point beside it is shown, and nothing is thrown
// out of the projection (a damaged drawing found it).
TEST(ProxyView_ProjectViewports, AnElementTheViewportCannotMapIsLeftOutOfItsView)
{
    ModelData_DrawingPointSet points;
    points.AddPoint(ModelData_Point2d(0, 0));
    const ModelData_DrawingSheet model = Sheet("Model", Red(), Curves({Segment(-50, -25, 50, 25)}), points);
    ModelData_DrawingSheet layout;
    layout.SetName(Base_UTF16String("Layout1"));
    DWGSchema_Viewport viewport;
    SetViewport(viewport, 50, 50, 100, 100, 0, 0, 100 / 1.76e307);
    viewport.handle = 0x45;
    ModelData_Drawing drawing;
    drawing.AddSheet(model);
    DWGModelG_OccurrenceBudget budget(0, 0);
    dwgtest::LogCapture log;
    ASSERT_NO_THROW(DWGModelG_ProjectViewports({model, layout}, {{layout, &viewport}}, 1.0, drawing, budget));
    ASSERT_EQ(layout.NumberOfViews(), 1u);
    std::size_t shownPoints = 0;
    for (const ModelData_DrawingElement& element : layout.View(0).Elements()) {
        const ModelData_DrawingPointSet set(element);
        shownPoints += set.IsNull() ? 0 : set.NumberOfPoints();
    }
    EXPECT_EQ(shownPoints, 1u);
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_NE(log.records[0].message.find("DWG object 69 "), std::string::npos) << log.records[0].message;
}
