// Drawings whose structure is hostile, made at test time: handle ranges that
// every container names, maps that state sizes their pages cannot hold, an
// object map that repeats one object hundreds of thousands of times. Each is
// read and transferred with the drawing within the bounds of the damaged
// real files (only the documented outcomes, 64 MB plus eight times the
// file's size of memory), in a time that a walk quadratic in the objects
// could not meet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DWGRM_Version.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Insert.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_Polyline2D.hxx"
#include "DWGTest_Drawing.hxx"
#include "DWGTest_DrawingObjects.hxx"
#include "DWGTest_Pipeline.hxx"
#include "LogCapture.hxx"

using namespace morva::internal;
using namespace dwgtest;
namespace V = DWGRM_Version;

namespace {

// The whole pipeline on the file, which must end as expected (a model is
// transferred) and stay within the memory bound and the time limit.
DWGTest_Run RunWithinBounds(const std::vector<uint8_t>& file, double seconds,
                            DWGTest_Run::Outcome expected = DWGTest_Run::Outcome::Model)
{
    LogCapture quiet;
    DWGTest_Run run = DWGTest_RunPipeline(file);
    EXPECT_EQ(run.outcome, expected);
    EXPECT_EQ(run.transferred, expected == DWGTest_Run::Outcome::Model);
    EXPECT_LE(run.peakBytes, DWGTest_MemoryBound(file.size())) << file.size() << "-byte file";
    EXPECT_LE(run.seconds, seconds) << file.size() << "-byte file";
    return run;
}

std::size_t CountOf(const DWGBase_Model& model, const std::type_info& type)
{
    std::size_t n = 0;
    for (const auto& object : model.objects) {
        const DWGSchema_BaseEntity& entity = *object;
        n += typeid(entity) == type;
    }
    return n;
}

} // namespace

// 61,500 classes, none with a driver, and an object of the last one that the
// object map lists 300,000 times in a row; 2,000 objects that all say they
// have one handle; and two objects that the map names in turn 100,000 times.
// The class of an object is looked up once, an offset repeated at once is
// dropped before its object is looked at, and a repeated handle (a repeated
// offset among them) before its object is made; the report keeps the first
// thousand such objects and counts the rest.
TEST(HostileDrawings, AnObjectMapRepeatingOneObjectCostsOneLookUpPerEntry)
{
    const int32_t v = V::kR2000;
    DWGTest_Drawing d(v);
    d.modelSpace = 0x11;
    const uint16_t last = 500 + 61499;
    for (uint32_t n = 500; n <= last; ++n) {
        DWGTest_ClassDef record;
        record.number = static_cast<uint16_t>(n);
        record.applicationName.clear();
        record.dxfName = n == last ? "LAST" : "";
        d.classes.push_back(record);
    }
    d.Add(DWGTest_BlockHeaderImage(v, 0x11, "*Model_Space", {}));
    for (int i = 0; i < 2000; ++i) {
        d.Add(DWGTest_LayerImage(v, 0x30, "L" + std::to_string(i)));
    }
    DWGTest_ObjectImage unknown(v, last, 0x20);
    DWGTest_WriteObjectPrelude(unknown);
    const std::size_t repeated = d.Add(unknown);
    std::vector<DWGTest_Drawing::MapEntry> entries = d.DefaultMap();
    for (uint64_t i = 0; i < 300000; ++i) {
        entries.push_back({0x40 + i, repeated, 0});
    }
    for (uint64_t i = 0; i < 200000; ++i) {
        entries.push_back({0x40 + i, i % 2, 0});
    }
    d.map = entries;
    const std::vector<uint8_t> file = d.Build();

    const DWGTest_Run run = RunWithinBounds(file, 3.0);
    ASSERT_TRUE(run.model);
    const DWGBase_ReadReport& report = run.model->report;
    EXPECT_EQ(*report.objectMapCount, 502002u);
    EXPECT_EQ(report.skippedTypes.at("LAST"), 1u);
    EXPECT_EQ(run.model->objects.size(), 2u);
    EXPECT_EQ(CountOf(*run.model, typeid(DWGSchema_Layer)), 1u);
    EXPECT_EQ(report.consumption.at("DWGSchema_Layer").exact, 1u);
    EXPECT_EQ(report.objectIssueCount, 1999u + 200000u);
    EXPECT_EQ(report.objectIssues.size(), DWGBase_ReadReport::kKeptObjectIssues);
}

