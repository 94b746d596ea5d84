// The transfer of parsed models whose structure a crafted file could give
// them: objects that name themselves or each other, chains of inserts deeper
// than any drawing, and blocks that insert the next block twice at every
// level. Each is transferred as the reader does (product structure, every
// part's representation, the drawing) on a small stack and within a time
// that a walk growing with the square of the model, or exponentially, cannot
// meet.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>

#include "DWGBase_WalkPath.hxx"
#include "DWGModelG_MeshConversion.hxx"
#include "DWGModelG_OccurrenceBudget.hxx"
#include "DWGModelG_ProductStructureBuilder.hxx"
#include "DWGModelG_ProductStructureVisitorWithConverter.hxx"
#include "DWGSchema_BlockReference.hxx"
#include "DWGSchema_Dictionary.hxx"
#include "DWGSchema_PolylineMesh.hxx"
#include "DWGSchema_PolylinePFace.hxx"
#include "DWGSchema_VertexPFace.hxx"
#include "DrawingTestModel.hxx"
#include "LogCapture.hxx"
#include "SmallStack.hxx"

using namespace drawingtest;

namespace {

struct Transferred
{
    ModelData_Model model;
    ModelData_Drawing drawing{nullptr};
    DWGModelG_DisplayOrderMap displayOrder;
    std::chrono::steady_clock::duration time{};
};

// The reader's transfer of the test model, on a thread with a small stack.
void Transfer(TestModel& test, Transferred& result)
{
    const auto start = std::chrono::steady_clock::now();
    dwgtest::RunOnSmallStack([&] {
        {
            DWGModelG_ProductStructureBuilder state(result.model, 1.0);
            DWGModelG_ProductStructureVisitorWithConverter visitor(state);
            test.model.modelSpace->Accept(visitor);
            state.AddRepresentations();
            // Every part's representation is built.
            for (const DWGModelG_ProductStructureBuilder::PartBuilder& part : state.FinishedParts()) {
                const ModelData_Part built = part->Part();
                if (const ModelData_BRepRepresentation brep = built.BRepRepresentation(); !brep.IsNull()) {
                    brep.Get();
                }
                if (const ModelData_PolyRepresentation poly = built.PolyRepresentation(); !poly.IsNull()) {
                    poly.Get();
                }
            }
            visitor.DestroyState();
            DWGModelG_ProductStructureVisitorWithConverter::ReleaseState(state);
        }
        result.drawing = test.Build();
        const DWGModelG_SortTableIndex index = DWGModelG_IndexSortTables(test.model);
        DWGModelG_DisplayOrderExtractor extractor(index, test.model.objects.size());
        test.model.modelSpace->Accept(extractor);
        result.displayOrder = extractor.TakeDisplayOrder();
    });
    result.time = std::chrono::steady_clock::now() - start;
}

std::size_t CurveCount(const ModelData_Drawing& drawing)
{
    std::size_t count = 0;
    const ModelData_DrawingView view = ViewOf(drawing, "Model");
    if (!view.IsNull()) {
        for (const auto& element : view.Elements()) {
            const ModelData_DrawingCurveSet set(element);
            count += set.IsNull() ? 0 : set.NumberOfCurves();
        }
    }
    return count;
}

template <typename T>
T& Child(TestModel& test, DWGSchema_EntityContainer& container)
{
    T& object = test.Add<T>();
    container.children.push_back(&object);
    return object;
}

struct CycleCase
{
    const char* name;
    // Adds the objects that name each other to model space.
    std::function<void(TestModel&, DWGSchema_BlockHeader&)> build;
};

class HostileStructureCycleTest : public ::testing::TestWithParam<CycleCase>
{};

TEST_P(HostileStructureCycleTest, ObjectsThatNameThemselvesAreTransferredOncePerPath)
{
    TestModel test;
    auto& modelSpace = test.ModelSpace();
    test.Line(modelSpace, nullptr, 0, 0, 1, 0);
    GetParam().build(test, modelSpace);
    test.Line(modelSpace, nullptr, 0, 1, 1, 1);

    Transferred result;
    Transfer(test, result);
    EXPECT_LT(result.time, std::chrono::seconds(5));
    EXPECT_EQ(CurveCount(result.drawing), 2u);
}

const CycleCase kCycles[] = {
    {"BlockReferenceAssociatedWithItself",
     [](TestModel& test, DWGSchema_BlockHeader& modelSpace) {
         auto& reference = Child<DWGSchema_BlockReference>(test, modelSpace);
         reference.blockHeader = &modelSpace;
         reference.associatedViewport = &reference;
     }},
    {"DictionaryListingItself",
     [](TestModel& test, DWGSchema_BlockHeader& modelSpace) {
         auto& dictionary = Child<DWGSchema_Dictionary>(test, modelSpace);
         dictionary.entries = {{"SELF", &dictionary}, {"SPACE", &modelSpace}};
     }},
    {"PolygonMeshesListingEachOther",
     [](TestModel& test, DWGSchema_BlockHeader& modelSpace) {
         auto& grid = Child<DWGSchema_PolylineMesh>(test, modelSpace);
         grid.mVertexCount = 2;
         grid.nVertexCount = 2;
         auto& faces = Child<DWGSchema_PolylinePFace>(test, modelSpace);
         Child<DWGSchema_VertexPFace>(test, faces);
         grid.children.push_back(&faces);
         faces.children.push_back(&grid);
         faces.children.push_back(&modelSpace);
     }},
    {"BlocksInsertingEachOther",
     [](TestModel& test, DWGSchema_BlockHeader& modelSpace) {
         auto& a = test.Block("A");
         auto& b = test.Block("B");
         test.Insert(a, nullptr, b, 0, 0);
         test.Insert(b, nullptr, a, 0, 0);
         test.Insert(b, nullptr, modelSpace, 0, 0);
         test.Insert(modelSpace, nullptr, a, 0, 0);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cycles, HostileStructureCycleTest, ::testing::ValuesIn(kCycles),
                         [](const ::testing::TestParamInfo<CycleCase>& info) { return std::string(info.param.name); });

TEST(HostileStructureTest, AChainOfInsertsDeeperThanTheWalkBoundIsDrawnDownToIt)
{
    // Model space holds a line and inserts block 1, which holds a line and
    // inserts block 2, and so on, 5,000 blocks deep.
    TestModel test;
    DWGSchema_BlockHeader* parent = &test.ModelSpace();
    test.Line(*parent, nullptr, 0, 0, 1, 0);
    for (int level = 1; level <= 5000; ++level) {
        auto& block = test.Block("B" + std::to_string(level));
        test.Insert(*parent, nullptr, block, 0, 1);
        test.Line(block, nullptr, 0, 0, 1, 0);
        parent = &block;
    }
    dwgtest::LogCapture log;
    Transferred result;
    Transfer(test, result);
    EXPECT_LT(result.time, std::chrono::seconds(5));

    // The layout and model space, then an insert and its block per level.
    const std::size_t levels = (DWGBase_WalkPath::kMaxDepth - 2) / 2;
    EXPECT_EQ(CurveCount(result.drawing), levels + 1);
    // One warning for each walk: the product structure, the display order,
    // the model layout, and the display order of the test's own walk.
    EXPECT_EQ(log.records.size(), 4u);
}

TEST(HostileStructureTest, BlocksThatInsertTheNextTwiceAreDrawnWithinTheOccurrenceBudget)
{
    // 40 levels of a block holding a line and two inserts of the next block:
    // 2^40 occurrences of the innermost line, from 166 objects.
    // After them, model space inserts one more block, whose line comes
    // after the budget is spent.
    TestModel test;
    const auto& late = test.Layer("LATE");
    auto& modelSpace = test.ModelSpace();
    DWGSchema_BlockHeader* parent = &modelSpace;
    for (int level = 1; level <= 40; ++level) {
        auto& block = test.Block("B" + std::to_string(level));
        test.Insert(*parent, nullptr, block, 0, 0);
        test.Insert(*parent, nullptr, block, 1, 0);
        test.Line(block, nullptr, 0, 0, 1, 0);
        parent = &block;
    }
    auto& lastBlock = test.Block("Last");
    test.Line(lastBlock, &late, 0, 0, 1, 0);
    test.Insert(modelSpace, nullptr, lastBlock, 0, 0);
    dwgtest::LogCapture log;
    Transferred result;
    Transfer(test, result);
    EXPECT_LT(result.time, std::chrono::seconds(10));

    // The walks went on until the budget was spent: a line and the two
    // inserts beside it cost at most 3 x 41 units to place, and the line
    // one more to draw.
    const DWGModelG_OccurrenceBudget budget(test.model.objects.size(), test.model.fileSize);
    EXPECT_GE(CurveCount(result.drawing), budget.Limit() / (3 * 41 + 1));
    EXPECT_LE(CurveCount(result.drawing), budget.Limit());
    EXPECT_GE(result.displayOrder.size(), budget.Limit() / (3 * 41));
    EXPECT_LE(result.displayOrder.size(), budget.Limit());
    ASSERT_EQ(result.drawing.NumberOfLayers(), 1u);
    EXPECT_EQ(result.drawing.Layers()[0].NumberOfElements(), 0u);
    // One warning for the drawing's budget and one for each display-order
    // walk's.
    EXPECT_EQ(log.records.size(), 3u);
}

// The budget's limit: four units per object and one per 16 bytes of the
// file, the smaller of the two, and at least 400,000; a model that no file
// gave has the minimum. Neither product can wrap.
TEST(HostileStructureTest, TheBudgetIsBoundedByTheObjectsAndTheFileSize)
{
    struct Case
    {
        std::size_t objects;
        uint64_t fileSize;
        uint64_t limit;
    };
    const Case cases[] = {
        {0, 0, 400000},
        {1000, 50000, 400000},               // a small file: the minimum
        {200000, uint64_t(10) << 20, 655360}, // objects of 52 bytes: the file's size
        {200000, uint64_t(40) << 20, 800000}, // objects of 210 bytes: the objects
        {10000000, 0, 400000},                 // no file
        {std::numeric_limits<std::size_t>::max(), std::numeric_limits<uint64_t>::max(),
         std::numeric_limits<uint64_t>::max() / 16},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DWGModelG_OccurrenceBudget(c.objects, c.fileSize).Limit(), c.limit)
            << c.objects << " objects, " << c.fileSize << " bytes";
    }
}

TEST(HostileStructureTest, APolyfaceMeshListingAnInsertBuildsFromItsOwnVerticesOnly)
{
    // The mesh's list holds a vertex and an insert of the first of 40 blocks
    // that each insert the next twice, each with a vertex of its own.
    TestModel test;
    auto& modelSpace = test.ModelSpace();
    auto& mesh = Child<DWGSchema_PolylinePFace>(test, modelSpace);
    Child<DWGSchema_VertexPFace>(test, mesh);
    auto& first = test.Block("B1");
    auto& insert = Child<DWGSchema_Insert>(test, mesh);
    insert.blockHeader = &first;
    DWGSchema_BlockHeader* block = &first;
    for (int level = 2; level <= 40; ++level) {
        auto& next = test.Block("B" + std::to_string(level));
        Child<DWGSchema_VertexPFace>(test, *block);
        test.Insert(*block, nullptr, next, 0, 0);
        test.Insert(*block, nullptr, next, 1, 0);
        block = &next;
    }
    Transferred result;
    Transfer(test, result);
    EXPECT_LT(result.time, std::chrono::seconds(5));
    const ModelData_IndexedTriangleSet set = DWGModelG_MeshFromPolyFaceMesh(mesh, 1.0);
    EXPECT_TRUE(set.IsValidIndex(0));
    EXPECT_FALSE(set.IsValidIndex(1));
}

TEST(HostileStructureTest, AWideExpansionIsDrawnUpToTheBudgetOneBlockAtATime)
{
    // A block of 1,000 lines inserted 1,000 times in model space: a million
    // occurrences, each through one insert, from 2,003 objects.
    TestModel test;
    auto& modelSpace = test.ModelSpace();
    auto& block = test.Block("B");
    for (int i = 0; i < 1000; ++i) {
        test.Line(block, nullptr, i, 0, i + 1, 0);
    }
    for (int i = 0; i < 1000; ++i) {
        test.Insert(modelSpace, nullptr, block, 0, i);
    }
    dwgtest::LogCapture log;
    const ModelData_Drawing drawing = test.Build();

    // Model space takes a unit for each insert, each block two for each line
    // it places and one for each line drawn, until the budget is spent: the
    // last block entered draws the lines the budget still has room for.
    const DWGModelG_OccurrenceBudget budget(test.model.objects.size(), test.model.fileSize);
    const uint64_t left = budget.Limit() - 1000;
    const uint64_t blocks = left / 3000;
    const uint64_t partial = left % 3000 > 2000 ? left % 3000 - 2000 : 0;
    EXPECT_EQ(CurveCount(drawing), blocks * 1000 + partial);
    EXPECT_EQ(log.records.size(), 2u);
}

} // namespace
