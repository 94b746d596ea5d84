// The display-order numbers of entity occurrences: one per entity and insert
// path, the first number given stays, and every occurrence is found again
// however the table grew.
#include <gtest/gtest.h>

#include <vector>

#include <Base_HandledObject.hxx>

#include "DWGModelG_DisplayOrderKey.hxx"
#include "DWGSchema_Circle.hxx"
#include "DWGSchema_Insert.hxx"

using namespace morva;
using namespace morva::internal;

TEST(DisplayOrderMapTest, EachOccurrenceKeepsItsFirstNumberAndIsFoundAgain)
{
    std::vector<Base_Handle<DWGSchema_Circle>> entities(3000);
    for (auto& entity : entities) {
        entity = Base_MakeHandled<DWGSchema_Circle>();
    }
    const Base_Handle<DWGSchema_Insert> outer = Base_MakeHandled<DWGSchema_Insert>();
    const Base_Handle<DWGSchema_Insert> inner = Base_MakeHandled<DWGSchema_Insert>();
    // The same entities reached directly, through one insert and through two.
    std::vector<DWGModelG_InsertStack> paths(3);
    paths[1].Push(outer.get());
    paths[2].Push(outer.get());
    paths[2].Push(inner.get());

    DWGModelG_DisplayOrderMap orders;
    uint64_t next = 0;
    for (const DWGModelG_InsertStack& path : paths) {
        orders.reserve(orders.size() + entities.size() / 2); // less room than it takes
        for (const auto& entity : entities) {
            EXPECT_TRUE(orders.try_emplace(DWGModelG_DisplayOrderKey(entity.get(), path), next++).second);
        }
    }
    // Numbered again, every occurrence keeps its number.
    for (const auto& entity : entities) {
        const auto again = orders.try_emplace(DWGModelG_DisplayOrderKey(entity.get(), paths[1]), next);
        EXPECT_FALSE(again.second);
    }
    ASSERT_EQ(orders.size(), 3 * entities.size());

    uint64_t expected = 0;
    for (const DWGModelG_InsertStack& path : paths) {
        for (const auto& entity : entities) {
            const auto found = orders.find(DWGModelG_DisplayOrderKey(entity.get(), path));
            ASSERT_NE(found, orders.end());
            EXPECT_EQ(found->second, expected++);
        }
    }
    // In the order they were numbered.
    expected = 0;
    for (const auto& [key, order] : orders) {
        EXPECT_EQ(order, expected++);
    }
    DWGModelG_InsertStack other;
    other.Push(inner.get());
    EXPECT_EQ(orders.find(DWGModelG_DisplayOrderKey(entities[0].get(), other)), orders.end());
    EXPECT_EQ(DWGModelG_DisplayOrderMap().find(DWGModelG_DisplayOrderKey(entities[0].get(), other)),
              DWGModelG_DisplayOrderMap().end());
}