// R2000 containers name the first and the last entity they own. Here every
// 2D polyline and every insert's attribute list names the range of the
// whole drawing: a list of all that a range holds would give each of them
// every object (25,000 polylines of 50,000 objects: 10 GB of pointers).
// Each list holds what says it belongs to it, so all lists together hold
// one entry per entity.
TEST(HostileDrawings, R2000RangesOverTheWholeDrawingCostOneEntryPerEntity)
{
    const int32_t v = V::kR2000;
    constexpr uint64_t kFirst = 0x100;
    constexpr int kPolylines = 25000;
    constexpr int kInserts = 5000;
    const uint64_t last = kFirst + 2 * kPolylines + kInserts - 1;
    DWGTest_Drawing d(v);
    d.modelSpace = 0x11;
    d.Add(DWGTest_BlockHeaderImage(v, 0x11, "*Model_Space", DWGTest_Owned::Range(kFirst, last)));
    d.Add(DWGTest_BlockHeaderImage(v, 0x12, "B", DWGTest_Owned::Range(kFirst, last)));
    for (int i = 0; i < kPolylines; ++i) {
        const uint64_t polyline = kFirst + 2 * i;
        d.Add(DWGTest_Polyline2DImage(v, polyline, DWGTest_InModelSpace(), DWGTest_Owned::Range(kFirst, last)));
        d.Add(DWGTest_Vertex2DImage(v, polyline + 1, DWGTest_OwnedBy(polyline), {double(i), 0, 0}));
    }
    for (int i = 0; i < kInserts; ++i) {
        d.Add(DWGTest_InsertImage(v, kFirst + 2 * kPolylines + i, DWGTest_InModelSpace(), 0x12, {},
                                  DWGTest_Owned::Range(kFirst, last)));
    }
    const std::vector<uint8_t> file = d.Build();

    const DWGTest_Run run = RunWithinBounds(file, 5.0);
    ASSERT_TRUE(run.model && run.model->modelSpace);
    EXPECT_EQ(run.model->modelSpace->children.size(), std::size_t(kPolylines + kInserts));
    std::size_t listed = 0;
    for (const auto& object : run.model->objects) {
        if (const auto* polyline = dynamic_cast<const DWGSchema_Polyline2D*>(object.get())) {
            ASSERT_EQ(polyline->children.size(), 1u);
            EXPECT_EQ(polyline->children.front()->handle, polyline->handle + 1);
            ++listed;
        } else if (const auto* insert = dynamic_cast<const DWGSchema_Insert*>(object.get())) {
            EXPECT_TRUE(insert->attributes.empty());
        } else if (const auto* block = dynamic_cast<const DWGSchema_BlockHeader*>(object.get())) {
            EXPECT_EQ(block->children.empty(), block != run.model->modelSpace);
        }
    }
    EXPECT_EQ(listed, std::size_t(kPolylines));
}

// The page map and the section map state what they decode to. Stated far
// beyond what their data decodes to, but within what the file may decode to
// (64 MB plus 16 times its size), they cost only what they really decode
// to; stated beyond that, the read is refused before it allocates. Both
// statements lie within what the maps' compressed bytes could yield.
TEST(HostileDrawings, MapsStatingMoreThanTheyDecodeToCostWhatTheyDecodeTo)
{
    for (const int32_t v : {V::kR2007, V::kR2010, V::kR2013, V::kR2018}) {
        DWGTest_Drawing d(v);
        d.modelSpace = 0x11;
        constexpr int kLines = 2000;
        std::vector<uint64_t> lines;
        for (int i = 0; i < kLines; ++i) {
            lines.push_back(0x100 + i);
        }
        d.Add(DWGTest_BlockHeaderImage(v, 0x11, "*Model_Space", lines));
        for (int i = 0; i < kLines; ++i) {
            d.Add(DWGTest_LineImage(v, 0x100 + i, DWGTest_InModelSpace(), {0, double(i), 0}, {1, double(i), 0}));
        }
        // R2007 maps grow with the pages they list; a stream of the paged
        // layout may be followed by bytes its end instruction leaves out.
        if (V::Is(v, V::kR2007)) {
            d.pageSize = 128;
        } else {
            d.systemPagePadding = 400 * 1024;
        }
        const std::size_t size = d.Build().size();
        for (const bool pageMap : {true, false}) {
            for (const uint64_t perByte : {12u, 20u}) {
                SCOPED_TRACE(testing::Message() << v << (pageMap ? ", page map" : ", section map") << " stating "
                                                << perByte << " times the file");
                const uint64_t stated = (uint64_t(64) << 20) + perByte * size;
                DWGTest_Drawing lying = d;
                (pageMap ? lying.pageMapSize : lying.sectionMapSize) = stated;
                const std::vector<uint8_t> file = lying.Build();
                ASSERT_EQ(file.size(), size);
                const bool withinTheFilesBudget = perByte < 16;
                const DWGTest_Run run = RunWithinBounds(
                    file, 5.0, withinTheFilesBudget ? DWGTest_Run::Outcome::Model : DWGTest_Run::Outcome::NoModel);
                if (withinTheFilesBudget && run.model) {
                    EXPECT_EQ(run.model->modelSpace->children.size(), std::size_t(kLines));
                }
            }
        }
    }
}
