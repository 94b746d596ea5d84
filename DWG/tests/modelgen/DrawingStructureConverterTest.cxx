#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <ModelData_DrawingCurveSet.hxx>
#include <ModelData_DrawingHatch.hxx>
#include <ModelData_DrawingLeader.hxx>
#include <ModelData_DrawingLinearDimension.hxx>
#include <ModelData_DrawingPointSet.hxx>
#include <ModelData_DrawingText.hxx>

#include "DWGSchema_Arc.hxx"
#include "DWGSchema_AttDef.hxx"
#include "DWGSchema_AttRib.hxx"
#include "DWGSchema_BlockReference.hxx"
#include "DWGSchema_Circle.hxx"
#include "DWGSchema_ComplexEntity.hxx"
#include "DWGSchema_Ellipse.hxx"
#include "DWGSchema_DimensionDiameter.hxx"
#include "DWGSchema_DimensionLinear.hxx"
#include "DWGSchema_Hatch.hxx"
#include "DWGSchema_Leader.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_MInsertBlock.hxx"
#include "DWGSchema_MLeader.hxx"
#include "DWGSchema_MText.hxx"
#include "DWGSchema_Polyline2D.hxx"
#include "DWGSchema_Spline.hxx"
#include "DWGSchema_Text.hxx"
#include "DWGSchema_Vertex2D.hxx"
#include "DWGSchema_Viewport.hxx"
#include "DrawingTestModel.hxx"

using namespace drawingtest;

namespace {

constexpr double kPi = 3.14159265358979323846;

//! Every curve of the view's curve sets, in view order.
std::vector<ModelData_Curve2d> CurvesOf(const ModelData_DrawingView& view)
{
    std::vector<ModelData_Curve2d> curves;
    if (view.IsNull()) {
        return curves;
    }
    for (const auto& element : view.Elements()) {
        const ModelData_DrawingCurveSet set(element);
        if (!set.IsNull()) {
            curves.insert(curves.end(), set.Curves().begin(), set.Curves().end());
        }
    }
    return curves;
}

std::vector<ModelData_DrawingText> TextsOf(const ModelData_DrawingView& view)
{
    std::vector<ModelData_DrawingText> texts;
    if (!view.IsNull()) {
        for (const auto& element : view.Elements()) {
            const ModelData_DrawingText text(element);
            if (!text.IsNull()) {
                texts.push_back(text);
            }
        }
    }
    return texts;
}

gp_Pnt2d Start(const ModelData_Curve2d& curve)
{
    return curve.Data()->Value(curve.Data()->FirstParameter());
}

gp_Pnt2d End(const ModelData_Curve2d& curve)
{
    return curve.Data()->Value(curve.Data()->LastParameter());
}

void ExpectPoint(const gp_Pnt2d& p, double x, double y)
{
    EXPECT_NEAR(p.X(), x, 1e-9);
    EXPECT_NEAR(p.Y(), y, 1e-9);
}

//! A model with the layer "0" and model space, and the view of its sheet
//! "Model" after the build.
class DrawingStructureConverterTest : public ::testing::Test
{
protected:
    DrawingStructureConverterTest() : layer0(test.Layer("0")), model(test.ModelSpace()) {}

    ModelData_DrawingView ModelView(double scale = 1.0)
    {
        drawing = test.Build(scale);
        return ViewOf(drawing, "Model");
    }

    DWGSchema_Circle& Circle(DWGSchema_BlockHeader& block, double x, double y, double r)
    {
        auto& circle = test.Entity<DWGSchema_Circle>(block, &layer0);
        circle.center = {x, y, 0.0};
        circle.radius = r;
        circle.extrusion = {0.0, 0.0, 1.0};
        return circle;
    }

    DWGSchema_Text& Text(DWGSchema_BlockHeader& block, double x, double y)
    {
        auto& text = test.Entity<DWGSchema_Text>(block, &layer0);
        text.value = "Hi";
        text.height = 2.0;
        text.insertionPoint = {x, y};
        text.extrusion = {0.0, 0.0, 1.0};
        return text;
    }

