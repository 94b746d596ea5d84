// The drawing of the real files: every supported file transfers with its
// drawing, the model sheet of the master sample holds one curve or point per
// line, arc and circle of its model space, and sheets come in tab order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <DWG_Reader.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_Circle2d.hxx>
#include <ModelData_Drawing.hxx>
#include <ModelData_DrawingCurveSet.hxx>
#include <ModelData_DrawingPointSet.hxx>
#include <ModelData_DrawingSheet.hxx>
#include <ModelData_DrawingView.hxx>
#include <ModelData_Model.hxx>

#include "DWGImpl_Reader.hxx"
#include "DWGModelG_BuildDrawing.hxx"
#include "DWGSchema_Arc.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Circle.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_Layout.hxx"
#include "DWGSchema_Line.hxx"
#include "TestData.hxx"
#include "TreeFile.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

struct Transferred
{
    bool read = false;
    bool transferred = false;
    ModelData_Drawing drawing{nullptr};
    std::shared_ptr<DWGBase_Model> parsed;
};

Transferred TransferWithDrawing(const std::string& relative)
{
    Transferred result;
    DWG_Reader reader;
    reader.Parameters().SetReadDrawing(true);
    result.read = reader.ReadFile(Base_UTF16String(dwgtest::FullPath(relative)));
    if (!result.read) {
        return result;
    }
    result.parsed = static_cast<DWGImpl_Reader*>(reader.Private())->Model();
    ModelData_Model model;
    result.transferred = reader.Transfer(model);
    result.drawing = model.Drawing();
    return result;
}

std::size_t CurvesAndPoints(const ModelData_DrawingView& view)
{
    std::size_t n = 0;
    for (const auto& element : view.Elements()) {
        n += ModelData_DrawingCurveSet(element).NumberOfCurves();
        n += ModelData_DrawingPointSet(element).NumberOfPoints();
    }
    return n;
}

const std::vector<std::string> kMasterSamples = {
    "acadsharp/samples/sample_AC1015.dwg", "acadsharp/samples/sample_AC1021.dwg",
    "acadsharp/samples/sample_AC1024.dwg", "acadsharp/samples/sample_AC1027.dwg",
    "acadsharp/samples/sample_AC1032.dwg"};

std::string TreeOf(const std::string& sample)
{
    return sample.substr(0, sample.size() - 4) + "_tree.json";
}

} // namespace

TEST(DrawingTransferTest, EverySupportedFileTransfersWithItsDrawing)
{
    DWGTEST_REQUIRE_DATA();
    std::size_t withSheets = 0;
    for (const auto& file : dwgtest::SupportedFiles()) {
        SCOPED_TRACE(file.path);
        Transferred result;
        ASSERT_NO_THROW(result = TransferWithDrawing(file.path));
        if (!result.read) {
            continue;
        }
        ASSERT_TRUE(result.transferred);
        ASSERT_FALSE(result.drawing.IsNull());
        EXPECT_GE(result.drawing.NumberOfLayers(), 1u);
        std::set<std::string> names;
        for (const ModelData_DrawingSheet& sheet : result.drawing.Sheets()) {
            EXPECT_TRUE(names.insert(sheet.Name().ToUTF8().Std()).second) << sheet.Name().ToUTF8().Std();
            ASSERT_GE(sheet.NumberOfViews(), 1u);
            for (const ModelData_DrawingView& view : sheet.Views()) {
                EXPECT_GT(view.NumberOfElements(), 0u);
            }
        }
        withSheets += result.drawing.NumberOfSheets() > 0 ? 1 : 0;
    }
    EXPECT_GT(withSheets, 50u);
}

TEST(DrawingTransferTest, WithoutTheRequestNoDrawingIsMadeAndAnEmptyDrawingStillGetsOne)
{
    DWGTEST_REQUIRE_DATA();
    const std::string empty = "acadsharp/samples/sample_base/empty.dwg";
    DWG_Reader reader;
    ASSERT_TRUE(reader.ReadFile(Base_UTF16String(dwgtest::FullPath(empty))));
    ModelData_Model without;
    ASSERT_TRUE(reader.Transfer(without));
    EXPECT_TRUE(without.Drawing().IsNull());

    reader.Parameters().SetReadDrawing(true);
    ModelData_Model with;
    ASSERT_TRUE(reader.Transfer(with));
    ASSERT_FALSE(with.Drawing().IsNull());
    EXPECT_EQ(with.Drawing().NumberOfLayers(), 1u);
    EXPECT_EQ(with.Drawing().NumberOfSheets(), 0u);
}

