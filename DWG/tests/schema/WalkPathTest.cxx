// The path guard that every container's Accept shares: objects that name
// themselves or each other are entered once per path, and a chain deeper
// than the bound is cut there, on a small stack, with one warning.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include <Base_Logger.hxx>

#include "DWGBase_VoidVisitor.hxx"
#include "DWGBase_WalkPath.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_BlockReference.hxx"
#include "DWGSchema_Dictionary.hxx"
#include "DWGSchema_Insert.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_Layout.hxx"
#include "DWGSchema_Polyline2D.hxx"
#include "DWGSchema_PolylineMesh.hxx"
#include "DWGSchema_PolylinePFace.hxx"
#include "LogCapture.hxx"
#include "RecordingVisitor.hxx"
#include "SmallStack.hxx"

using namespace morva;
using namespace morva::internal;
using Calls = std::vector<std::string>;

namespace {

Calls CallsOf(const DWGSchema_BaseEntity& object)
{
    dwgtest::RecordingVisitor visitor;
    object.Accept(visitor);
    EXPECT_EQ(visitor.WalkPath().Depth(), 0u);
    return visitor.calls;
}

struct CycleCase
{
    const char* name;
    std::function<Calls()> walk;
    Calls expected;
};

class WalkPathCycleTest : public ::testing::TestWithParam<CycleCase>
{};

TEST_P(WalkPathCycleTest, AnObjectOnItsOwnPathIsNotEnteredAgain)
{
    EXPECT_EQ(GetParam().walk(), GetParam().expected);
}

const CycleCase kCycles[] = {
    {"BlockReferenceAssociatedWithItself",
     [] {
         DWGSchema_BlockHeader block;
         DWGSchema_BlockReference reference;
         reference.blockHeader = &block;
         reference.associatedViewport = &reference;
         block.children = {&reference};
         return CallsOf(reference);
     },
     {"enter DWGSchema_BlockReference", "enter DWGSchema_BlockHeader", "leave DWGSchema_BlockHeader",
      "leave DWGSchema_BlockReference"}},
    {"DictionaryListingItself",
     [] {
         DWGSchema_Dictionary dictionary;
         DWGSchema_Layer layer;
         dictionary.entries = {{"A", &dictionary}, {"B", &layer}};
         return CallsOf(dictionary);
     },
     {"enter DWGSchema_Dictionary", "DWGSchema_Layer", "leave DWGSchema_Dictionary"}},
    {"MeshesListingEachOther",
     [] {
         DWGSchema_PolylineMesh grid;
         DWGSchema_PolylinePFace faces;
         grid.children = {&faces};
         faces.children = {&grid, &faces};
         return CallsOf(grid);
     },
     {"enter DWGSchema_PolylineMesh", "enter DWGSchema_PolylinePFace", "leave DWGSchema_PolylinePFace",
      "leave DWGSchema_PolylineMesh"}},
    {"BlockInsertingItself",
     [] {
         DWGSchema_BlockHeader block;
         DWGSchema_Insert insert;
         insert.blockHeader = &block;
         block.children = {&insert};
         return CallsOf(block);
     },
     {"enter DWGSchema_BlockHeader", "enter DWGSchema_Insert", "leave DWGSchema_Insert", "leave DWGSchema_BlockHeader"}},
    {"LayoutWhoseBlockListsTheLayoutAndAPolylineListingItsBlock",
     [] {
         DWGSchema_BlockHeader block;
         DWGSchema_Layout layout;
         DWGSchema_Polyline2D polyline;
         layout.paperSpaceBlock = &block;
         polyline.children = {&block};
         block.children = {&layout, &polyline};
         return CallsOf(layout);
     },
     {"enter DWGSchema_Layout", "enter DWGSchema_BlockHeader", "enter DWGSchema_Polyline2D",
      "leave DWGSchema_Polyline2D", "leave DWGSchema_BlockHeader", "leave DWGSchema_Layout"}},
    // Not a cycle: a block placed twice side by side is entered each time.
    {"BlockPlacedTwiceIsEnteredTwice",
     [] {
         DWGSchema_BlockHeader outer;
         DWGSchema_BlockHeader inner;
         DWGSchema_Insert first;
         DWGSchema_Insert second;
         first.blockHeader = &inner;
         second.blockHeader = &inner;
         outer.children = {&first, &second};
         return CallsOf(outer);
     },
     {"enter DWGSchema_BlockHeader", "enter DWGSchema_Insert", "enter DWGSchema_BlockHeader",
      "leave DWGSchema_BlockHeader", "leave DWGSchema_Insert", "enter DWGSchema_Insert", "enter DWGSchema_BlockHeader",
      "leave DWGSchema_BlockHeader", "leave DWGSchema_Insert", "leave DWGSchema_BlockHeader"}},
};

INSTANTIATE_TEST_SUITE_P(Cycles, WalkPathCycleTest, ::testing::ValuesIn(kCycles),
                         [](const ::testing::TestParamInfo<CycleCase>& info) { return std::string(info.param.name); });

// Counts the dictionaries it enters and whether it reached the layer.
class DepthCounter : public DWGBase_VoidVisitor<1>
{
public:
    using DWGBase_VoidVisitor<1>::operator();
    using DWGBase_VoidVisitor<1>::VisitEnter;

