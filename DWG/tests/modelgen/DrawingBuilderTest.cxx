#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <ModelData_Curve2d.hxx>
#include <gp_Pnt2d.hxx>

#include "DWGModelG_BuildDrawing.hxx"
#include "DWGModelG_DisplayOrderExtractor.hxx"
#include "DWGSchema_SortentsTable.hxx"
#include "DWGSchema_Viewport.hxx"
#include "DrawingTestModel.hxx"

using namespace drawingtest;

namespace {

//! The display order of every registered occurrence of the entity, by the
//! length of its insert path.
std::vector<uint64_t> OrdersOf(const DWGModelG_DisplayOrderMap& orders, const DWGSchema_BaseEntity& entity)
{
    std::vector<uint64_t> result;
    for (const auto& [key, order] : orders) {
        if (key.Entity() == &entity) {
            result.push_back(order);
        }
    }
    std::sort(result.begin(), result.end());
    return result;
}

//! An accepted plan viewport of 100 by 100 centred at (50, 50) that shows a
//! model height of viewHeight.
DWGSchema_Viewport& PlanViewport(TestModel& test, DWGSchema_BlockHeader& paper, const DWGSchema_Layer& layer,
                                 double viewHeight)
{
    auto& viewport = test.Entity<DWGSchema_Viewport>(paper, &layer);
    viewport.statusFlags = 0x8000;
    viewport.viewDirection = {0, 0, 1};
    viewport.centre = {50, 50, 0};
    viewport.width = 100;
    viewport.height = 100;
    viewport.viewHeight = viewHeight;
    return viewport;
}

DWGModelG_DisplayOrderMap DisplayOrderOf(const TestModel& test)
{
    const DWGModelG_SortTableIndex index = DWGModelG_IndexSortTables(test.model);
    DWGModelG_DisplayOrderExtractor extractor(index);
    test.model.modelSpace->Accept(extractor);
    return extractor.TakeDisplayOrder();
}

} // namespace

TEST(DrawingBuilderTest, PaperSizesMatchTheStandardSizesAsStored)
{
    struct Case
    {
        double width;
        double height;
        uint16_t rotation;
        int code;
        int orientation;
    };
    const Case cases[] = {
        {210.0, 297.0, 0, 5, 1},     {210.0, 297.0, 1, 5, 0},   {210.0, 297.0, 3, 5, 0},
        {210.05, 297.05, 0, 5, 1},   {210.1, 297.0, 0, 1000, 0}, {297.0, 210.0, 0, 1000, 0},
        {0.0, 0.0, 0, 0, 0},         {0.0, 0.0, 2, 0, 0},       {841.0, 1189.0, 0, 1, 1},
        {215.9, 279.4, 2, 6, 0},     {863.6, 1117.6, 0, 10, 1}, {279.4, 431.8, 0, 7, 1},
    };
    for (const Case& c : cases) {
        const auto [code, orientation] = DWGModelG_PaperSize(c.width, c.height, c.rotation);
        EXPECT_EQ(code, c.code) << c.width << " x " << c.height;
        EXPECT_EQ(orientation, c.orientation) << c.width << " x " << c.height << " rotation " << c.rotation;
    }
}

TEST(DrawingBuilderTest, ACustomSheetKeepsTheLayoutSizeAndName)
{
    TestModel test;
    auto& block = test.Block("*Paper_Space");
    auto& layout = test.Layout("Plan", block, 1);
    layout.paperWidth = 210.1;
    layout.paperHeight = 297.0;
    const ModelData_DrawingSheet sheet = DWGModelG_MakeDrawingSheet(layout);
    EXPECT_TRUE(sheet.IsCustomSize());
    EXPECT_DOUBLE_EQ(sheet.Width(), 210.1);
    EXPECT_DOUBLE_EQ(sheet.Height(), 297.0);
    EXPECT_EQ(sheet.Name().ToUTF8().Std(), "Plan");
}