    TestModel test;
    const DWGSchema_Layer& layer0;
    DWGSchema_BlockHeader& model;
    ModelData_Drawing drawing{nullptr};
};

} // namespace

TEST_F(DrawingStructureConverterTest, ALineWithCoincidentEndsIsAPointAndALineOffThePlaneIsNothing)
{
    auto& point = test.Line(model, &layer0, 3, 4, 3 + 5e-8, 4);
    static_cast<void>(point);
    auto& lifted = test.Line(model, &layer0, 0, 0, 1, 0);
    lifted.endPoint.z = 1e-6;
    auto& nan = test.Line(model, &layer0, 0, 0, 1, 0);
    nan.startPoint.z = std::numeric_limits<double>::quiet_NaN();

    const ModelData_DrawingView view = ModelView(2.0);
    ASSERT_EQ(view.NumberOfElements(), 1u);
    const ModelData_DrawingPointSet points(view.Element(0));
    ASSERT_EQ(points.NumberOfPoints(), 1u);
    EXPECT_DOUBLE_EQ(points.Point(0).X(), 6.0);
    EXPECT_DOUBLE_EQ(points.Point(0).Y(), 8.0);
}

TEST_F(DrawingStructureConverterTest, CurvesOnTheXYPlaneAreDrawnAndOthersAreNot)
{
    auto& flipped = test.Entity<DWGSchema_Arc>(model, &layer0);
    flipped.center = {5, 0, 0};
    flipped.radius = 1;
    flipped.endAngle = kPi / 2;
    flipped.extrusion = {0, 0, -1};
    Circle(model, 0, 0, 1).extrusion = {0, 0, -1};
    Circle(model, 0, 0, 1).center.z = 2e-5;
    Circle(model, 0, 0, -1);
    Circle(model, 0, 0, std::numeric_limits<double>::infinity());
    auto& ellipse = test.Entity<DWGSchema_Ellipse>(model, &layer0);
    ellipse.majorAxis = {2, 0, 1e-6};
    ellipse.axisRatio = 0.5;
    ellipse.endAngle = 2 * kPi;
    ellipse.extrusion = {0, 0, 1};

    const std::vector<ModelData_Curve2d> curves = CurvesOf(ModelView());
    ASSERT_EQ(curves.size(), 2u);
    ExpectPoint(Start(curves[0]), -6, 0);
    ExpectPoint(End(curves[0]), -5, 1);
}

TEST_F(DrawingStructureConverterTest, ASplineWithOneControlPointOffThePlaneIsDropped)
{
    const auto spline = [&](double z) {
        auto& s = test.Entity<DWGSchema_Spline>(model, &layer0);
        s.degree = 1;
        s.controlPoints = std::make_unique<DWGSchema_Spline::ControlPointsDataType>();
        s.controlPoints->knots = {0, 0, 1, 1};
        s.controlPoints->controlPoints = {{0, 0, 0}, {1, 1, z}};
    };
    spline(0.0);
    spline(1e-12);
    test.Entity<DWGSchema_Spline>(model, &layer0);  // no data at all
    EXPECT_EQ(CurvesOf(ModelView()).size(), 1u);
}

TEST_F(DrawingStructureConverterTest, PolylinesBecomeTheirPieces)
{
    auto& lw = test.Entity<DWGSchema_LWPolyline>(model, &layer0);
    lw.points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    auto& polyline = test.Entity<DWGSchema_Polyline2D>(model, &layer0);
    polyline.extrusion = {0, 0, 1};
    polyline.closed = true;
    std::vector<DWGSchema_Vertex2D*> vertices;
    for (const auto& p : std::vector<DWGBase_Point2d>{{0, 0}, {2, 0}, {2, 2}}) {
        auto& vertex = test.Add<DWGSchema_Vertex2D>();
        vertex.point = {p.x, p.y, 0.0};
        polyline.children.push_back(&vertex);
        vertices.push_back(&vertex);
    }
    // The same vertices in polylines that are not drawn: a vertex off the
    // plane, a child that is no vertex, no vertices.
    auto& lifted = test.Entity<DWGSchema_Polyline2D>(model, &layer0);
    auto& raised = test.Add<DWGSchema_Vertex2D>();
    raised.point = {0, 0, 2e-5};
    lifted.children = {vertices[0], &raised};
    auto& mixed = test.Entity<DWGSchema_Polyline2D>(model, &layer0);
    mixed.children = {vertices[0], &test.Add<DWGSchema_Line>()};
    test.Entity<DWGSchema_Polyline2D>(model, &layer0);

    EXPECT_EQ(CurvesOf(ModelView()).size(), 3u + 3u);
}

