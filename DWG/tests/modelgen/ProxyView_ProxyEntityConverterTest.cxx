// Proxy entities drawn into a layout's accumulator: which classes are
// skipped, how the trait records change what follows, how push and pop
// records move the geometry, and which layer the elements land on.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include <ModelData_Circle2d.hxx>
#include <ModelData_DrawingCurveSet.hxx>
#include <ModelData_DrawingHatch.hxx>
#include <ModelData_DrawingText.hxx>

#include "DWGModelG_DrawingConverterState.hxx"
#include "DWGModelG_LayoutContext.hxx"
#include "DWGModelG_ProxyEntityConverter.hxx"
#include "DWGModelG_StyleResolver.hxx"
#include "DWGSchema_Color.hxx"
#include "DWGSchema_ProxyEntity.hxx"
#include "DWGSchema_ProxyGraphicCircle.hxx"
#include "DWGSchema_ProxyGraphicPolygon.hxx"
#include "DWGSchema_ProxyGraphicPopModelXForm.hxx"
#include "DWGSchema_ProxyGraphicPushModelXForm.hxx"
#include "DWGSchema_ProxyGraphicSubentColor.hxx"
#include "DWGSchema_ProxyGraphicSubentFillOn.hxx"
#include "DWGSchema_ProxyGraphicSubentLineType.hxx"
#include "DWGSchema_ProxyGraphicSubentLineWeight.hxx"
#include "DWGSchema_ProxyGraphicSubentMarker.hxx"
#include "DWGSchema_ProxyGraphicSubentTrueColor.hxx"
#include "DWGSchema_ProxyGraphicUnicodeText.hxx"
#include "DrawingViewAccumulator.hxx"
#include "Model3DTest_Objects.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

class ProxyConverterTest : public ::testing::Test
{
protected:
    ProxyConverterTest() : state(0, 2.0), context(state, ModelData_DrawingSheet())
    {
        zero = &objects.Layer("0", DWGSchema_FullColor::ColorIndex, DWGSchema_RGBA{255, 255, 255, 255});
        walls = &objects.Layer("A", DWGSchema_FullColor::ColorIndex, DWGSchema_RGBA{0, 0, 255, 255});
        walls->lineWeight = {0.5, DWGSchema_LineWeight::Explicit};
        dashed = &objects.LineType("DASHED");
        walls->layerLineType = dashed;
        for (const DWGSchema_Layer* layer : {zero, static_cast<const DWGSchema_Layer*>(walls)}) {
            state.layerMap.emplace(layer, ModelData_DrawingLayer(Base_UTF16String(std::string(layer->name.begin(), layer->name.end()))));
        }
    }

    //! A proxy of the class on the layer, coloured green.
    DWGSchema_ProxyEntity& Proxy(const char* className, const DWGSchema_Layer* layer)
    {
        auto& proxy = objects.Make<DWGSchema_ProxyEntity>();
        proxy.className = DWGBase_String(className);
        proxy.layer = layer;
        proxy.color.kind = DWGSchema_EntityColor::Explicit;
        proxy.color.rgba = DWGSchema_RGBA{0, 255, 0, 255};
        return proxy;
    }

    template <typename Record>
    Record& Add(DWGSchema_ProxyEntity& proxy)
    {
        Base_Handle<Record> record = Base_MakeHandled<Record>();
        Record& result = *record;
        proxy.records.emplace_back(record.get());
        return result;
    }

    DWGSchema_ProxyGraphicCircle& AddCircle(DWGSchema_ProxyEntity& proxy, double x, double y, double r)
    {
        auto& circle = Add<DWGSchema_ProxyGraphicCircle>(proxy);
        circle.center = {x, y, 0};
        circle.radius = r;
        circle.normal = {0, 0, 1};
        return circle;
    }

    DWGSchema_ProxyGraphicPolygon& AddTriangle(DWGSchema_ProxyEntity& proxy)
    {
        auto& polygon = Add<DWGSchema_ProxyGraphicPolygon>(proxy);
        polygon.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        polygon.pointCount = 3;
        return polygon;
    }

    //! Converts the proxy with the initial transform and returns the view.
    ModelData_DrawingView Convert(const DWGSchema_ProxyEntity& proxy, const Transform2d& initial = Transform2d())
    {
        DWGModelG_ProxyEntityConverter converter(&accumulator, &context, &inserts, &initial);
        converter.Convert(proxy);
        return accumulator.BuildView();
    }

