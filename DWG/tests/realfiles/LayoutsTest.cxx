// Layouts and viewports of the real drawings: what AutoCAD gave the master
// samples (four layouts, their tab order and paper-space blocks), the same
// viewports in every version of one drawing, and what holds in every file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>


#include "DWGRM_Version.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Layout.hxx"
#include "DWGSchema_Viewport.hxx"
#include "LogCapture.hxx"
#include "RealFileParse.hxx"
#include "TestData.hxx"
#include "TreeFile.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

const char* const kMasterVersions[] = {"AC1015", "AC1021", "AC1024", "AC1027", "AC1032"};

std::string Str(const DWGBase_String& s)
{
    return std::string(s.begin(), s.end());
}

template <typename T>
std::vector<const T*> All(const DWGBase_Model& model)
{
    std::vector<const T*> out;
    for (const auto& o : model.objects) {
        if (const auto* t = dynamic_cast<const T*>(o.get())) {
            out.push_back(t);
        }
    }
    return out;
}

std::vector<const DWGSchema_Viewport*> ViewportsOf(const DWGSchema_BlockHeader& block)
{
    std::vector<const DWGSchema_Viewport*> out;
    for (const DWGSchema_Object* child : block.children) {
        if (const auto* viewport = dynamic_cast<const DWGSchema_Viewport*>(child)) {
            out.push_back(viewport);
        }
    }
    return out;
}

std::vector<double> Values(const DWGSchema_Viewport& v)
{
    return {v.centre.x,      v.centre.y,      v.centre.z,        v.width,          v.height,
            v.viewTarget.x,  v.viewTarget.y,  v.viewTarget.z,    v.viewDirection.x, v.viewDirection.y,
            v.viewDirection.z, v.twistAngle,  v.viewHeight,      v.lensLength,     v.frontClipZ,
            v.backClipZ,     v.snapAngle,     v.viewCentre.x,    v.viewCentre.y,   v.snapBase.x,
            v.snapBase.y,    v.snapSpacing.x, v.snapSpacing.y,   v.gridSpacing.x,  v.gridSpacing.y,
            v.ucsOrigin.x,   v.ucsOrigin.y,   v.ucsOrigin.z,     v.ucsXAxis.x,     v.ucsXAxis.y,
            v.ucsXAxis.z,    v.ucsYAxis.x,    v.ucsYAxis.y,      v.ucsYAxis.z,     v.ucsElevation};
}

} // namespace

// What the master samples hold: AutoCAD's "Model" and three paper layouts,
// in tab order, each on the block the tree lists under that name. The active
// layout (MyLayout) owns "*Paper_Space"; the others are numbered in tab
// order.
TEST(RealFiles, MasterSamplesHaveTheirFourLayouts)
{
    DWGTEST_REQUIRE_DATA();
    struct Expected
    {
        uint64_t handle;
        const char* name;
        int32_t tab;
        const char* block; //!< as the tree names it
        double width;
        double height;
    };
    const Expected expected[] = {
        {34, "Model", 0, "*Model_Space", 215.9, 279.4},
        {89, "Layout1", 1, "*Paper_Space0", 215.9, 279.4},
        {94, "Layout2", 2, "*Paper_Space1", 215.9, 279.4},
        {602, "MyLayout", 3, "*Paper_Space", 210.0, 297.0},
    };
    for (const char* version : kMasterVersions) {
        const std::string base = std::string("acadsharp/samples/sample_") + version;
        SCOPED_TRACE(base);
        const dwgtest::TreeFile tree = dwgtest::ReadTreeFile(dwgtest::FullPath(base + "_tree.json"));
        std::map<std::string, uint64_t> treeBlocks;
        for (const auto& block : tree.blocks) {
            treeBlocks[block.name] = block.handle;
        }
        dwgtest::LogCapture quiet;
        const auto model = dwgtest::ParseFile(base + ".dwg");
        ASSERT_TRUE(model);
        const auto layouts = All<DWGSchema_Layout>(*model);
        ASSERT_EQ(layouts.size(), 4u);
        const bool r2000 = std::string(version) == "AC1015";
        for (std::size_t i = 0; i < 4; ++i) {
            const Expected& e = expected[i];
            const DWGSchema_Layout& layout = *layouts[i];
            SCOPED_TRACE(e.name);
            EXPECT_EQ(layout.handle, e.handle);
            EXPECT_EQ(Str(layout.name), e.name);
            EXPECT_EQ(layout.tabOrder, e.tab);
            ASSERT_NE(layout.paperSpaceBlock, nullptr);
            ASSERT_TRUE(treeBlocks.count(e.block));
            EXPECT_EQ(layout.paperSpaceBlock->handle, treeBlocks[e.block]);
            EXPECT_NEAR(layout.paperWidth, e.width, 1e-3);
            EXPECT_NEAR(layout.paperHeight, e.height, 1e-3);

            // Paper layouts show two viewports each: the sheet's own, which is
            // the last active one, and one onto model space. R2007 and later
            // list them in the layout too, in the block's order.
            const auto inBlock = ViewportsOf(*layout.paperSpaceBlock);
            const std::vector<const DWGSchema_Viewport*> listed(layout.viewports.begin(), layout.viewports.end());
            if (i == 0) {
                EXPECT_TRUE(inBlock.empty());
                EXPECT_TRUE(listed.empty());
                continue;
            }
            ASSERT_EQ(inBlock.size(), 2u);
            EXPECT_EQ(listed, r2000 ? std::vector<const DWGSchema_Viewport*>{} : inBlock);
            EXPECT_EQ(layout.lastActiveViewport, inBlock[0]);
        }
        EXPECT_EQ(layouts[0]->paperSpaceBlock, model->modelSpace);
    }
}