TEST_F(DrawingStructureConverterTest, FittedPolylinesDrawTheirFittedCurve)
{
    // Curve fitting stores the fitted arcs as vertices with bulges (the
    // inserted ones flagged 1); spline fitting stores the spline's points as
    // vertices flagged 8 beside the frame's control points (flagged 16).
    auto vertex = [&](double x, double y, double bulge, uint16_t flags) {
        auto& v = test.Add<DWGSchema_Vertex2D>();
        v.point = {x, y, 0.0};
        v.bulge = bulge;
        v.curveFitVertex = (flags & DWGSchema_Vertex2D::CurveFitVertex) != 0;
        v.splineVertex = (flags & DWGSchema_Vertex2D::SplineVertex) != 0;
        v.splineFrameControlPoint = (flags & DWGSchema_Vertex2D::SplineFrameControlPoint) != 0;
        return &v;
    };
    auto& curveFit = test.Entity<DWGSchema_Polyline2D>(model, &layer0);
    curveFit.extrusion = {0, 0, 1};
    curveFit.curveFit = true;
    curveFit.children = {vertex(0, 0, 0.3, 0), vertex(1, 1, -0.3, 1), vertex(2, 0, 0.0, 0)};
    auto& splineFit = test.Entity<DWGSchema_Polyline2D>(model, &layer0);
    splineFit.extrusion = {0, 0, 1};
    splineFit.splineFit = true;
    splineFit.children = {vertex(0, 5, 0, 16), vertex(0, 6, 0, 8), vertex(1, 7, 0, 8), vertex(2, 6, 0, 8),
                          vertex(2, 5, 0, 16)};

    // Two arcs of the curve fit, two segments through the spline's points.
    EXPECT_EQ(CurvesOf(ModelView()).size(), 2u + 2u);
}

TEST_F(DrawingStructureConverterTest, TheSecondGroupOfAComplexEntityIsDrawn)
{
    auto& complex = test.Entity<DWGSchema_ComplexEntity>(model, &layer0);
    complex.visible = false;  // no visibility test
    complex.first.objectSegments.push_back({nullptr, {0, 0, 0}, {9, 9, 0}});
    complex.second.objectSegments.push_back({nullptr, {0, 0, 0}, {1, 0, 0}});
    complex.second.valuedSegments.push_back({1.0, {0, 0, 0}, {1, 1, 0}});
    DWGSchema_ComplexEntity::Arc arc;
    arc.radius = 1;
    arc.sweepAngle = kPi / 2;
    arc.centre = {0, 0, 0};
    arc.normal = {0, 0, 1};
    arc.start = {1, 0, 0};
    complex.second.arcs.push_back(arc);
    arc.sweepAngle = 0.0;  // no arc
    complex.second.arcs.push_back(arc);

    const std::vector<ModelData_Curve2d> curves = CurvesOf(ModelView());
    ASSERT_EQ(curves.size(), 2u);
    ExpectPoint(End(curves[1]), 0, 1);
}

TEST_F(DrawingStructureConverterTest, ABlockBasePointMovesItsContent)
{
    auto& block = test.Block("B");
    block.basePoint = {10, 0, 0};
    test.Line(block, &layer0, 10, 0, 11, 0);
    test.Insert(model, &layer0, block, 0, 0);

    const std::vector<ModelData_Curve2d> curves = CurvesOf(ModelView(2.0));
    ASSERT_EQ(curves.size(), 1u);
    ExpectPoint(Start(curves[0]), 0, 0);
    ExpectPoint(End(curves[0]), 2, 0);
}