TEST(DrawingBuilderTest, SheetsFollowTheTabOrderAndEmptyLayoutsGiveNoSheet)
{
    TestModel test;
    const auto& layer = test.Layer("0");
    auto& model = test.ModelSpace(0);
    test.Line(model, &layer, 0, 0, 1, 0);
    auto& second = test.Block("*Paper_Space");
    test.Line(second, &layer, 0, 0, 1, 0);
    auto& first = test.Block("*Paper_Space0");
    test.Line(first, &layer, 0, 0, 1, 0);
    auto& empty = test.Block("*Paper_Space1");
    test.Layout("Second", second, 2);
    test.Layout("First", first, 1);
    test.Layout("Empty", empty, 3);
    // A layout without a block gives an empty view.
    test.Add<DWGSchema_Layout>().tabOrder = 4;

    const ModelData_Drawing drawing = test.Build();
    ASSERT_EQ(drawing.NumberOfSheets(), 3u);
    EXPECT_EQ(drawing.Sheets()[0].Name().ToUTF8().Std(), "Model");
    EXPECT_EQ(drawing.Sheets()[1].Name().ToUTF8().Std(), "First");
    EXPECT_EQ(drawing.Sheets()[2].Name().ToUTF8().Std(), "Second");
    for (const auto& sheet : drawing.Sheets()) {
        EXPECT_EQ(sheet.NumberOfViews(), 1u);
    }
}

TEST(DrawingBuilderTest, ALayerThatIsOffIsInvisibleAndAFrozenOneIsNot)
{
    TestModel test;
    test.Layer("0");
    test.Layer("Off", DWGSchema_Layer::Off);
    test.Layer("Frozen", DWGSchema_Layer::Frozen);
    test.Layer("Both", DWGSchema_Layer::Off | DWGSchema_Layer::Frozen);

    // No layouts: the layers and no sheet.
    const ModelData_Drawing drawing = test.Build();
    EXPECT_EQ(drawing.NumberOfSheets(), 0u);
    ASSERT_EQ(drawing.NumberOfLayers(), 4u);
    const bool visible[] = {true, false, true, false};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(drawing.Layers()[i].IsVisible(), visible[i]) << i;
        EXPECT_FALSE(drawing.Layers()[i].Appearance().IsNull());
    }
    EXPECT_EQ(drawing.Layers()[1].Name().ToUTF8().Std(), "Off");
    // Equal layer appearances are one object of the repository.
    EXPECT_TRUE(drawing.Layers()[0].Appearance().IsSame(drawing.Layers()[3].Appearance()));
}

TEST(DrawingBuilderTest, TheSortTableOrdersABlockAndUnlistedEntitiesTakeTheirHandle)
{
    TestModel test;
    auto& model = test.ModelSpace();
    auto& a = test.Line(model, nullptr, 0, 0, 1, 0);  // handle 0x12
    auto& b = test.Line(model, nullptr, 0, 1, 1, 1);  // 0x13
    auto& c = test.Line(model, nullptr, 0, 2, 1, 2);  // 0x14, not in the table
    auto& d = test.Line(model, nullptr, 0, 3, 1, 3);  // 0x15, listed twice
    auto& table = test.Add<DWGSchema_SortentsTable>();
    table.block = &model;
    table.entries = {{&b, 0x1}, {&a, 0x30}, {&d, 0x2}, {&d, 0x1}};
    // A second table of the same block does not count.
    auto& later = test.Add<DWGSchema_SortentsTable>();
    later.block = &model;
    later.entries = {{&a, 0x0}};

    const DWGModelG_DisplayOrderMap orders = DisplayOrderOf(test);
    // Keys: b 0x1, d 0x2, c 0x14, a 0x30.
    EXPECT_EQ(OrdersOf(orders, b), std::vector<uint64_t>{0});
    EXPECT_EQ(OrdersOf(orders, d), std::vector<uint64_t>{1});
    EXPECT_EQ(OrdersOf(orders, c), std::vector<uint64_t>{2});
    EXPECT_EQ(OrdersOf(orders, a), std::vector<uint64_t>{3});
}

