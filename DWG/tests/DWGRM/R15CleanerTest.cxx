#include <gtest/gtest.h>

#include "DWGRM_R15CleanerEntityContainers.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Dictionary.hxx"
#include "DWGSchema_Insert.hxx"
#include "DWGSchema_Layer.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

// Objects of a test drawing, kept in a handle map as the object loop keeps them.
class Drawing
{
public:
    template <typename T>
    T& Add(uint64_t handle, uint8_t entityMode = DWGSchema_Object::NotAnEntity, uint64_t owner = 0)
    {
        Base_Handle<T> object = Base_MakeHandled<T>();
        object->handle = handle;
        object->entityMode = entityMode;
        object->ownerHandle = owner;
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

// Entities stand in as layers: the cleaner only looks at ownership data.
using Entity = DWGSchema_Layer;

} // namespace

TEST(R15CleanerTest, OverlappingRangesKeepOnlyWhatEachBlockOwns)
{
    Drawing d;
    auto& model = d.Add<DWGSchema_BlockHeader>(0x10);
    model.name = "*Model_Space";
    auto& paper = d.Add<DWGSchema_BlockHeader>(0x11);
    paper.name = "*PAPER_SPACE";
    auto& block = d.Add<DWGSchema_BlockHeader>(0x12);
    block.name = "BLK";
    d.Add<Entity>(0x20, DWGSchema_Object::InModelSpace);
    d.Add<Entity>(0x21, DWGSchema_Object::InPaperSpace);
    d.Add<Entity>(0x22, DWGSchema_Object::OwnedByHandle, 0x12);
    d.Add<Entity>(0x23, DWGSchema_Object::InModelSpace);
    auto& insert = d.Add<DWGSchema_Insert>(0x24, DWGSchema_Object::InModelSpace);
    insert.blockHeader = &block;
    d.Add<Entity>(0x25, DWGSchema_Object::OwnedByHandle, 0x24); // an attribute of the insert
    // The user switched spaces while drawing: every range spans everything.
    d.Range(model, 0x12, 0x25);
    d.Range(paper, 0x12, 0x25);
    d.Range(block, 0x12, 0x25);

    DWGRM_R15CleanerEntityContainers::Run(d.map, {0x10, 0x11}, d.ranges);

    EXPECT_EQ(Handles(model), (std::vector<uint64_t>{0x20, 0x23, 0x24}));
    EXPECT_EQ(Handles(paper), (std::vector<uint64_t>{0x21}));
    EXPECT_EQ(Handles(block), (std::vector<uint64_t>{0x22}));
}

TEST(R15CleanerTest, DictionariesAndTheirEntriesLeaveTheRange)
{
    Drawing d;
    auto& model = d.Add<DWGSchema_BlockHeader>(0x10);
    model.name = "*Model_Space";
    auto& dictionary = d.Add<DWGSchema_Dictionary>(0x20);
    auto& entry = d.Add<Entity>(0x21, DWGSchema_Object::InModelSpace);
    dictionary.entries.emplace("X", &entry);
    d.Add<Entity>(0x22, DWGSchema_Object::InModelSpace);
    d.Range(model, 0x20, 0x22);

    DWGRM_R15CleanerEntityContainers::Run(d.map, {0x10, 0x11}, d.ranges);
    EXPECT_EQ(Handles(model), (std::vector<uint64_t>{0x22}));
}

TEST(R15CleanerTest, AContainerNeverListsItself)
{
    Drawing d;
    auto& block = d.Add<DWGSchema_BlockHeader>(0x10);
    block.name = "B";
    d.Add<Entity>(0x11, DWGSchema_Object::OwnedByHandle, 0x10);
    d.Range(block, 0x10, 0x11);
    DWGRM_R15CleanerEntityContainers::Run(d.map, {0x10, 0x11}, d.ranges);
    EXPECT_EQ(Handles(block), (std::vector<uint64_t>{0x11}));
}