TEST(DrawingTransferTest, TheModelSheetDrawsEveryLineArcAndCircleOfModelSpace)
{
    DWGTEST_REQUIRE_DATA();
    for (const std::string& sample : kMasterSamples) {
        SCOPED_TRACE(sample);
        const dwgtest::TreeFile tree = dwgtest::ReadTreeFile(dwgtest::FullPath(TreeOf(sample)));
        std::size_t listed = 0;
        for (const auto& block : tree.blocks) {
            if (block.name != "*Model_Space") {
                continue;
            }
            for (const auto& entity : block.entities) {
                const bool curve =
                    entity.className == "Line" || entity.className == "Arc" || entity.className == "Circle";
                listed += curve && !entity.invisible ? 1 : 0;
            }
        }
        ASSERT_GT(listed, 30u);

        const Transferred result = TransferWithDrawing(sample);
        ASSERT_TRUE(result.transferred);
        const DWGBase_Model& parsed = *result.parsed;
        ASSERT_NE(parsed.modelSpace, nullptr);

        // The same conversion over a model space that holds only its lines,
        // arcs and circles.
        Base_Handle<DWGSchema_BlockHeader> curvesOnly = Base_MakeHandled<DWGSchema_BlockHeader>();
        for (const DWGSchema_Object* child : parsed.modelSpace->children) {
            if (dynamic_cast<const DWGSchema_Line*>(child) || dynamic_cast<const DWGSchema_Arc*>(child)
                || dynamic_cast<const DWGSchema_Circle*>(child)) {
                curvesOnly->children.push_back(child);
            }
        }
        EXPECT_EQ(curvesOnly->children.size(), listed);
        Base_Handle<DWGSchema_Layout> layout = Base_MakeHandled<DWGSchema_Layout>();
        layout->name = "Model";
        layout->paperSpaceBlock = curvesOnly.get();
        DWGBase_Model model;
        model.modelSpace = curvesOnly.get();
        for (const auto& object : parsed.objects) {
            if (!dynamic_cast<const DWGSchema_Layout*>(object.get())) {
                model.objects.push_back(object);
            }
        }
        model.objects.emplace_back(layout);

        ModelData_AppearanceRepository repository;
        DWGModelG_DrawingBuildParameters parameters;
        parameters.repository = &repository;
        ModelData_Drawing drawing(nullptr);
        DWGModelG_BuildDrawing(parameters, drawing, model);
        ASSERT_EQ(drawing.NumberOfSheets(), 1u);
        EXPECT_EQ(CurvesAndPoints(drawing.Sheets()[0].View(0)), listed);

        // Each circle is drawn where the drawing holds it, with its radius.
        std::multiset<std::pair<long long, long long>> expected;
        std::multiset<std::pair<long long, long long>> drawn;
        const auto key = [](double x, double r) { return std::make_pair(std::llround(x * 1e6), std::llround(r * 1e6)); };
        for (const DWGSchema_Object* child : curvesOnly->children) {
            if (const auto* circle = dynamic_cast<const DWGSchema_Circle*>(child)) {
                expected.insert(key(circle->center.x, circle->radius));
            }
        }
        for (const auto& element : drawing.Sheets()[0].View(0).Elements()) {
            for (const ModelData_Curve2d& curve : ModelData_DrawingCurveSet(element).Curves()) {
                const ModelData_Circle2d circle = ModelData_Circle2d::Cast(curve);
                if (!circle.IsNull()) {
                    drawn.insert(key(circle.Circle()->Location().X(), circle.Radius()));
                }
            }
        }
        EXPECT_EQ(drawn, expected);
        EXPECT_GE(expected.size(), 8u);

        // The whole model sheet holds those and more (blocks, polylines,
        // splines, texts, hatches).
        ASSERT_GE(result.drawing.NumberOfSheets(), 1u);
        EXPECT_EQ(result.drawing.Sheets()[0].Name().ToUTF8().Std(), "Model");
        EXPECT_GT(CurvesAndPoints(result.drawing.Sheets()[0].View(0)), listed);
    }
}

TEST(DrawingTransferTest, SheetsComeInTheTabOrderOfTheirLayoutsThenTheSheetsOnlyViewportsFill)
{
    DWGTEST_REQUIRE_DATA();
    for (const std::string& file : {std::string("acadsharp/samples/svg/export_sample.dwg"), kMasterSamples.back()}) {
        SCOPED_TRACE(file);
        const Transferred result = TransferWithDrawing(file);
        ASSERT_TRUE(result.transferred);

        // The layouts that draw something of their own, by tab order.
        std::vector<std::pair<int32_t, std::string>> drawing;
        std::set<std::string> layouts;
        for (const auto& object : result.parsed->objects) {
            const auto* layout = dynamic_cast<const DWGSchema_Layout*>(object.get());
            if (!layout) {
                continue;
            }
            const std::string name(layout->name.begin(), layout->name.end());
            layouts.insert(name);
            DWGModelG_DrawingConverterState state(result.parsed->measurement, 1.0);
            for (const auto& other : result.parsed->objects) {
                if (const auto* layer = dynamic_cast<const DWGSchema_Layer*>(other.get())) {
                    state.layerMap.emplace(layer, ModelData_DrawingLayer(Base_UTF16String("")));
                }
            }
            ModelData_AppearanceRepository repository;
            DWGModelG_SheetList sheets;
            DWGModelG_ConvertLayout(state, repository, sheets, *layout);
            if (!sheets.empty()) {
                drawing.emplace_back(layout->tabOrder, name);
            }
        }
        std::stable_sort(drawing.begin(), drawing.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        ASSERT_FALSE(drawing.empty());
        EXPECT_EQ(drawing.front().second, "Model");

        const auto& sheets = result.drawing.Sheets();
        ASSERT_GE(sheets.size(), drawing.size());
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            const std::string name = sheets[i].Name().ToUTF8().Std();
            if (i < drawing.size()) {
                EXPECT_EQ(name, drawing[i].second) << i;
            } else {
                // Appended by the viewports: a layout that draws nothing itself.
                EXPECT_EQ(layouts.count(name), 1u) << name;
                EXPECT_TRUE(std::none_of(drawing.begin(), drawing.end(),
                                         [&](const auto& d) { return d.second == name; }))
                    << name;
            }
        }
    }
}