// One drawing saved to every version: its six viewports read the same view
// in each; the fields that R2000 lacks are absent there and set elsewhere.
TEST(RealFiles, MasterSampleViewportsAgreeAcrossVersions)
{
    DWGTEST_REQUIRE_DATA();
    std::map<uint64_t, std::vector<double>> reference;
    std::map<uint64_t, uint32_t> referenceFlags;
    for (const char* version : kMasterVersions) {
        const std::string path = std::string("acadsharp/samples/sample_") + version + ".dwg";
        SCOPED_TRACE(path);
        dwgtest::LogCapture quiet;
        const auto model = dwgtest::ParseFile(path);
        ASSERT_TRUE(model);
        const auto viewports = All<DWGSchema_Viewport>(*model);
        ASSERT_EQ(viewports.size(), 6u);
        const bool r2000 = std::string(version) == "AC1015";
        for (const DWGSchema_Viewport* v : viewports) {
            SCOPED_TRACE(v->handle);
            EXPECT_GT(v->width, 0.0);
            EXPECT_GT(v->height, 0.0);
            EXPECT_GT(v->viewHeight, 0.0);
            EXPECT_GT(v->lensLength, 0.0);
            EXPECT_EQ(v->viewDirection.z, 1.0);
            EXPECT_NE(v->layer, nullptr);
            EXPECT_EQ(v->useDefaultLights.has_value(), !r2000);
            EXPECT_EQ(v->brightness.has_value(), !r2000);
            EXPECT_EQ(v->gridMajor, r2000 ? 0 : 5);
            const std::vector<double> values = Values(*v);
            if (r2000) {
                reference[v->handle] = values;
                referenceFlags[v->handle] = v->statusFlags;
                continue;
            }
            ASSERT_TRUE(reference.count(v->handle));
            const std::vector<double>& first = reference[v->handle];
            for (std::size_t i = 0; i < values.size(); ++i) {
                EXPECT_NEAR(values[i], first[i], 1e-9) << "value " << i;
            }
            EXPECT_EQ(v->statusFlags, referenceFlags[v->handle]);
        }
    }
}

// Every supported drawing: one layout named "Model" on the model-space block,
// tab orders 0 to n - 1, every layout on a block of its own; the viewports of
// an R2007+ layout are viewports of its block; every viewport value finite.
TEST(RealFiles, LayoutsAndViewportsOfEveryFile)
{
    DWGTEST_REQUIRE_DATA();
    for (const auto& file : dwgtest::SupportedFiles()) {
        SCOPED_TRACE(file.path);
        dwgtest::LogCapture quiet;
        const auto model = dwgtest::ParseFile(file.path);
        ASSERT_TRUE(model);
        const auto layouts = All<DWGSchema_Layout>(*model);
        std::set<int32_t> tabs;
        std::set<const DWGSchema_BlockHeader*> blocks;
        int models = 0;
        for (const DWGSchema_Layout* layout : layouts) {
            SCOPED_TRACE(Str(layout->name));
            tabs.insert(layout->tabOrder);
            ASSERT_NE(layout->paperSpaceBlock, nullptr);
            EXPECT_TRUE(blocks.insert(layout->paperSpaceBlock).second);
            if (Str(layout->name) == "Model") {
                ++models;
                EXPECT_EQ(layout->tabOrder, 0);
                EXPECT_EQ(layout->paperSpaceBlock, model->modelSpace);
            }
            const auto inBlock = ViewportsOf(*layout->paperSpaceBlock);
            for (const DWGSchema_Viewport* viewport : layout->viewports) {
                EXPECT_NE(std::find(inBlock.begin(), inBlock.end(), viewport), inBlock.end()) << viewport->handle;
            }
        }
        if (!layouts.empty()) {
            EXPECT_EQ(models, 1);
            EXPECT_EQ(*tabs.begin(), 0);
            EXPECT_EQ(*tabs.rbegin(), int32_t(layouts.size()) - 1);
            EXPECT_EQ(tabs.size(), layouts.size());
        }
        for (const DWGSchema_Viewport* v : All<DWGSchema_Viewport>(*model)) {
            for (double value : Values(*v)) {
                EXPECT_TRUE(std::isfinite(value)) << v->handle;
            }
        }
    }
}
