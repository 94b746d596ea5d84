// One occurrence of a model-space entity: the entity together with the
// inserts through which it is reached. The same entity placed through two
// insert paths is two occurrences.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "DWGModelG_InsertStack.hxx"
#include "DWGSchema_Insert.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGModelG_DisplayOrderKey
{
public:
    //! The entity and a copy of the stack's inserts, outermost first.
    DWGModelG_DisplayOrderKey(const DWGSchema_BaseEntity* entity, const DWGModelG_InsertStack& stack);

    //! The same entity and the same inserts in the same order.
    bool operator==(const DWGModelG_DisplayOrderKey& other) const noexcept
    {
        return myEntity == other.myEntity && myPath == other.myPath;
    }

    const DWGSchema_BaseEntity* Entity() const noexcept { return myEntity; }
    const std::vector<const DWGSchema_Insert*>& Path() const noexcept { return myPath; }

private:
    const DWGSchema_BaseEntity* myEntity;
    std::vector<const DWGSchema_Insert*> myPath;
};

//! The entity's address combined by exclusive or with the address of every
//! insert of the path.
struct DWGModelG_DisplayOrderKeyHash
{
    std::size_t operator()(const DWGModelG_DisplayOrderKey& key) const noexcept;
};

//! Sequence number of every entity occurrence, from 0 in walking order. A
//! drawing numbers one occurrence per entity at least, so the numbers are
//! held in one array in the order they were given, and looked up through an
//! open-addressing index over it, rather than a node of their own each.
class DWGModelG_DisplayOrderMap
{
public:
    using value_type = std::pair<DWGModelG_DisplayOrderKey, uint64_t>;
    using const_iterator = std::vector<value_type>::const_iterator;

    //! Gives the occurrence the number unless it has one; the entry of the
    //! occurrence, and whether it was added.
    std::pair<const_iterator, bool> try_emplace(DWGModelG_DisplayOrderKey key, uint64_t order);
    const_iterator find(const DWGModelG_DisplayOrderKey& key) const;
    //! Room for n occurrences in all.
    void reserve(std::size_t n);

    std::size_t size() const noexcept { return myEntries.size(); }
    bool empty() const noexcept { return myEntries.empty(); }
    //! The occurrences in the order they were numbered.
    const_iterator begin() const noexcept { return myEntries.begin(); }
    const_iterator end() const noexcept { return myEntries.end(); }

private:
    //! The index slot of the key, or the empty slot where it would go.
    std::size_t SlotOf(const DWGModelG_DisplayOrderKey& key) const;
    void Reindex(std::size_t slots);

    std::vector<value_type> myEntries;
    //! Entry positions + 1 (0: an empty slot), at most half full.
    std::vector<uint32_t> myIndex;
    unsigned myShift = 64;
};

} // namespace morva::internal
