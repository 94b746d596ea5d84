// The whole-drawing builder against the reader: a drawing built for each
// supported version reads back with its header, classes and objects, every
// object consumed exactly, and goes through the transfer with the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DWGRM_Version.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Dictionary.hxx"
#include "DWGSchema_Layout.hxx"
#include "DWGSchema_Polyline2D.hxx"
#include "DWGTest_Drawing.hxx"
#include "DWGTest_DrawingObjects.hxx"
#include "DWGTest_Pipeline.hxx"
#include "LogCapture.hxx"

using namespace morva::internal;
using namespace dwgtest;
namespace V = DWGRM_Version;

namespace {

const int32_t kVersions[] = {V::kR2000, V::kR2007, V::kR2010, V::kR2013, V::kR2018};
const std::vector<uint64_t> kModelSpace = {0x20, 0x21, 0x22, 0x23, 0x50, 0x60, 0x70};

// A layer; model space with a line, a circle, an insert, a multiple insert,
// a 2D polyline, a polygon mesh and a polyface mesh with their vertices; a
// block with an arc; paper space with a viewport; two layouts and the
// named-objects dictionary.
DWGTest_Drawing SmallDrawing(int32_t v)
{
    DWGTest_Drawing d(v);
    d.modelSpace = 0x11;
    d.paperSpace = 0x12;
    d.namedObjects = 0x16;
    d.insertionUnits = 4;
    d.classes.push_back({500, "AcDbDictionaryWithDefault", "ACDBDICTIONARYWDFLT", 0x1F3});
    d.Add(DWGTest_LayerImage(v, 0x10, "0"));
    d.Add(DWGTest_BlockHeaderImage(v, 0x11, "*Model_Space", {kModelSpace}, 0x15));
    d.Add(DWGTest_BlockHeaderImage(v, 0x12, "*Paper_Space", {{0x30}}, 0x14));
    d.Add(DWGTest_BlockHeaderImage(v, 0x13, "B", {{0x40}}));
    d.Add(DWGTest_LayoutImage(v, 0x14, "Layout1", 0x12, 1, {0x30}));
    d.Add(DWGTest_LayoutImage(v, 0x15, "Model", 0x11, 0));
    d.Add(DWGTest_DictionaryImage(v, 0x16, 0, {{"Layout1", 0x14}, {"Model", 0x15}}));
    d.Add(DWGTest_LineImage(v, 0x20, DWGTest_InModelSpace(0x10), {0, 0, 0}, {10, 5, 0}));
    d.Add(DWGTest_CircleImage(v, 0x21, DWGTest_InModelSpace(0x10), {3, 3, 0}, 2));
    d.Add(DWGTest_InsertImage(v, 0x22, DWGTest_InModelSpace(0x10), 0x13, {{20, 0, 0}, {2, 2, 2}, 0.5}));
    d.Add(DWGTest_Polyline2DImage(v, 0x23, DWGTest_InModelSpace(0x10), {{0x24, 0x25, 0x26}}, true));
    for (uint64_t h = 0x24; h <= 0x26; ++h) {
        d.Add(DWGTest_Vertex2DImage(v, h, DWGTest_OwnedBy(0x23, 0x10), {double(h - 0x24), double(h % 2), 0}));
    }
    d.Add(DWGTest_PolylineMeshImage(v, 0x50, DWGTest_InModelSpace(0x10), 2, 2, {{0x51, 0x52, 0x53, 0x54}}));
    for (uint64_t h = 0x51; h <= 0x54; ++h) {
        d.Add(DWGTest_MeshVertexImage(v, 12, h, DWGTest_OwnedBy(0x50), {double(h & 1), double(h & 2), 1}));
    }
    d.Add(DWGTest_PolyfaceImage(v, 0x60, DWGTest_InModelSpace(0x10), 3, 1, {{0x61, 0x62, 0x63, 0x64}}));
    for (uint64_t h = 0x61; h <= 0x63; ++h) {
        d.Add(DWGTest_MeshVertexImage(v, 13, h, DWGTest_OwnedBy(0x60), {double(h & 1), double(h & 2), 0}));
    }
    d.Add(DWGTest_FaceRecordImage(v, 0x64, DWGTest_OwnedBy(0x60), {1, 2, 3, 0}));
    d.Add(DWGTest_MInsertImage(v, 0x70, DWGTest_InModelSpace(0x10), 0x13, {}, 2, 3, 10, 10));
    d.Add(DWGTest_ViewportImage(v, 0x30, DWGTest_InPaperSpace(0x10), {105, 148, 0}, 150, 100, {5, 5, 0}, 20));
    d.Add(DWGTest_ArcImage(v, 0x40, DWGTest_OwnedBy(0x13, 0x10), {0, 0, 0}, 1, 0, 3));
    return d;
}

std::vector<uint64_t> Handles(const DWGBase_Vector<const DWGSchema_Object*>& objects)
{
    std::vector<uint64_t> handles;
    for (const DWGSchema_Object* o : objects) {
        handles.push_back(o->handle);
    }
    return handles;
}

template <typename T>
const T* Find(const DWGBase_Model& model, uint64_t handle)
{
    for (const auto& object : model.objects) {
        if (object->handle == handle) {
            return dynamic_cast<const T*>(object.get());
        }
    }
    return nullptr;
}

} // namespace

