// Drawings whose structure is hostile, made at test time: objects that name
// themselves or each other, chains of inserts deeper than any stack, blocks
// that insert the next block twice at every level, geometry that Open
// CASCADE refuses, hatches of many nested paths, one large hatch inserted
// thousands of times, many viewports over one model space and many
// dimensions of one block, handle ranges that every container names, maps
// that state sizes their pages cannot hold, an object map that repeats one
// object hundreds of thousands of times. Each is read and transferred with
// the drawing and every part's representation, on a thread of 512 KB of
// stack, within the bounds of the damaged real files (only the documented
// outcomes, 64 MB plus eight times the file's size of memory, the
// process's resident memory too), in a time that a walk quadratic in the
// objects, or exponential in their nesting, could not meet.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The object images come before Open CASCADE's headers, whose macro Handle
// would meet their Handle().
#include "DWGTest_Drawing.hxx"
#include "DWGTest_DrawingObjects.hxx"

#include <Base_Logger.hxx>
#include <ModelData_DrawingCurveSet.hxx>
#include <ModelData_DrawingDimension.hxx>
#include <ModelData_DrawingHatch.hxx>
#include <ModelData_DrawingSheet.hxx>
#include <ModelData_DrawingView.hxx>

#include "DWGBase_WalkPath.hxx"
#include "DWGRD_DecodeBudget.hxx"
#include "DWGModelG_ElementUnits.hxx"
#include "DWGModelG_OccurrenceBudget.hxx"
#include "DWGRM_Version.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Insert.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_Polyline2D.hxx"
#include "DWGTest_Pipeline.hxx"
#include "LogCapture.hxx"
#include "SmallStack.hxx"

using namespace morva;
using namespace morva::internal;
using namespace dwgtest;
namespace V = DWGRM_Version;