    //! The curves of the view's curve sets, each with its set's appearance.
    static std::vector<std::pair<ModelData_Curve2d, ModelData_Appearance>> CurvesOf(const ModelData_DrawingView& view)
    {
        std::vector<std::pair<ModelData_Curve2d, ModelData_Appearance>> curves;
        for (const ModelData_DrawingElement& element : view.Elements()) {
            if (element.TypeId() == ModelData_DrawingCurveSet::GetTypeId()) {
                for (const ModelData_Curve2d& curve : ModelData_DrawingCurveSet(element).Curves()) {
                    curves.emplace_back(curve, view.ElementAppearance(element));
                }
            }
        }
        return curves;
    }

    static std::size_t CountOf(const ModelData_DrawingView& view, std::size_t typeId)
    {
        std::size_t count = 0;
        for (const ModelData_DrawingElement& element : view.Elements()) {
            count += element.TypeId() == typeId ? 1 : 0;
        }
        return count;
    }

    static ModelData_Color ColorOf(const ModelData_Appearance& appearance)
    {
        ModelData_Color color;
        EXPECT_TRUE(appearance.ToColor(color));
        return color;
    }

    model3dtest::Objects objects;
    DWGModelG_DrawingConverterState state;
    DWGModelG_LayoutContext context;
    DrawingViewAccumulator accumulator;
    DWGModelG_InsertStack inserts;
    const DWGSchema_Layer* zero = nullptr;
    DWGSchema_Layer* walls = nullptr;
    const DWGSchema_LType* dashed = nullptr;
};

} // namespace

// "AcDbWipeout" draws nothing; the same name in other letter case is drawn.
TEST_F(ProxyConverterTest, SkippedClassesDrawNothing)
{
    auto& wipeout = Proxy("AcDbWipeout", walls);
    AddCircle(wipeout, 0, 0, 1);
    EXPECT_EQ(Convert(wipeout).NumberOfElements(), 0u);

    auto& other = Proxy("ACDBWIPEOUT", walls);
    AddCircle(other, 0, 0, 1);
    EXPECT_EQ(CurvesOf(Convert(other)).size(), 1u);
}

// A polygon with fill on is its closed outline plus a solid hatch inside
// it; with fill off only the outline.
TEST_F(ProxyConverterTest, FilledPolygonAddsASolidHatch)
{
    auto& proxy = Proxy("AcDbCustom", walls);
    AddTriangle(proxy);
    Add<DWGSchema_ProxyGraphicSubentFillOn>(proxy).fillOn = true;
    AddTriangle(proxy);
    const ModelData_DrawingView view = Convert(proxy);
    const auto curves = CurvesOf(view);
    ASSERT_EQ(curves.size(), 2u);
    for (const auto& [curve, appearance] : curves) {
        EXPECT_EQ(curve.Type(), ModelData_Curve2d::BSpline);
        const gp_Pnt2d start = curve.Value(curve.UMin());
        const gp_Pnt2d end = curve.Value(curve.UMax());
        EXPECT_NEAR(start.Distance(end), 0.0, 1e-12);
    }
    ASSERT_EQ(CountOf(view, ModelData_DrawingHatch::GetTypeId()), 1u);
    for (const ModelData_DrawingElement& element : view.Elements()) {
        if (element.TypeId() == ModelData_DrawingHatch::GetTypeId()) {
            const ModelData_DrawingHatch hatch(element);
            EXPECT_EQ(hatch.Pattern(), ModelData_DrawingHatch::Solid);
            ASSERT_EQ(hatch.NumberOfContours(), 1u);
            EXPECT_EQ(hatch.TypeOfContour(0), ModelData_DrawingHatch::Outer);
        }
    }
}

// Colour records: an index draws in the palette's colour; a true colour
// given as bytes leaves the colour to the entity; without a colour record
// the entity's colour is used.
TEST_F(ProxyConverterTest, ColourRecordsChooseThePaletteOrTheEntity)
{
    auto& proxy = Proxy("AcDbCustom", walls);
    AddCircle(proxy, 0, 0, 1);
    Add<DWGSchema_ProxyGraphicSubentColor>(proxy).value = 1;
    AddCircle(proxy, 0, 0, 2);
    auto& bytes = Add<DWGSchema_ProxyGraphicSubentTrueColor>(proxy);
    bytes.kind = DWGSchema_ProxyGraphicSubentTrueColor::ColorBytes;
    bytes.colorBytes = {10, 20, 30, 255};
    AddCircle(proxy, 0, 0, 3);
    auto& index = Add<DWGSchema_ProxyGraphicSubentTrueColor>(proxy);
    index.kind = DWGSchema_ProxyGraphicSubentTrueColor::ColorIndex;
    index.colorIndex = 5;
    AddCircle(proxy, 0, 0, 4);

    std::map<double, ModelData_Color> byRadius;
    for (const auto& [curve, appearance] : CurvesOf(Convert(proxy))) {
        byRadius[ModelData_Circle2d::Cast(curve).Radius()] = ColorOf(appearance);
    }
    ASSERT_EQ(byRadius.size(), 4u);
    const auto expect = [&](double radius, DWGSchema_RGBA rgba) {
        const ModelData_Color& c = byRadius[radius];
        EXPECT_FLOAT_EQ(c.R(), rgba.r / 255.0f) << radius;
        EXPECT_FLOAT_EQ(c.G(), rgba.g / 255.0f) << radius;
        EXPECT_FLOAT_EQ(c.B(), rgba.b / 255.0f) << radius;
    };
    expect(2.0, DWGSchema_RGBA{0, 255, 0, 255});
    expect(4.0, AciColorToRGBA(1));
    expect(6.0, DWGSchema_RGBA{0, 255, 0, 255});
    expect(8.0, AciColorToRGBA(5));
}