TEST(DWGTest_Drawing, EveryLayoutReadsBackExactly)
{
    for (const int32_t v : kVersions) {
        SCOPED_TRACE(v);
        const DWGTest_Drawing drawing = SmallDrawing(v);
        LogCapture log;
        const DWGTest_Run run = DWGTest_MeasureRead(drawing.Build());
        ASSERT_EQ(run.outcome, DWGTest_Run::Outcome::Model);
        const DWGBase_Model& model = *run.model;
        EXPECT_TRUE(log.records.empty()) << log.records.front().message;
        EXPECT_EQ(model.report.versionCode, v);
        EXPECT_EQ(*model.report.objectMapCount, drawing.ObjectCount());
        ASSERT_EQ(model.report.classes->size(), 1u);
        EXPECT_EQ(model.report.classes->front().name, "AcDbDictionaryWithDefault");
        EXPECT_EQ(model.report.header->insertionUnits, 4u);
        ASSERT_EQ(model.objects.size(), drawing.ObjectCount());
        EXPECT_TRUE(model.report.objectIssues.empty());
        uint64_t exact = 0;
        for (const auto& [name, consumed] : model.report.consumption) {
            EXPECT_EQ(consumed.shortRead + consumed.over, 0u) << name;
            exact += consumed.exact;
        }
        EXPECT_EQ(exact, drawing.ObjectCount());

        ASSERT_NE(model.modelSpace, nullptr);
        EXPECT_EQ(model.modelSpace->handle, 0x11u);
        EXPECT_EQ(Handles(model.modelSpace->children), kModelSpace);
        EXPECT_EQ(Handles(Find<DWGSchema_BlockHeader>(model, 0x12)->children), (std::vector<uint64_t>{0x30}));
        EXPECT_EQ(Handles(Find<DWGSchema_BlockHeader>(model, 0x13)->children), (std::vector<uint64_t>{0x40}));
        EXPECT_EQ(Handles(Find<DWGSchema_Polyline2D>(model, 0x23)->children),
                  (std::vector<uint64_t>{0x24, 0x25, 0x26}));
        const auto* layout = Find<DWGSchema_Layout>(model, 0x14);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->paperSpaceBlock, Find<DWGSchema_BlockHeader>(model, 0x12));
        EXPECT_EQ(Find<DWGSchema_Dictionary>(model, 0x16)->entries.size(), 2u);

        const DWGTest_Run pipeline = DWGTest_RunPipeline(drawing.Build());
        EXPECT_EQ(pipeline.outcome, DWGTest_Run::Outcome::Model);
        EXPECT_TRUE(pipeline.transferred);
    }
}

// The object map as the test gives it: entries in any order, one repeated
// under other handles, split over blocks.
TEST(DWGTest_Drawing, TheObjectMapListsWhatTheTestGives)
{
    for (const int32_t v : kVersions) {
        SCOPED_TRACE(v);
        DWGTest_Drawing drawing = SmallDrawing(v);
        std::vector<DWGTest_Drawing::MapEntry> entries = drawing.DefaultMap();
        std::reverse(entries.begin(), entries.end());
        for (int i = 0; i < 1000; ++i) {
            entries.push_back({0x1000u + i, 1, 0});
        }
        drawing.map = entries;
        LogCapture log;
        const DWGTest_Run run = DWGTest_MeasureRead(drawing.Build());
        ASSERT_EQ(run.outcome, DWGTest_Run::Outcome::Model);
        EXPECT_EQ(*run.model->report.objectMapCount, entries.size());
        EXPECT_EQ(run.model->objects.size(), drawing.ObjectCount());
        EXPECT_EQ(Handles(run.model->modelSpace->children), kModelSpace);
    }
}

// Sections may be cut into pages of any size.
TEST(DWGTest_Drawing, SmallPagesReadTheSame)
{
    for (const int32_t v : {V::kR2007, V::kR2010, V::kR2018}) {
        SCOPED_TRACE(v);
        DWGTest_Drawing drawing = SmallDrawing(v);
        drawing.pageSize = 61;
        const DWGTest_Run run = DWGTest_MeasureRead(drawing.Build());
        ASSERT_EQ(run.outcome, DWGTest_Run::Outcome::Model);
        EXPECT_EQ(run.model->objects.size(), drawing.ObjectCount());
        EXPECT_GT(run.model->report.sections.front().pages, 1u);
    }
}