namespace {

// The sanitizers' own memory (shadow, quarantine) is part of what the
// process holds.
#if DWG_SANITIZED
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The whole pipeline on the file, on a thread of 512 KB of stack, which
// must end as expected (a model is transferred) and stay within the memory
// bound and the time limit, both what the SDK's allocator held and (but for
// a sanitizer's build) the process's resident memory. What it logged at
// level 3 or above is kept in warnings when asked.
DWGTest_Run RunWithinBounds(const std::vector<uint8_t>& file, double seconds,
                            DWGTest_Run::Outcome expected = DWGTest_Run::Outcome::Model,
                            std::vector<std::string>* warnings = nullptr)
{
    LogCapture log;
    DWGTest_Run run;
    RunOnSmallStack([&] { run = DWGTest_RunPipeline(file); });
    EXPECT_EQ(run.outcome, expected);
    EXPECT_EQ(run.transferred, expected == DWGTest_Run::Outcome::Model);
    EXPECT_LE(run.peakBytes, DWGTest_MemoryBound(file.size())) << file.size() << "-byte file";
    if (!kSanitized) {
        EXPECT_LE(run.peakResidentBytes, DWGTest_MemoryBound(file.size())) << file.size() << "-byte file";
    }
    EXPECT_LE(run.seconds, seconds) << file.size() << "-byte file";
    if (warnings) {
        for (const Base_Logger::Record& record : log.records) {
            if (record.level >= Base_Logger::Warning) {
                warnings->push_back(record.message);
            }
        }
    }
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

namespace {

const int32_t kVersions[] = {V::kR2000, V::kR2007, V::kR2010, V::kR2013, V::kR2018};
// From R2007 on a container lists its entities one by one, so a list may
// name any object.
const int32_t kListingVersions[] = {V::kR2007, V::kR2010, V::kR2013, V::kR2018};

constexpr uint16_t kComplexEntity = 500;
constexpr uint16_t kViewRepBlockReference = 501;
constexpr uint16_t kHatch = 502;
constexpr uint16_t kSortTable = 503;

// A drawing built block by block: model space and paper space with the
// layouts that show them, layer "0", and the blocks and objects a test adds.
// Each block's entities take consecutive handles of their own, each stating
// its block as owner, so that an R2000 block's range and a later block's
// list name the same entities.
class Scene
{
public:
    using Make = std::function<DWGTest_ObjectImage(uint64_t handle, const DWGTest_EntityCommon& common)>;

    static constexpr uint64_t kModelSpace = 0x11;
    static constexpr uint64_t kPaperSpace = 0x12;
    static constexpr uint64_t kLayer = 0x13;
    static constexpr uint64_t kModelLayout = 0x14;
    static constexpr uint64_t kPaperLayout = 0x15;

    explicit Scene(int32_t version) : v(version)
    {
        myBlocks.push_back({kModelSpace, "*Model_Space", {}, kModelLayout});
        myBlocks.push_back({kPaperSpace, "*Paper_Space", {}, kPaperLayout});
    }

    //! A new block "B<n>"; its handle.
    uint64_t NewBlock()
    {
        const uint64_t handle = 0x1000 + myBlocks.size();
        myBlocks.push_back({handle, "B" + std::to_string(myBlocks.size()), {}, 0});
        return handle;
    }

    //! The handle the next entity of the block will take.
    uint64_t NextHandle(uint64_t block) const
    {
        return (Index(block) + 1) * kHandlesPerBlock + myBlocks[Index(block)].entities.size();
    }

    //! Adds an entity of the block, made with the block's common data (on
    //! layer "0"); its handle.
    uint64_t Add(uint64_t block, const Make& make)
    {
        const uint64_t handle = NextHandle(block);
        DWGTest_EntityCommon common = block == kModelSpace   ? DWGTest_InModelSpace(kLayer)
                                      : block == kPaperSpace ? DWGTest_InPaperSpace(kLayer)
                                                             : DWGTest_OwnedBy(block, kLayer);
        myObjects.push_back(make(handle, common));
        myBlocks[Index(block)].entities.push_back(handle);
        return handle;
    }

    //! Lists the object (R2007 and later) in the block without adding it.
    void List(uint64_t block, uint64_t handle) { myBlocks[Index(block)].entities.push_back(handle); }

    //! Adds an object that is no block's entity (a handle below 0x1000).
    void AddObject(const DWGTest_ObjectImage& image) { myObjects.push_back(image); }

    uint64_t Line(uint64_t block, double y)
    {
        return Add(block, [&](uint64_t h, const DWGTest_EntityCommon& c) {
            return DWGTest_LineImage(v, h, c, {0, y, 0}, {1, y, 0});
        });
    }

    uint64_t Insert(uint64_t into, uint64_t block, const DWGTest_Placement& placement = {})
    {
        return Add(into, [&](uint64_t h, const DWGTest_EntityCommon& c) {
            return DWGTest_InsertImage(v, h, c, block, placement);
        });
    }

    std::vector<uint8_t> Build() const
    {
        DWGTest_Drawing d(v);
        d.modelSpace = kModelSpace;
        d.paperSpace = kPaperSpace;
        d.classes = {{kComplexEntity, "AcDbComplexEntity", "ACAD_COMPLEX", 0x1F2},
                     {kViewRepBlockReference, "AcDbViewRepBlockReference", "ACDBVIEWREPBLOCKREFERENCE", 0x1F2},
                     {kHatch, "AcDbHatch", "HATCH", 0x1F2},
                     {kSortTable, "AcDbSortentsTable", "SORTENTSTABLE", 0x1F3}};
        d.Add(DWGTest_LayerImage(v, kLayer, "0"));
        d.Add(DWGTest_LayoutImage(v, kModelLayout, "Model", kModelSpace, 0));
        d.Add(DWGTest_LayoutImage(v, kPaperLayout, "Layout1", kPaperSpace, 1));
        for (const Block& block : myBlocks) {
            d.Add(DWGTest_BlockHeaderImage(v, block.handle, block.name, {block.entities}, block.layout));
        }
        for (const DWGTest_ObjectImage& object : myObjects) {
            d.Add(object);
        }
        return d.Build();
    }

    const int32_t v;

private:
    static constexpr uint64_t kHandlesPerBlock = 0x10000;

    struct Block
    {
        uint64_t handle;
        std::string name;
        std::vector<uint64_t> entities;
        uint64_t layout;
    };

    std::size_t Index(uint64_t block) const
    {
        for (std::size_t i = 0; i < myBlocks.size(); ++i) {
            if (myBlocks[i].handle == block) {
                return i;
            }
        }
        ADD_FAILURE() << "no block " << block;
        return 0;
    }

    std::vector<Block> myBlocks;
    std::vector<DWGTest_ObjectImage> myObjects;
};

// The elements of the sheet's views: each curve of a curve set, each hatch
// and each dimension.
struct SheetContent
{
    std::size_t curves = 0;
    std::vector<ModelData_DrawingHatch> hatches;
    std::size_t dimensions = 0;
    std::size_t views = 0;
};

SheetContent ContentOf(const ModelData_Drawing& drawing, const std::string& sheetName)
{
    SheetContent content;
    if (drawing.IsNull()) {
        return content;
    }
    for (const ModelData_DrawingSheet& sheet : drawing.Sheets()) {
        if (sheet.Name().ToUTF8().Std() != sheetName) {
            continue;
        }
        content.views += sheet.NumberOfViews();
        for (const ModelData_DrawingView& view : sheet.Views()) {
            for (const ModelData_DrawingElement& element : view.Elements()) {
                if (const ModelData_DrawingCurveSet set(element); !set.IsNull()) {
                    content.curves += set.NumberOfCurves();
                } else if (const ModelData_DrawingHatch hatch(element); !hatch.IsNull()) {
                    content.hatches.push_back(hatch);
                } else if (!ModelData_DrawingDimension(element).IsNull()) {
                    ++content.dimensions;
                }
            }
        }
    }
    return content;
}

bool Names(const std::vector<std::string>& warnings, uint64_t handle)
{
    const std::string name = "DWG object " + std::to_string(handle) + " ";
    for (const std::string& warning : warnings) {
        if (warning.find(name) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Objects that name themselves or each other, between two lines of model
// space; the versions in which a file can say so.
struct CycleCase
{
    const char* name;
    const int32_t* versions;
    std::size_t versionCount;
    std::function<void(Scene&)> build;
};

template <std::size_t N>
CycleCase Cycle(const char* name, const int32_t (&versions)[N], std::function<void(Scene&)> build)
{
    return {name, versions, N, std::move(build)};
}

class HostileDrawingCycles : public ::testing::TestWithParam<CycleCase>
{};

TEST_P(HostileDrawingCycles, AreDrawnOncePerPathOnASmallStack)
{
    for (std::size_t i = 0; i < GetParam().versionCount; ++i) {
        const int32_t v = GetParam().versions[i];
        SCOPED_TRACE(v);
        Scene scene(v);
        scene.Line(Scene::kModelSpace, 0);
        GetParam().build(scene);
        scene.Line(Scene::kModelSpace, 1);
        const DWGTest_Run run = RunWithinBounds(scene.Build(), 5.0);
        EXPECT_EQ(ContentOf(run.drawing, "Model").curves, 2u);
    }
}

const CycleCase kCycles[] = {
    Cycle("BlockReferenceAssociatedWithItself", kVersions,
          [](Scene& s) {
              const uint64_t self = s.NextHandle(Scene::kModelSpace);
              s.Add(Scene::kModelSpace, [&](uint64_t h, const DWGTest_EntityCommon& c) {
                  return DWGTest_BlockReferenceImage(s.v, kViewRepBlockReference, h, c, Scene::kModelSpace, self);
              });
          }),
    Cycle("BlockReferenceAssociatedWithABlockThatHoldsIt", kListingVersions,
          [](Scene& s) {
              const uint64_t block = s.NewBlock();
              const uint64_t reference = s.Add(block, [&](uint64_t h, const DWGTest_EntityCommon& c) {
                  return DWGTest_BlockReferenceImage(s.v, kViewRepBlockReference, h, c, block, block);
              });
              s.List(Scene::kModelSpace, reference);
          }),
    Cycle("DictionaryListingItself", kListingVersions,
          [](Scene& s) {
              s.AddObject(DWGTest_DictionaryImage(s.v, 0x30, Scene::kModelSpace,
                                                  {{"SELF", 0x30}, {"SPACE", Scene::kModelSpace}}));
              s.List(Scene::kModelSpace, 0x30);
          }),
    Cycle("PolygonMeshesListingEachOther", kListingVersions,
          [](Scene& s) {
              const uint64_t first = s.NextHandle(Scene::kModelSpace);
              const uint64_t second = first + 1;
              const uint64_t vertex = first + 2;
              s.Add(Scene::kModelSpace, [&](uint64_t h, const DWGTest_EntityCommon& c) {
                  return DWGTest_PolylineMeshImage(s.v, h, c, 1, 1, {{vertex, second}});
              });
              s.Add(Scene::kModelSpace, [&](uint64_t h, const DWGTest_EntityCommon& c) {
                  return DWGTest_PolylineMeshImage(s.v, h, c, 1, 1, {{first, Scene::kModelSpace}});
              });
              s.Add(Scene::kModelSpace, [&](uint64_t h, const DWGTest_EntityCommon& c) {
                  return DWGTest_MeshVertexImage(s.v, 12, h, c, {0, 0, 1});
              });
          }),
    Cycle("PolyfaceMeshListingADictionaryThatListsItsBlock", kListingVersions,
          [](Scene& s) {
              const uint64_t block = s.NewBlock();
              const uint64_t mesh = s.Add(block, [&](uint64_t h, const DWGTest_EntityCommon& c) {
                  return DWGTest_PolyfaceImage(s.v, h, c, 0, 0, {{0x30}});
              });
              s.AddObject(DWGTest_DictionaryImage(s.v, 0x30, mesh, {{"BLOCK", block}}));
              s.List(Scene::kModelSpace, block);
              s.Insert(Scene::kModelSpace, block);
          }),
    Cycle("BlockRecordListingALayoutOfItself", kListingVersions,
          [](Scene& s) {
              const uint64_t block = s.NewBlock();
              s.AddObject(DWGTest_LayoutImage(s.v, 0x30, "Self", block, 2));
              s.List(block, 0x30);
              s.List(Scene::kModelSpace, block);
              s.Insert(Scene::kModelSpace, block);
          }),
    Cycle("PolyfaceMeshListingABlockThatListsIt", kListingVersions,
          [](Scene& s) {
              const uint64_t block = s.NewBlock();
              const uint64_t mesh = s.NextHandle(Scene::kModelSpace);
              s.Add(Scene::kModelSpace, [&](uint64_t h, const DWGTest_EntityCommon& c) {
                  return DWGTest_PolyfaceImage(s.v, h, c, 0, 0, {{block}});
              });
              s.List(block, mesh);
          }),
    Cycle("BlockRecordsListingEachOther", kListingVersions,
          [](Scene& s) {
              const uint64_t a = s.NewBlock();
              const uint64_t b = s.NewBlock();
              s.List(Scene::kModelSpace, a);
              s.List(a, b);
              s.List(b, a);
              s.List(b, Scene::kModelSpace);
          }),
    Cycle("BlocksInsertingEachOther", kVersions,
          [](Scene& s) {
              const uint64_t a = s.NewBlock();
              const uint64_t b = s.NewBlock();
              s.Insert(a, b);
              s.Insert(b, a);
              s.Insert(b, Scene::kModelSpace);
              s.Insert(Scene::kModelSpace, a);
          }),
};

INSTANTIATE_TEST_SUITE_P(Files, HostileDrawingCycles, ::testing::ValuesIn(kCycles),
                         [](const ::testing::TestParamInfo<CycleCase>& info) { return std::string(info.param.name); });

// Model space holds a line and inserts block 1, which holds a line and
// inserts block 2, and so on, 3,000 blocks deep: far deeper than the stack of
// a recursive walk allows. Every walk stops at the depth bound with one
// warning, and the lines down to it are drawn: the layout and model space,
// then an insert and its block per level.
TEST(HostileDrawings, AChainOfInsertsDeeperThanTheWalkBoundIsDrawnDownToIt)
{
    for (const int32_t v : {V::kR2000, V::kR2018}) {
        SCOPED_TRACE(v);
        Scene scene(v);
        uint64_t parent = Scene::kModelSpace;
        scene.Line(parent, 0);
        for (int level = 1; level <= 3000; ++level) {
            const uint64_t block = scene.NewBlock();
            scene.Insert(parent, block, {{0, 1, 0}});
            scene.Line(block, 0);
            parent = block;
        }
        std::vector<std::string> warnings;
        const DWGTest_Run run = RunWithinBounds(scene.Build(), 5.0, DWGTest_Run::Outcome::Model, &warnings);
        const std::size_t levels = (DWGBase_WalkPath::kMaxDepth - 2) / 2;
        EXPECT_EQ(ContentOf(run.drawing, "Model").curves, levels + 1);
        ASSERT_FALSE(warnings.empty());
        EXPECT_LE(warnings.size(), 8u);
    }
}

// 24 levels of a block holding a line and two inserts of the next block:
// 2^24 occurrences of the innermost line, from a file of a few kilobytes.
// The drawing and its display order stop at the occurrence budget, each with
// one warning; a line after the blocks in model space is still drawn.
TEST(HostileDrawings, BlocksThatInsertTheNextTwiceAreDrawnWithinTheBudget)
{
    for (const int32_t v : kVersions) {
        SCOPED_TRACE(v);
        Scene scene(v);
        uint64_t parent = Scene::kModelSpace;
        for (int level = 1; level <= 24; ++level) {
            const uint64_t block = scene.NewBlock();
            scene.Insert(parent, block, {{0, 0, 0}});
            scene.Insert(parent, block, {{1, 0, 0}});
            scene.Line(block, 0);
            parent = block;
        }
        scene.Line(Scene::kModelSpace, 5);
        const std::vector<uint8_t> file = scene.Build();
        std::vector<std::string> warnings;
        const DWGTest_Run run = RunWithinBounds(file, 10.0, DWGTest_Run::Outcome::Model, &warnings);

        // A line and the two inserts beside it cost at most 3 x 25 units to
        // place, and the line one more to draw.
        const DWGModelG_OccurrenceBudget budget(run.model->objects.size(), file.size());
        const std::size_t curves = ContentOf(run.drawing, "Model").curves;
        EXPECT_GE(curves, budget.Limit() / (3 * 25 + 1));
        EXPECT_LE(curves, budget.Limit());
        EXPECT_EQ(warnings.size(), 2u);
        for (const std::string& warning : warnings) {
            EXPECT_NE(warning.find("units of entity occurrences"), std::string::npos) << warning;
        }
    }
}

// Geometry that Open CASCADE refuses, between two lines of model space; the
// scale of the insert that places it (0: drawn in model space itself).
struct FailureCase
{
    const char* name;
    std::function<DWGTest_ObjectImage(int32_t v, uint64_t handle, const DWGTest_EntityCommon& common)> make;
    double insertScale;
};

class HostileDrawingGeometry : public ::testing::TestWithParam<FailureCase>
{};

TEST_P(HostileDrawingGeometry, CostsTheEntityOnlyWithAWarningNamingIt)
{
    for (const int32_t v : kVersions) {
        SCOPED_TRACE(v);
        Scene scene(v);
        scene.Line(Scene::kModelSpace, 0);
        const double scale = GetParam().insertScale;
        const uint64_t into = scale != 0.0 ? scene.NewBlock() : Scene::kModelSpace;
        const uint64_t failing = scene.Add(into, [&](uint64_t h, const DWGTest_EntityCommon& c) {
            return GetParam().make(v, h, c);
        });
        if (scale != 0.0) {
            scene.Insert(Scene::kModelSpace, into, {{0, 0, 0}, {scale, scale, scale}});
        }
        scene.Line(Scene::kModelSpace, 1);
        std::vector<std::string> warnings;
        const DWGTest_Run run = RunWithinBounds(scene.Build(), 5.0, DWGTest_Run::Outcome::Model, &warnings);
        EXPECT_EQ(ContentOf(run.drawing, "Model").curves, 2u);
        EXPECT_TRUE(Names(warnings, failing)) << (warnings.empty() ? "no warning" : warnings.front());
    }
}

constexpr double kPi = 3.14159265358979323846;

const FailureCase kFailures[] = {
    {"EllipseTrimmedToATinyRangeFacingDown",
     [](int32_t v, uint64_t h, const DWGTest_EntityCommon& c) {
         return DWGTest_EllipseImage(v, h, c, {0, 0, 0}, {2, 0, 0}, {0, 0, -1}, 0.5, 0.0, 1e-20);
     },
     0.0},
    {"ComplexEntityArcOfATinySweep",
     [](int32_t v, uint64_t h, const DWGTest_EntityCommon& c) {
         // Starting a quarter turn round, the sweep is lost in rounding.
         DWGTest_ComplexArc arc;
         arc.start = {0, 1, 0};
         arc.sweep = 1e-20;
         return DWGTest_ComplexEntityImage(v, kComplexEntity, h, c, {arc});
     },
     0.0},
    {"CircleOfRadius1e300InAnInsertScaled1e10",
     [](int32_t v, uint64_t h, const DWGTest_EntityCommon& c) { return DWGTest_CircleImage(v, h, c, {0, 0, 0}, 1e300); },
     1e10},
    {"EllipseOfAxis1e150InAnInsertScaled1e200",
     [](int32_t v, uint64_t h, const DWGTest_EntityCommon& c) {
         return DWGTest_EllipseImage(v, h, c, {0, 0, 0}, {1e150, 0, 0}, {0, 0, 1}, 0.5, 0.0, 2 * kPi);
     },
     1e200},
    {"ArcOfRadius1e300InAnInsertScaled1e10",
     [](int32_t v, uint64_t h, const DWGTest_EntityCommon& c) {
         return DWGTest_ArcImage(v, h, c, {0, 0, 0}, 1e300, 0.0, kPi / 2);
     },
     1e10},
};

INSTANTIATE_TEST_SUITE_P(Files, HostileDrawingGeometry, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

std::vector<DWGTest_Point> Square(double x, double y, double side)
{
    return {{x, y, 0}, {x + side, y, 0}, {x + side, y + side, 0}, {x, y + side, 0}};
}

// A hatch of 20,000 nested squares (about 1.4 MB), which a sorter comparing
// every pair of contours point by point takes minutes over, and a hatch one
// of whose paths lost its edges, which keeps its pattern, scale and style.
TEST(HostileDrawings, AHatchOfManyNestedPathsIsSortedInLinearTime)
{
    for (const int32_t v : {V::kR2000, V::kR2018}) {
        SCOPED_TRACE(v);
        Scene scene(v);
        constexpr int kPaths = 20000;
        std::vector<std::vector<DWGTest_Point>> nested;
        for (int i = 0; i < kPaths; ++i) {
            nested.push_back(Square(i, i, 2.0 * (kPaths - i)));
        }
        scene.Add(Scene::kModelSpace, [&](uint64_t h, const DWGTest_EntityCommon& c) {
            return DWGTest_HatchImage(v, kHatch, h, c, nested);
        });
        // The damaged hatch and its intact twin.
        DWGTest_HatchPattern pattern;
        pattern.angle = 0.5;
        pattern.scale = 3.0;
        pattern.doubled = true;
        for (const bool damaged : {true, false}) {
            std::vector<std::vector<DWGTest_Point>> paths = {Square(0, 0, 10), Square(2, 2, 1)};
            if (damaged) {
                paths.insert(paths.begin() + 1, std::vector<DWGTest_Point>());
            }
            scene.Add(Scene::kModelSpace, [&](uint64_t h, const DWGTest_EntityCommon& c) {
                return DWGTest_HatchImage(v, kHatch, h, c, paths, pattern);
            });
        }
        const DWGTest_Run run = RunWithinBounds(scene.Build(), 5.0);
        const std::vector<ModelData_DrawingHatch> hatches = ContentOf(run.drawing, "Model").hatches;
        ASSERT_EQ(hatches.size(), 3u);
        EXPECT_EQ(hatches[0].NumberOfContours(), std::size_t(kPaths));
        const ModelData_DrawingHatch& damaged = hatches[1];
        const ModelData_DrawingHatch& intact = hatches[2];
        EXPECT_EQ(damaged.Pattern(), ModelData_DrawingHatch::ANSI31);
        EXPECT_EQ(damaged.Style(), ModelData_DrawingHatch::Double);
        EXPECT_DOUBLE_EQ(damaged.Angle(), 0.5);
        EXPECT_EQ(damaged.Pattern(), intact.Pattern());
        EXPECT_EQ(damaged.Style(), intact.Style());
        EXPECT_DOUBLE_EQ(damaged.Scale(), intact.Scale());
        EXPECT_EQ(intact.NumberOfContours(), 2u);
    }
}

// Paper space holds 2,000 viewports over model space, which holds 20,000
// lines: projecting every viewport would look at 40 million lines, and show
// as many when the viewports look at them. Each viewport takes what it shows
// from the occurrence budget, and all of them together look at no more than
// 16 lines per unit of the budget, so the projection stops when either is
// spent, with one warning naming the first viewport left out.
TEST(HostileDrawings, ManyViewportsOverALargeModelSpaceProjectWithinTheBudget)
{
    for (const bool showing : {true, false}) {
        for (const int32_t v : {V::kR2000, V::kR2018}) {
            SCOPED_TRACE(testing::Message() << v << (showing ? ", showing the lines" : ", showing nothing"));
            Scene scene(v);
            constexpr int kLines = 20000;
            constexpr int kViewports = 2000;
            for (int i = 0; i < kLines; ++i) {
                scene.Line(Scene::kModelSpace, i % 100);
            }
            const DWGTest_Point viewCentre = showing ? DWGTest_Point{0.5, 50, 0} : DWGTest_Point{1e6, 1e6, 0};
            std::vector<uint64_t> viewports;
            for (int i = 0; i < kViewports; ++i) {
                viewports.push_back(scene.Add(Scene::kPaperSpace, [&](uint64_t h, const DWGTest_EntityCommon& c) {
                    return DWGTest_ViewportImage(v, h, c, {105, 148, 0}, 150, 100, viewCentre, 100);
                }));
            }
            const std::vector<uint8_t> file = scene.Build();
            std::vector<std::string> warnings;
            const DWGTest_Run run = RunWithinBounds(file, 10.0, DWGTest_Run::Outcome::Model, &warnings);

            // Model space took two units for each line, to place and to draw
            // it, and paper space one for each viewport; each viewport that
            // shows the lines takes one for each and four for its outline.
            const DWGModelG_OccurrenceBudget budget(run.model->objects.size(), file.size());
            const std::size_t projected = showing ? (budget.Limit() - 2 * kLines - kViewports) / (kLines + 4)
                                                  : budget.Limit() * 16 / kLines;
            const SheetContent paper = ContentOf(run.drawing, "Layout1");
            EXPECT_EQ(paper.views, showing ? projected : 0u);
            EXPECT_EQ(paper.curves, showing ? projected * (kLines + 4) : 0u);
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_TRUE(Names(warnings, viewports[projected])) << warnings.front();
        }
    }
}

// 10,000 diameter dimensions that all name one block of 10,000 lines: each
// dimension reads the lines of its block, and all of them together 100
// million lines. The block's lines are taken from the occurrence budget for
// each dimension, so the dimensions stop when that is spent, with one
// warning.
TEST(HostileDrawings, ManyDimensionsOfOneLargeBlockAreDrawnWithinTheBudget)
{
    for (const int32_t v : {V::kR2000, V::kR2018}) {
        SCOPED_TRACE(v);
        Scene scene(v);
        constexpr int kLines = 10000;
        constexpr int kDimensions = 10000;
        const uint64_t block = scene.NewBlock();
        for (int i = 0; i < kLines; ++i) {
            scene.Line(block, i);
        }
        for (int i = 0; i < kDimensions; ++i) {
            scene.Add(Scene::kModelSpace, [&](uint64_t h, const DWGTest_EntityCommon& c) {
                return DWGTest_DiameterDimensionImage(v, h, c, block, {-1, double(i), 0}, {1, double(i), 0});
            });
        }
        const std::vector<uint8_t> file = scene.Build();
        std::vector<std::string> warnings;
        const DWGTest_Run run = RunWithinBounds(file, 10.0, DWGTest_Run::Outcome::Model, &warnings);

        const DWGModelG_OccurrenceBudget budget(run.model->objects.size(), file.size());
        const std::size_t drawn = ContentOf(run.drawing, "Model").dimensions;
        EXPECT_GE(drawn, budget.Limit() / kLines - 2);
        EXPECT_LE(drawn, budget.Limit() / kLines);
        EXPECT_EQ(warnings.size(), 1u);
    }
}

// A block of 50,000 lines with a sort table that lists them all, inserted
// 2,000 times in model space. The first few inserts spend the budget; the
// display order of every insert after them takes nothing, without sorting
// the block's 50,000 entries again for each.
TEST(HostileDrawings, InsertsAfterTheBudgetIsSpentCostNothing)
{
    const int32_t v = V::kR2018;
    Scene scene(v);
    constexpr int kLines = 50000;
    const uint64_t block = scene.NewBlock();
    std::vector<std::pair<uint64_t, uint64_t>> order;
    for (int i = 0; i < kLines; ++i) {
        const uint64_t line = scene.Line(block, i);
        order.emplace_back(2 * kLines - i, line);
    }
    scene.AddObject(DWGTest_SortentsTableImage(v, kSortTable, 0x30, block, order));
    for (int i = 0; i < 2000; ++i) {
        scene.Insert(Scene::kModelSpace, block, {{double(i), 0, 0}});
    }
    const std::vector<uint8_t> file = scene.Build();
    std::vector<std::string> warnings;
    const DWGTest_Run run = RunWithinBounds(file, 10.0, DWGTest_Run::Outcome::Model, &warnings);
    // Model space takes a unit for each insert, each block two for each line
    // it places and one for each line drawn.
    const DWGModelG_OccurrenceBudget budget(run.model->objects.size(), file.size());
    const uint64_t left = budget.Limit() - 2000;
    const uint64_t partial = left % (3 * kLines) > 2 * kLines ? left % (3 * kLines) - 2 * kLines : 0;
    EXPECT_EQ(ContentOf(run.drawing, "Model").curves, left / (3 * kLines) * kLines + partial);
    EXPECT_EQ(warnings.size(), 2u);
}

// A block holding one hatch of 2,000 paths, inserted 4,000 times: a file of
// a quarter of a megabyte whose drawing would hold 32 million curves (some
// 5 GB). Each hatch drawn takes the units of its curves from the budget, so
// the drawing stops when that is spent, with one warning.
TEST(HostileDrawings, ALargeEntityInsertedManyTimesIsDrawnWithinTheBudget)
{
    const int32_t v = V::kR2018;
    Scene scene(v);
    constexpr int kPaths = 2000;
    constexpr int kInserts = 4000;
    const uint64_t block = scene.NewBlock();
    std::vector<std::vector<DWGTest_Point>> paths;
    for (int i = 0; i < kPaths; ++i) {
        paths.push_back(Square(i, 0, 0.5));
    }
    scene.Add(block, [&](uint64_t h, const DWGTest_EntityCommon& c) {
        return DWGTest_HatchImage(v, kHatch, h, c, paths);
    });
    for (int i = 0; i < kInserts; ++i) {
        scene.Insert(Scene::kModelSpace, block, {{double(i), 0, 0}});
    }
    const std::vector<uint8_t> file = scene.Build();
    std::vector<std::string> warnings;
    const DWGTest_Run run = RunWithinBounds(file, 5.0, DWGTest_Run::Outcome::Model, &warnings);
    ASSERT_EQ(run.model->fileSize, file.size());

    // Model space takes a unit for each insert; each occurrence of the block
    // two to place the hatch and the hatch's own units to draw it.
    const std::vector<ModelData_DrawingHatch> hatches = ContentOf(run.drawing, "Model").hatches;
    ASSERT_FALSE(hatches.empty());
    EXPECT_EQ(hatches.front().NumberOfContours(), std::size_t(kPaths));
    const DWGModelG_OccurrenceBudget budget(run.model->objects.size(), file.size());
    EXPECT_EQ(hatches.size(), (budget.Limit() - kInserts) / (2 + DWGModelG_ElementUnits(hatches.front())));
    EXPECT_EQ(warnings.size(), 1u);
}

// Light-weight polylines whose points after the first repeat the one before:
// four bits a point in the file, sixteen bytes in memory, and a file's
// sections may decode to far more bits than the file has. Every count of a
// read takes its items from one budget of 64 MB plus 16 times the file's
// size at 16 bytes an item, so of six polylines that together state more
// than half as much again as the budget holds, the four read first keep
// their points, the last two lose theirs with one warning, and the read
// holds within that bound (without the budget it would take 240 MB).
TEST(HostileDrawings, CountsOfRepeatedDefaultsTakeTheirItemsFromOneBudget)
{
    constexpr uint32_t kPoints = 2500000;
    for (const int32_t v : {V::kR2000, V::kR2018}) {
        SCOPED_TRACE(v);
        Scene scene(v);
        for (int polyline = 0; polyline < 6; ++polyline) {
            scene.Add(Scene::kModelSpace, [&](uint64_t h, const DWGTest_EntityCommon& c) {
                DWGTest_ObjectImage image(v, 77, h);
                DWGTest_WriteEntityPrelude(image, c);
                DWGTest_BitWriter& d = image.Data();
                d.WriteBitShort(0);         // no optional values
                d.WriteBitLong(kPoints);    // points
                d.WriteRawDouble(polyline).WriteRawDouble(0);
                for (uint32_t i = 1; i < kPoints; ++i) {
                    d.WriteBitDoubleWithDefault(polyline, polyline).WriteBitDoubleWithDefault(0, 0);
                }
                return image;
            });
        }
        const std::vector<uint8_t> file = scene.Build();
        LogCapture log;
        DWGTest_Run run;
        RunOnSmallStack([&] { run = DWGTest_RunPipeline(file); });
        ASSERT_EQ(run.outcome, DWGTest_Run::Outcome::Model);
        EXPECT_TRUE(run.transferred);
        EXPECT_LE(run.peakBytes, DWGRD_DecodeBudget::Total(file.size())) << file.size() << "-byte file";
        EXPECT_LE(run.seconds, 10.0);

        std::vector<std::size_t> points;
        for (const auto& object : run.model->objects) {
            if (const auto* polyline = dynamic_cast<const DWGSchema_LWPolyline*>(object.get())) {
                points.push_back(polyline->points.size());
            }
        }
        EXPECT_EQ(points, (std::vector<std::size_t>{kPoints, kPoints, kPoints, kPoints, 0, 0}));
        std::size_t warnings = 0;
        for (const Base_Logger::Record& record : log.records) {
            warnings += record.message.find("state more items") != std::string::npos;
        }
        EXPECT_EQ(warnings, 1u);
    }
}

} // namespace