// Line-weight records choose where the width comes from: −1 the layer, −2
// the enclosing insert, −3 and explicit weights the entity (whose surface
// appearance has no line properties: the default 0.25). Line type −1 takes
// the layer's pattern.
TEST_F(ProxyConverterTest, LineRecordsChooseTheSourceOfWidthAndPattern)
{
    auto& proxy = Proxy("AcDbCustom", walls);
    const auto addWeighted = [&](int32_t weight, double radius) {
        Add<DWGSchema_ProxyGraphicSubentLineWeight>(proxy).value = weight;
        AddCircle(proxy, 0, 0, radius);
    };
    addWeighted(-1, 1);
    addWeighted(35, 2);
    addWeighted(-3, 3);
    addWeighted(-1, 4);
    Add<DWGSchema_ProxyGraphicSubentLineType>(proxy).value = -1;
    AddCircle(proxy, 0, 0, 5);
    Add<DWGSchema_ProxyGraphicSubentLineType>(proxy).value = 7;
    AddCircle(proxy, 0, 0, 6);

    std::map<double, ModelData_LineProperties> byRadius;
    for (const auto& [curve, appearance] : CurvesOf(Convert(proxy))) {
        ASSERT_TRUE(appearance.HasLineProperties());
        byRadius[ModelData_Circle2d::Cast(curve).Radius() / 2.0] = appearance.LineProperties();
    }
    ASSERT_EQ(byRadius.size(), 6u);
    EXPECT_FLOAT_EQ(byRadius[1].Width(), 0.5f);
    EXPECT_FLOAT_EQ(byRadius[2].Width(), 0.25f);
    EXPECT_FLOAT_EQ(byRadius[3].Width(), 0.25f);
    EXPECT_FLOAT_EQ(byRadius[4].Width(), 0.5f);
    EXPECT_EQ(byRadius[4].PatternCode(), ModelData_LineProperties::kSolid);
    const uint32_t layerPattern = DWGModelG_StyleResolver::ClassifyLineType(*dashed);
    EXPECT_NE(layerPattern, ModelData_LineProperties::kSolid);
    EXPECT_EQ(byRadius[5].PatternCode(), layerPattern);
    EXPECT_EQ(byRadius[6].PatternCode(), ModelData_LineProperties::kSolid);
}