TEST_F(DrawingStructureConverterTest, NestedInsertsApplyTheInnerPlacementFirst)
{
    auto& inner = test.Block("Inner");
    test.Line(inner, &layer0, 1, 0, 2, 0);
    auto& outer = test.Block("Outer");
    auto& nested = test.Insert(outer, &layer0, inner, 10, 0);
    nested.scale = {2, 2, 2};
    auto& top = test.Insert(model, &layer0, outer, 0, 5);
    top.rotation = kPi / 2;

    const std::vector<ModelData_Curve2d> curves = CurvesOf(ModelView());
    ASSERT_EQ(curves.size(), 1u);
    // Inner: (1, 0) -> (12, 0); outer: turned a quarter, then up 5.
    ExpectPoint(Start(curves[0]), 0, 17);
    ExpectPoint(End(curves[0]), 0, 19);
}

TEST_F(DrawingStructureConverterTest, InsertsOutOfThePlaneDrawOnlyTheirAttributes)
{
    const auto blockWithLine = [&](const std::string& name) -> DWGSchema_BlockHeader& {
        auto& block = test.Block(name);
        test.Line(block, &layer0, 1, 0, 2, 0);
        return block;
    };
    const auto attribute = [&](DWGSchema_Insert& insert) {
        auto& attrib = test.Add<DWGSchema_AttRib>();
        attrib.layer = &layer0;
        attrib.value = "A";
        attrib.height = 1.0;
        insert.attributes.push_back(&attrib);
        return &attrib;
    };
    auto& hidden = test.Insert(model, &layer0, blockWithLine("Hidden"), 0, 0);
    hidden.visible = false;
    attribute(hidden);
    auto& standing = test.Insert(model, &layer0, blockWithLine("Standing"), 0, 0);
    standing.extrusion = {0, -1, 0};
    attribute(standing);
    auto& upsideDown = test.Insert(model, &layer0, blockWithLine("UpsideDown"), 0, 0);
    upsideDown.extrusion = {0, 0, -1};
    attribute(upsideDown)->invisible = true;
    // Only attributes of the list are drawn: a line or a definition there is
    // passed over.
    upsideDown.attributes.push_back(&test.Line(test.Block("Unused"), &layer0, 0, 0, 5, 5));
    auto& definition = test.Add<DWGSchema_AttDef>();
    definition.layer = &layer0;
    definition.value = "D";
    definition.height = 1.0;
    upsideDown.attributes.push_back(&definition);

    const ModelData_DrawingView view = ModelView();
    const std::vector<ModelData_Curve2d> curves = CurvesOf(view);
    ASSERT_EQ(curves.size(), 1u);
    ExpectPoint(Start(curves[0]), -1, 0);
    ExpectPoint(End(curves[0]), -2, 0);
    EXPECT_EQ(TextsOf(view).size(), 1u);
}

TEST_F(DrawingStructureConverterTest, AttributeDefinitionsAreNeverDrawn)
{
    auto& definition = test.Entity<DWGSchema_AttDef>(model, &layer0);
    definition.value = "TAG";
    definition.height = 1.0;
    EXPECT_TRUE(ModelView().IsNull());
    EXPECT_EQ(drawing.NumberOfSheets(), 0u);
}