TEST(DrawingBuilderTest, AnEntityListedButNotAChildIsStillNumberedAndSharedKeysKeepOne)
{
    TestModel test;
    auto& model = test.ModelSpace();
    auto& child = test.Line(model, nullptr, 0, 0, 1, 0);
    auto& loose = test.Add<DWGSchema_Line>();
    auto& twin = test.Line(model, nullptr, 0, 1, 1, 1);
    auto& table = test.Add<DWGSchema_SortentsTable>();
    table.block = &model;
    table.entries = {{&loose, 0x5}, {&child, 0x7}, {&twin, 0x7}};

    const DWGModelG_DisplayOrderMap orders = DisplayOrderOf(test);
    EXPECT_EQ(OrdersOf(orders, loose), std::vector<uint64_t>{0});
    EXPECT_EQ(OrdersOf(orders, child), std::vector<uint64_t>{1});
    EXPECT_TRUE(OrdersOf(orders, twin).empty());
}

TEST(DrawingBuilderTest, ABlockPlacedTwiceNumbersItsEntitiesOncePerInsertPath)
{
    TestModel test;
    auto& model = test.ModelSpace();
    auto& x = test.Block("X");
    auto& inner = test.Line(x, nullptr, 0, 0, 1, 0);
    auto& before = test.Line(model, nullptr, 0, 0, 1, 0);
    test.Insert(model, nullptr, x, 0, 0);
    test.Insert(model, nullptr, x, 5, 0);
    auto& after = test.Line(model, nullptr, 0, 0, 1, 0);

    const DWGModelG_DisplayOrderMap orders = DisplayOrderOf(test);
    EXPECT_EQ(OrdersOf(orders, before), std::vector<uint64_t>{0});
    EXPECT_EQ(OrdersOf(orders, inner), (std::vector<uint64_t>{1, 2}));
    EXPECT_EQ(OrdersOf(orders, after), std::vector<uint64_t>{3});
}

TEST(DrawingBuilderTest, ABlockThatInsertsItselfIsWalkedOnce)
{
    TestModel test;
    auto& model = test.ModelSpace();
    auto& x = test.Block("X");
    test.Line(x, nullptr, 0, 0, 1, 0);
    test.Insert(x, nullptr, x, 1, 0);
    test.Insert(model, nullptr, x, 0, 0);

    EXPECT_EQ(DisplayOrderOf(test).size(), 1u);
    const ModelData_Drawing drawing = test.Build();
    const ModelData_DrawingView view = ViewOf(drawing, "Model");
    ASSERT_FALSE(view.IsNull());
    EXPECT_EQ(ModelData_DrawingCurveSet(view.Element(0)).NumberOfCurves(), 1u);
}

TEST(DrawingBuilderTest, AModelWithoutModelSpaceGetsLayersAndPaperSpaceSheets)
{
    TestModel test;
    const auto& layer = test.Layer("0");
    auto& paper = test.Block("*Paper_Space");
    test.Line(paper, &layer, 0, 0, 1, 0);
    test.Layout("Layout1", paper, 1);

    const ModelData_Drawing drawing = test.Build();
    EXPECT_EQ(drawing.NumberOfLayers(), 1u);
    ASSERT_EQ(drawing.NumberOfSheets(), 1u);
    EXPECT_EQ(drawing.Sheets()[0].Name().ToUTF8().Std(), "Layout1");
}

