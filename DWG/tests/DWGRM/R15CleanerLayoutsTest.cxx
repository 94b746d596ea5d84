// The claims of viewports, layouts and complex entities in the R2000
// container cleaner.
#include <gtest/gtest.h>

#include "DWGRM_R15CleanerEntityContainers.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_ComplexEntity.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_Layout.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_Viewport.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

class Drawing
{
public:
    template <typename T>
    T& Add(uint64_t handle, uint8_t entityMode = DWGSchema_Object::NotAnEntity)
    {
        Base_Handle<T> object = Base_MakeHandled<T>();
        object->handle = handle;
        object->entityMode = entityMode;
        T& ref = *object;
        map.emplace(handle, Base_Handle<DWGSchema_BaseEntity>(object));
        return ref;
    }
    //! The range R2000 gives a container: its first and last entity.
    void Range(DWGSchema_EntityContainer& container, uint64_t first, uint64_t last)
    {
        ranges.push_back({container.handle, first, last, &container.children});
    }
    DWGRM_HandleMap map;
    DWGBase_Vector<DWGRM_OwnedRange> ranges;
};

std::vector<uint64_t> Handles(const DWGSchema_EntityContainer& c)
{
    std::vector<uint64_t> out;
    for (const auto* child : c.children) {
        out.push_back(child->handle);
    }
    return out;
}

constexpr uint64_t kModel = 0x1F;
constexpr uint64_t kPaper = 0x20;

} // namespace

TEST(R15CleanerLayouts, EachClassClaimsWhatItReferences)
{
    DWGSchema_BlockHeader block;
    DWGSchema_LWPolyline boundary;
    DWGSchema_Line a;
    DWGSchema_Line b;
    DWGSchema_Viewport viewport;
    viewport.clipBoundary = &boundary;
    DWGSchema_Layout layout;
    layout.paperSpaceBlock = &block;
    DWGSchema_ComplexEntity entity;
    DWGSchema_ComplexEntity::ObjectSegment segment;
    segment.object = &a;
    entity.first.objectSegments.push_back(segment);
    segment.object = nullptr;
    entity.first.objectSegments.push_back(segment);
    segment.object = &b;
    entity.second.objectSegments.push_back(segment);

    DWGRM_R15CleanerEntityContainers::Impl state;
    viewport.Accept(state);
    layout.Accept(state);
    entity.Accept(state);
    ASSERT_EQ(state.claims.size(), 4u); // nothing for the null segment
    EXPECT_EQ(state.claims.at(&boundary), &viewport);
    EXPECT_EQ(state.claims.at(&block), &layout);
    EXPECT_EQ(state.claims.at(&a), &entity);
    EXPECT_EQ(state.claims.at(&b), &entity);

    // A viewport without a boundary and a layout without a block claim nothing.
    DWGRM_R15CleanerEntityContainers::Impl empty;
    DWGSchema_Viewport().Accept(empty);
    DWGSchema_Layout().Accept(empty);
    EXPECT_TRUE(empty.claims.empty());
}

TEST(R15CleanerLayouts, ClaimedObjectsLeaveTheBlockThatRangesOverThem)
{
    Drawing d;
    auto& model = d.Add<DWGSchema_BlockHeader>(kModel);
    auto& paper = d.Add<DWGSchema_BlockHeader>(kPaper);
    auto& viewport = d.Add<DWGSchema_Viewport>(0x30, DWGSchema_Object::InPaperSpace);
    auto& boundary = d.Add<DWGSchema_LWPolyline>(0x31, DWGSchema_Object::InPaperSpace);
    viewport.clipBoundary = &boundary;
    d.Add<DWGSchema_Line>(0x32, DWGSchema_Object::InPaperSpace);
    auto& entity = d.Add<DWGSchema_ComplexEntity>(0x40, DWGSchema_Object::InModelSpace);
    auto& referenced = d.Add<DWGSchema_Line>(0x41, DWGSchema_Object::InModelSpace);
    DWGSchema_ComplexEntity::ObjectSegment segment;
    segment.object = &referenced;
    entity.second.objectSegments.push_back(segment);
    d.Add<DWGSchema_Line>(0x42, DWGSchema_Object::InModelSpace);
    auto& layout = d.Add<DWGSchema_Layout>(0x50);
    layout.paperSpaceBlock = &paper;
    d.Range(model, kModel, 0x50);
    d.Range(paper, kModel, 0x50);

    DWGRM_R15CleanerEntityContainers::Run(d.map, {kModel, kPaper}, d.ranges);

    EXPECT_EQ(Handles(model), (std::vector<uint64_t>{0x40, 0x42}));
    EXPECT_EQ(Handles(paper), (std::vector<uint64_t>{0x30, 0x32}));
}
