// The objects of a parse by handle: order, duplicates and look-ups whatever
// order the objects arrive in.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "DWGRM_HandleMap.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Layer.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

// Makes a layer whose own handle equals the key it is stored under, so that a test can tell from
// the object found whether the right entry came back.
Base_Handle<DWGSchema_Object> Layer(uint64_t handle)
{
    Base_Handle<DWGSchema_Layer> layer = Base_MakeHandled<DWGSchema_Layer>();
    layer->handle = handle;
    return layer;
}

} // namespace

TEST(HandleMap, ObjectsInAnyOrderAreFoundAndIteratedInHandleOrder)
{
    std::vector<uint64_t> handles(5000);
    for (std::size_t i = 0; i < handles.size(); ++i) {
        // Handles lie three apart, 0x20, 0x23, 0x26 and so on, so h + 1 is a missing handle for
        // each h in the list.
        handles[i] = 0x20 + 3 * i;
    }
    for (const bool shuffled : {false, true}) {
        std::vector<uint64_t> order = handles;
        if (shuffled) {
            // The fixed seed makes a failing order repeatable.
            std::shuffle(order.begin(), order.end(), std::mt19937(7));
        }
        DWGRM_HandleMap map;
        for (uint64_t h : order) {
            EXPECT_TRUE(map.Insert(h, Layer(h)));
        }
        // A second object of a handle is refused, in either state of the map.
        EXPECT_FALSE(map.Insert(order.front(), Layer(order.front())));
        EXPECT_FALSE(map.Insert(order.back(), Layer(order.back())));
        ASSERT_EQ(map.size(), handles.size());
        uint64_t previous = 0;
        for (const auto& entry : map) {
            // Strictly greater, so a duplicate left in the map fails too. Starting from 0 works
            // because the smallest handle is 0x20.
            EXPECT_GT(entry.first, previous);
            EXPECT_EQ(entry.second->handle, entry.first);
            previous = entry.first;
        }
        for (uint64_t h : handles) {
            ASSERT_NE(map.Find(h), nullptr) << h;
            EXPECT_EQ(map.Find(h)->handle, h);
            EXPECT_EQ(map.Find(h + 1), nullptr);
        }
        // 0x21 is not in the map, so the bound must be the next handle up, 0x23.
        EXPECT_EQ(map.lower_bound(0x21)->first, 0x23u);
        // Entries added after look-ups are found too.
        EXPECT_TRUE(map.Insert(1, Layer(1)));
        EXPECT_NE(map.Find(1), nullptr);
        EXPECT_EQ(map.begin()->first, 1u);
    }
}

// The typed look-up gives null both for a missing handle and for an object of another class. A
// base class also matches: the block header is found as an entity container and the layer as a
// plain object.
TEST(HandleMap, TypedLookUpsGiveNullForAnotherClass)
{
    DWGRM_HandleMap map;
    map.Insert(0x10, Layer(0x10));
    Base_Handle<DWGSchema_BlockHeader> block = Base_MakeHandled<DWGSchema_BlockHeader>();
    map.Insert(0x11, block);
    EXPECT_NE(DWGRM_FindAs<DWGSchema_Layer>(map, 0x10), nullptr);
    EXPECT_EQ(DWGRM_FindAs<DWGSchema_Layer>(map, 0x11), nullptr);
    EXPECT_EQ(DWGRM_FindAs<DWGSchema_BlockHeader>(map, 0x11), block.get());
    EXPECT_EQ(DWGRM_FindAs<DWGSchema_EntityContainer>(map, 0x11), block.get());
    EXPECT_EQ(DWGRM_FindAs<DWGSchema_EntityContainer>(map, 0x10), nullptr);
    EXPECT_NE(DWGRM_FindAs<DWGSchema_Object>(map, 0x10), nullptr);
    EXPECT_EQ(DWGRM_FindAs<DWGSchema_Object>(map, 0x12), nullptr);
}