TEST_F(DrawingStructureConverterTest, ABlockReferenceScalesItsBlockByItsViewport)
{
    auto& block = test.Block("B");
    test.Line(block, &layer0, 0, 0, 1, 0);
    auto& viewport = test.Add<DWGSchema_Viewport>();
    viewport.height = 100;
    viewport.viewHeight = 50;
    viewport.centre = {20, 30, 0};
    auto& reference = test.Entity<DWGSchema_BlockReference>(model, &layer0);
    reference.blockHeader = &block;
    reference.associatedViewport = &viewport;
    // Inside an insert, a block reference without a viewport draws its
    // block where it stands.
    auto& holder = test.Block("Holder");
    auto& plain = test.Entity<DWGSchema_BlockReference>(holder, &layer0);
    plain.blockHeader = &block;
    test.Insert(model, &layer0, holder, 100, 0);
    // A viewport without a view height draws nothing.
    auto& flat = test.Add<DWGSchema_Viewport>();
    flat.height = 10;
    auto& degenerate = test.Entity<DWGSchema_BlockReference>(model, &layer0);
    degenerate.blockHeader = &block;
    degenerate.associatedViewport = &flat;

    const std::vector<ModelData_Curve2d> curves = CurvesOf(ModelView());
    ASSERT_EQ(curves.size(), 2u);
    ExpectPoint(Start(curves[0]), 20, 30);
    ExpectPoint(End(curves[0]), 22, 30);
    ExpectPoint(Start(curves[1]), 0, 0);
    ExpectPoint(End(curves[1]), 1, 0);
}

TEST_F(DrawingStructureConverterTest, AMultipleInsertDrawsItsBlockOnceAtItsInsertionPoint)
{
    auto& block = test.Block("B");
    test.Line(block, &layer0, 0, 0, 1, 0);
    auto& minsert = test.Entity<DWGSchema_MInsertBlock>(model, &layer0);
    minsert.blockHeader = &block;
    minsert.insertionPoint = {4, 5, 0};
    minsert.rowCount = 3;
    minsert.columnCount = 3;

    const std::vector<ModelData_Curve2d> curves = CurvesOf(ModelView(10.0));
    ASSERT_EQ(curves.size(), 1u);
    // The insertion point is not scaled, the block's content is.
    ExpectPoint(Start(curves[0]), 4, 5);
    ExpectPoint(End(curves[0]), 14, 5);
}

TEST_F(DrawingStructureConverterTest, ViewportsAreRecordedByTheirStatusFlags)
{
    auto& paper = test.Block("*Paper_Space");
    test.Line(paper, &layer0, 0, 0, 1, 0);
    test.Layout("Layout1", paper, 1);
    const uint32_t flags[] = {0x8000, 0x8060, 0xCC020, 0x28000, 0x8020, 0};
    std::vector<const DWGSchema_Viewport*> viewports;
    for (uint32_t f : flags) {
        auto& viewport = test.Entity<DWGSchema_Viewport>(paper, &layer0);
        viewport.statusFlags = f;
        viewport.viewDirection = {0, 0, 1};
        viewports.push_back(&viewport);
    }
    auto& tilted = test.Entity<DWGSchema_Viewport>(paper, &layer0);
    tilted.statusFlags = 0x8000;
    tilted.viewDirection = {0, 1, 1};

    const DWGModelG_SortTableIndex index;
    DWGModelG_DrawingConverterState state(test.model.measurement, 1.0);
    DWGModelG_SheetList sheets;
    for (const auto& object : test.model.objects) {
        DWGModelG_ConvertLayout(state, test.repository, sheets, *object);
    }
    ASSERT_EQ(state.recordedViewports.size(), 3u);
    EXPECT_EQ(state.recordedViewports[0].second, viewports[0]);
    EXPECT_EQ(state.recordedViewports[1].second, viewports[1]);
    EXPECT_EQ(state.recordedViewports[2].second, viewports[2]);
    EXPECT_EQ(state.recordedViewports[0].first.Name().ToUTF8().Std(), "Layout1");
    // The viewports' sheet was kept: its layout drew the line.
    EXPECT_EQ(state.addedSheets.count(state.recordedViewports[0].first), 1u);
}

TEST_F(DrawingStructureConverterTest, EntitiesOnLayerZeroTakeTheLayerOfTheirInsert)
{
    const auto& walls = test.Layer("A");
    auto& block = test.Block("B");
    test.Line(block, &layer0, 0, 0, 1, 0);
    test.Insert(model, &walls, block, 0, 0);

    ModelView();
    ASSERT_EQ(drawing.NumberOfLayers(), 2u);
    EXPECT_EQ(drawing.Layers()[0].NumberOfElements(), 0u);
    EXPECT_EQ(drawing.Layers()[1].NumberOfElements(), 1u);
}