// A marker record between two circles resets colour, fill, sources and the
// transform stack for the second.
TEST_F(ProxyConverterTest, MarkerResetsTheTraits)
{
    auto& proxy = Proxy("AcDbCustom", walls);
    Add<DWGSchema_ProxyGraphicSubentColor>(proxy).value = 1;
    Add<DWGSchema_ProxyGraphicSubentLineWeight>(proxy).value = -1;
    Add<DWGSchema_ProxyGraphicSubentFillOn>(proxy).fillOn = true;
    Add<DWGSchema_ProxyGraphicPushModelXForm>(proxy).matrix = {1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    AddCircle(proxy, 0, 0, 1);
    Add<DWGSchema_ProxyGraphicSubentMarker>(proxy).value = 7;
    AddCircle(proxy, 0, 0, 1);
    AddTriangle(proxy);

    const ModelData_DrawingView view = Convert(proxy);
    const auto curves = CurvesOf(view);
    ASSERT_EQ(curves.size(), 3u);
    const auto& [first, firstLook] = curves[0];
    const auto& [second, secondLook] = curves[1];
    EXPECT_NEAR(ModelData_Circle2d::Cast(first).Circle()->Location().X(), 20.0, 1e-12);
    EXPECT_FLOAT_EQ(ColorOf(firstLook).R(), 1.0f);
    EXPECT_FLOAT_EQ(firstLook.LineProperties().Width(), 0.5f);
    EXPECT_NEAR(ModelData_Circle2d::Cast(second).Circle()->Location().X(), 0.0, 1e-12);
    EXPECT_FLOAT_EQ(ColorOf(secondLook).R(), 0.0f);
    EXPECT_FLOAT_EQ(ColorOf(secondLook).G(), 1.0f);
    EXPECT_FLOAT_EQ(secondLook.LineProperties().Width(), 0.25f);
    // Fill is off again: the triangle has no hatch.
    EXPECT_EQ(CountOf(view, ModelData_DrawingHatch::GetTypeId()), 0u);
}

// A push scaling by 2 and moving by (10, 0, 0), then a circle of radius 1
// at the origin: radius 2·s, centre (10·s, 0). Pops return to the initial
// transform and never leave the stack empty.
TEST_F(ProxyConverterTest, PushAndPopMoveTheGeometry)
{
    auto& proxy = Proxy("AcDbCustom", walls);
    Add<DWGSchema_ProxyGraphicPushModelXForm>(proxy).matrix = {2, 0, 0, 10, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
    AddCircle(proxy, 0, 0, 1);
    Add<DWGSchema_ProxyGraphicPopModelXForm>(proxy);
    Add<DWGSchema_ProxyGraphicPopModelXForm>(proxy);
    AddCircle(proxy, 1, 0, 1);

    // The drawing structure converter's transform: a move by (100, 0).
    const auto curves = CurvesOf(Convert(proxy, Transform2d(1, 0, 0, 1, 100, 0)));
    ASSERT_EQ(curves.size(), 2u);
    const ModelData_Circle2d pushed = ModelData_Circle2d::Cast(curves[0].first);
    EXPECT_NEAR(pushed.Radius(), 4.0, 1e-12);
    EXPECT_NEAR(pushed.Circle()->Location().X(), 120.0, 1e-12);
    EXPECT_NEAR(pushed.Circle()->Location().Y(), 0.0, 1e-12);
    const ModelData_Circle2d popped = ModelData_Circle2d::Cast(curves[1].first);
    EXPECT_NEAR(popped.Radius(), 2.0, 1e-12);
    EXPECT_NEAR(popped.Circle()->Location().X(), 102.0, 1e-12);
}

// A proxy on layer "0" inside an insert on layer "A" draws on the drawing
// layer of "A"; texts go to the same layer.
TEST_F(ProxyConverterTest, LayerZeroTakesTheLayerOfTheInsert)
{
    auto& insert = objects.Insert(nullptr);
    insert.layer = walls;
    inserts.Push(&insert);
    auto& proxy = Proxy("AcDbCustom", zero);
    AddCircle(proxy, 0, 0, 1);
    auto& text = Add<DWGSchema_ProxyGraphicUnicodeText>(proxy);
    text.normal = {0, 0, 1};
    text.direction = {1, 0, 0};
    text.height = 2.5;
    text.text = Base_UTF16String(std::u16string(u"Door\0", 5));

    const ModelData_DrawingView view = Convert(proxy);
    EXPECT_EQ(view.NumberOfElements(), 2u);
    const ModelData_DrawingLayer& drawn = state.layerMap.at(walls);
    EXPECT_EQ(drawn.NumberOfElements(), 2u);
    EXPECT_EQ(state.layerMap.at(zero).NumberOfElements(), 0u);
    for (const ModelData_DrawingElement& element : view.Elements()) {
        if (element.TypeId() == ModelData_DrawingText::GetTypeId()) {
            const ModelData_DrawingText drawnText(element);
            EXPECT_EQ(drawnText.Text(), Base_UTF16String("Door"));
            EXPECT_FLOAT_EQ(drawnText.FontSize(), 5.0f);
        }
    }
    // The insert stack is as it was.
    ASSERT_EQ(inserts.Size(), 1u);
    EXPECT_EQ(inserts.Top(), &insert);
}

// A proxy without records, or whose records draw nothing, adds nothing.
TEST_F(ProxyConverterTest, RecordsOffThePlaneAddNothing)
{
    auto& proxy = Proxy("AcDbCustom", walls);
    AddCircle(proxy, 0, 0, 1).center.z = 1e-6;
    AddCircle(proxy, 0, 0, 1).normal = {1, 0, 0};
    auto& polygon = AddTriangle(proxy);
    polygon.points[1].z = 1e-7;
    Add<DWGSchema_ProxyGraphicPolygon>(proxy);
    EXPECT_EQ(Convert(proxy).NumberOfElements(), 0u);
    EXPECT_EQ(Convert(Proxy("AcDbCustom", walls)).NumberOfElements(), 0u);
}