    bool VisitEnter(const DWGSchema_Dictionary&) override
    {
        ++entered;
        return true;
    }
    void operator()(const DWGSchema_Layer&) override { reachedTheEnd = true; }

    std::size_t entered = 0;
    bool reachedTheEnd = false;
};

TEST(WalkPathTest, AChainDeeperThanTheBoundIsCutThereWithOneWarningOnASmallStack)
{
    // 100,000 dictionaries, each listing the next; the last lists a layer.
    constexpr std::size_t kChain = 100000;
    std::deque<DWGSchema_Dictionary> chain(kChain);
    DWGSchema_Layer end;
    for (std::size_t i = 0; i < kChain; ++i) {
        chain[i].handle = 0x100 + i;
        chain[i].entries = {{"next", i + 1 < kChain ? static_cast<const DWGSchema_Object*>(&chain[i + 1]) : &end}};
    }
    dwgtest::LogCapture log;
    DepthCounter visitor;
    const auto start = std::chrono::steady_clock::now();
    dwgtest::RunOnSmallStack([&] { chain.front().Accept(visitor); });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

    EXPECT_EQ(visitor.entered, DWGBase_WalkPath::kMaxDepth);
    EXPECT_FALSE(visitor.reachedTheEnd);
    EXPECT_EQ(visitor.WalkPath().Depth(), 0u);
    // One warning for the walk, naming the first object it left out.
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_EQ(log.records[0].level, Base_Logger::Warning);
    const std::string cut = std::to_string(chain[DWGBase_WalkPath::kMaxDepth].handle);
    EXPECT_NE(log.records[0].message.find("DWG object " + cut + " "), std::string::npos) << log.records[0].message;
}

TEST(WalkPathTest, AVisitThatThrowsLeavesThePathAsItFoundIt)
{
    class Thrower : public DWGBase_VoidVisitor<1>
    {
    public:
        using DWGBase_VoidVisitor<1>::operator();
        void operator()(const DWGSchema_Layer&) override { throw std::runtime_error("visit failed"); }
    };
    DWGSchema_BlockHeader block;
    DWGSchema_Insert insert;
    DWGSchema_Layer layer;
    insert.blockHeader = &block;
    block.children = {&layer};
    Thrower visitor;
    EXPECT_THROW(insert.Accept(visitor), std::runtime_error);
    EXPECT_EQ(visitor.WalkPath().Depth(), 0u);
    EXPECT_FALSE(visitor.WalkPath().Contains(&block));
}

} // namespace