TEST(DrawingBuilderTest, ALayoutThatOnlyItsViewportFillsIsAppendedAfterTheSortedSheets)
{
    TestModel test;
    const auto& layer = test.Layer("0");
    auto& model = test.ModelSpace(0);
    test.Line(model, &layer, -1, 0, 1, 0);
    auto& viewOnly = test.Block("*Paper_Space");
    PlanViewport(test, viewOnly, layer, 100);
    test.Layout("ViewOnly", viewOnly, 1);
    auto& drawn = test.Block("*Paper_Space0");
    test.Line(drawn, &layer, 0, 0, 1, 0);
    test.Layout("Drawn", drawn, 2);

    const ModelData_Drawing drawing = test.Build();
    ASSERT_EQ(drawing.NumberOfSheets(), 3u);
    EXPECT_EQ(drawing.Sheets()[0].Name().ToUTF8().Std(), "Model");
    EXPECT_EQ(drawing.Sheets()[1].Name().ToUTF8().Std(), "Drawn");
    EXPECT_EQ(drawing.Sheets()[2].Name().ToUTF8().Std(), "ViewOnly");
    EXPECT_EQ(drawing.Sheets()[2].NumberOfViews(), 1u);
}

namespace {

//! The ends of every curve of the sheet's views, in view and element order.
std::vector<std::vector<double>> CurveEndsOf(const ModelData_DrawingSheet& sheet)
{
    std::vector<std::vector<double>> ends;
    for (const ModelData_DrawingView& view : sheet.Views()) {
        for (const auto& element : view.Elements()) {
            const ModelData_DrawingCurveSet set(element);
            if (set.IsNull()) {
                continue;
            }
            for (const ModelData_Curve2d& curve : set.Curves()) {
                const auto& data = curve.Data();
                const gp_Pnt2d a = data->Value(data->FirstParameter());
                const gp_Pnt2d b = data->Value(data->LastParameter());
                ends.push_back({a.X(), a.Y(), b.X(), b.Y()});
            }
        }
    }
    return ends;
}

//! The sheet of a layout that only a plan viewport onto a model-space line
//! fills, the viewport's view target at (5, 0, z).
ModelData_DrawingSheet PlanViewportSheet(double targetZ)
{
    TestModel test;
    const auto& layer = test.Layer("0");
    auto& model = test.ModelSpace(0);
    test.Line(model, &layer, -1, 0, 1, 0);
    auto& paper = test.Block("*Paper_Space");
    PlanViewport(test, paper, layer, 50).viewTarget = {5, 0, targetZ};
    test.Layout("Sheet", paper, 1);
    const ModelData_Drawing drawing = test.Build();
    for (const ModelData_DrawingSheet& sheet : drawing.Sheets()) {
        if (sheet.Name().ToUTF8().Std() == "Sheet") {
            return sheet;
        }
    }
    return ModelData_DrawingSheet(nullptr);
}

} // namespace

// Looking straight down z, a plan viewport's view target may lie far off the
// XY plane (real drawings have targets at z = -89,331): the view is the one
// the same viewport shows with its target on the plane.
TEST(DrawingBuilderTest, APlanViewportWithItsTargetOffThePlaneShowsTheSameView)
{
    const ModelData_DrawingSheet onThePlane = PlanViewportSheet(0.0);
    const ModelData_DrawingSheet offThePlane = PlanViewportSheet(-89331.0);
    ASSERT_FALSE(onThePlane.IsNull());
    ASSERT_FALSE(offThePlane.IsNull());
    ASSERT_EQ(offThePlane.NumberOfViews(), 1u);
    const auto ends = CurveEndsOf(offThePlane);
    EXPECT_EQ(ends, CurveEndsOf(onThePlane));
    // The model's line, twice its size about the viewport's centre, the
    // target 5 units to its right: from (38, 50) to (42, 50), inside the
    // viewport's outline.
    const std::vector<double> line = {38, 50, 42, 50};
    EXPECT_TRUE(std::any_of(ends.begin(), ends.end(), [&](const std::vector<double>& e) {
        return std::abs(e[0] - line[0]) < 1e-9 && std::abs(e[1] - line[1]) < 1e-9 && std::abs(e[2] - line[2]) < 1e-9
               && std::abs(e[3] - line[3]) < 1e-9;
    })) << ends.size() << " curves";
}