TEST_F(DrawingStructureConverterTest, EntitiesByBlockTakeTheColourOfEachInsertInTurn)
{
    // One circle by block, placed by a red, a blue and another red insert,
    // then two red circles of model space and a green one: the circles in a
    // row look alike only while their inserts do.
    auto& block = test.Block("B");
    Circle(block, 0, 0, 1).color.kind = DWGSchema_EntityColor::ByBlock;
    const uint8_t colours[][3] = {{255, 0, 0}, {0, 0, 255}, {255, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        SetColor(test.Insert(model, &layer0, block, 10.0 * i, 0), colours[i][0], colours[i][1], colours[i][2]);
    }
    SetColor(Circle(model, 0, 5, 1), 255, 0, 0);
    SetColor(Circle(model, 0, 6, 1), 255, 0, 0);
    SetColor(Circle(model, 0, 7, 1), 0, 255, 0);

    const ModelData_DrawingView view = ModelView();
    std::vector<std::pair<std::size_t, ModelData_Color>> sets;
    for (const auto& element : view.Elements()) {
        const ModelData_DrawingCurveSet set(element);
        ModelData_Color colour;
        ASSERT_FALSE(set.IsNull());
        ASSERT_TRUE(view.ElementAppearance(set).ToColor(colour));
        sets.emplace_back(set.NumberOfCurves(), colour);
    }
    const std::vector<std::pair<std::size_t, ModelData_Color>> expected = {
        {4, ModelData_Color(1, 0, 0, 1)}, {1, ModelData_Color(0, 0, 1, 1)}, {1, ModelData_Color(0, 1, 0, 1)}};
    EXPECT_EQ(sets, expected);
}

TEST_F(DrawingStructureConverterTest, AnEntityWhoseLayerIsNotADrawingLayerIsDrawnOnNone)
{
    test.Line(model, nullptr, 0, 0, 1, 0);
    // A layer record that is not among the parsed objects.
    Base_Handle<DWGSchema_Layer> stray = Base_MakeHandled<DWGSchema_Layer>();
    test.Line(model, stray.get(), 0, 1, 1, 1);
    test.Line(model, &layer0, 0, 2, 1, 2);

    ModelData_DrawingView view;
    ASSERT_NO_THROW(view = ModelView());
    ASSERT_EQ(view.NumberOfElements(), 2u);
    EXPECT_EQ(ModelData_DrawingCurveSet(view.Element(0)).NumberOfCurves(), 2u);
    EXPECT_EQ(ModelData_DrawingCurveSet(view.Element(1)).NumberOfCurves(), 1u);
    EXPECT_EQ(drawing.Layers()[0].NumberOfElements(), 1u);
}

TEST_F(DrawingStructureConverterTest, TextsCarryTheDisplayOrderOfTheirInsertPath)
{
    auto& block = test.Block("B");
    auto& inner = Text(block, 0, 0);
    static_cast<void>(inner);
    test.Insert(model, &layer0, block, 0, 0);
    test.Insert(model, &layer0, block, 10, 0);
    auto& paper = test.Block("*Paper_Space");
    auto& paperText = Text(paper, 1, 1);
    test.Layout("Layout1", paper, 1);

    const ModelData_DrawingView view = ModelView(1.0);
    const std::vector<ModelData_DrawingText> texts = TextsOf(view);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(OrderOf(texts[0]), 0);
    EXPECT_EQ(OrderOf(texts[1]), 1);
    EXPECT_DOUBLE_EQ(texts[1].TextOrigin().X(), 10.0);
    const std::vector<ModelData_DrawingText> onPaper = TextsOf(ViewOf(drawing, "Layout1"));
    ASSERT_EQ(onPaper.size(), 1u);
    EXPECT_EQ(OrderOf(onPaper[0]), static_cast<long long>(paperText.handle));
}

TEST_F(DrawingStructureConverterTest, TextsThatAreNotUtf8ReadInTheDrawingsCodePage)
{
    test.model.codePage = DWGCodePage::kAnsi1252;
    Text(model, 0, 0).value = "H\xF6he";
    auto& mtext = test.Entity<DWGSchema_MText>(model, &layer0);
    mtext.contents = "45\xB0N";
    mtext.textHeight = 2.0;
    mtext.xAxisDirection = {1, 0, 0};
    mtext.extrusion = {0, 0, 1};
    auto& leader = test.Entity<DWGSchema_MLeader>(model, &layer0);
    leader.hasTextContent = true;
    leader.textHeight = 2.0;
    leader.textContent.labelText = "Ma\xDF" "e";

    std::vector<std::string> read;
    const ModelData_DrawingView view = ModelView();
    for (const ModelData_DrawingText& text : TextsOf(view)) {
        read.push_back(text.Text().ToUTF8().Std());
    }
    for (const auto& element : view.Elements()) {
        const ModelData_DrawingLeader drawn(element);
        if (!drawn.IsNull() && !drawn.Text().IsNull()) {
            read.push_back(drawn.Text().Text().ToUTF8().Std());
        }
    }
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, (std::vector<std::string>{"45\xC2\xB0N", "H\xC3\xB6he", "Ma\xC3\x9F" "e"}));
}

TEST_F(DrawingStructureConverterTest, AnMTextOffThePlaneIsNotDrawnAndAFramedOneGetsItsFrameWhereItStands)
{
    const auto mtext = [&](DWGSchema_BlockHeader& block, double z, bool framed) -> DWGSchema_MText& {
        auto& m = test.Entity<DWGSchema_MText>(block, &layer0);
        m.contents = "Framed";
        m.textHeight = 2.0;
        m.insertionPoint = {0, 0, z};
        m.xAxisDirection = {1, 0, 0};
        m.extrusion = {0, 0, 1};
        m.attachment = 7;
        if (framed) {
            DWGSchema_MText::Background background;
            background.textFrame = true;
            m.background = std::move(background);
        }
        return m;
    };
    mtext(model, 1e-15, true);
    auto& block = test.Block("B");
    mtext(block, 0.0, true);
    test.Insert(model, &layer0, block, 100, 0);

    const ModelData_DrawingView view = ModelView();
    const std::vector<ModelData_DrawingText> texts = TextsOf(view);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(texts[0].TextOrigin().X(), 100.0);
    const std::vector<ModelData_Curve2d> frame = CurvesOf(view);
    ASSERT_EQ(frame.size(), 4u);
    // The frame starts at the text's bottom-left corner: moved once, with the text.
    EXPECT_NEAR(Start(frame[0]).X(), 100.0, 1e-9);
}

TEST_F(DrawingStructureConverterTest, HatchesAreDrawnWithTheirDisplayOrder)
{
    auto& hatch = test.Entity<DWGSchema_Hatch>(model, &layer0);
    hatch.solidFill = true;
    auto& invisible = test.Entity<DWGSchema_Hatch>(model, &layer0);
    invisible.visible = false;

    const ModelData_DrawingView view = ModelView();
    ASSERT_EQ(view.NumberOfElements(), 1u);
    EXPECT_EQ(view.Element(0).TypeId(), ModelData_DrawingHatch::GetTypeId());
    EXPECT_EQ(OrderOf(view.Element(0)), 0);
}

TEST_F(DrawingStructureConverterTest, NonFiniteInsertsDrawNothing)
{
    auto& block = test.Block("B");
    test.Line(block, &layer0, 0, 0, 1, 0);
    test.Insert(model, &layer0, block, 0, 0).scale.x = std::numeric_limits<double>::quiet_NaN();
    auto& reference = test.Entity<DWGSchema_MInsertBlock>(model, &layer0);
    reference.blockHeader = &block;
    reference.insertionPoint.x = std::numeric_limits<double>::infinity();
    auto& viewport = test.Add<DWGSchema_Viewport>();
    viewport.height = std::numeric_limits<double>::quiet_NaN();
    viewport.viewHeight = 1.0;
    auto& scaled = test.Entity<DWGSchema_BlockReference>(model, &layer0);
    scaled.blockHeader = &block;
    scaled.associatedViewport = &viewport;
    // The only curve: the line where it stands.
    test.Line(model, &layer0, 0, 0, 1, 0);

    const std::vector<ModelData_Curve2d> curves = CurvesOf(ModelView());
    ASSERT_EQ(curves.size(), 1u);
    ExpectPoint(Start(curves[0]), 0, 0);
}

TEST_F(DrawingStructureConverterTest, DimensionsOnTheConstraintLayerAreLeftOutWhateverTheirInsert)
{
    const auto& constraints = test.Layer("*LayerNameForDynamicConstraint");
    const auto& lowerCase = test.Layer("*layernamefordynamicconstraint");
    const auto& outer = test.Layer("A");
    auto& block = test.Block("B");
    const auto dimension = [&](const DWGSchema_Layer& layer) -> DWGSchema_DimensionLinear& {
        auto& d = test.Entity<DWGSchema_DimensionLinear>(block, &layer);
        d.firstExtensionLinePoint = {0, 0, 0};
        d.secondExtensionLinePoint = {4, 0, 0};
        d.dimensionLinePoint = {2, 1, 0};
        d.actualMeasurement = 4.0;
        return d;
    };
    dimension(constraints);
    dimension(lowerCase).visible = false;  // invisible dimensions are drawn
    test.Insert(model, &outer, block, 10, 0);

    const ModelData_DrawingView view = ModelView();
    ASSERT_EQ(view.NumberOfElements(), 1u);
    const ModelData_DrawingLinearDimension drawn(view.Element(0));
    ASSERT_FALSE(drawn.IsNull());
    EXPECT_EQ(drawn.FirstReferencePoint(), ModelData_Point2d(10, 0));
}

TEST_F(DrawingStructureConverterTest, ADiameterDimensionWithoutBlockContentAddsNothing)
{
    auto& without = test.Entity<DWGSchema_DimensionDiameter>(model, &layer0);
    without.secondChordPoint = {2, 0, 0};
    auto& emptyBlock = test.Block("*D1");
    auto& withEmpty = test.Entity<DWGSchema_DimensionDiameter>(model, &layer0);
    withEmpty.secondChordPoint = {2, 0, 0};
    withEmpty.block = &emptyBlock;
    EXPECT_TRUE(ModelView().IsNull());
}

TEST_F(DrawingStructureConverterTest, InvisibleLeadersAreDrawn)
{
    auto& leader = test.Entity<DWGSchema_Leader>(model, &layer0);
    leader.visible = false;
    leader.points = {{0, 0, 0}, {5, 5, 0}, {10, 5, 0}};
    leader.xDirection = {1, 0, 0};
    leader.extrusion = {0, 0, 1};

    const ModelData_DrawingView view = ModelView();
    ASSERT_EQ(view.NumberOfElements(), 1u);
    EXPECT_EQ(view.Element(0).TypeId(), ModelData_DrawingLeader::GetTypeId());
}

TEST_F(DrawingStructureConverterTest, SegmentsTooLongForALineAreLeftOut)
{
    test.Line(model, &layer0, 0, 0, 1e150, 0);
    auto& lw = test.Entity<DWGSchema_LWPolyline>(model, &layer0);
    lw.points = {{0, 0}, {-3e100, 0}, {-3e100, 1}};
    test.Line(model, &layer0, 1e90, 0, 1e90 + 1e80, 0);

    ModelData_DrawingView view;
    ASSERT_NO_THROW(view = ModelView());
    const std::vector<ModelData_Curve2d> curves = CurvesOf(view);
    // The last piece of the polyline and the short line far out.
    ASSERT_EQ(curves.size(), 2u);
}
