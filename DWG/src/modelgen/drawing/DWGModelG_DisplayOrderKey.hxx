// One occurrence of a model-space entity: the entity together with the
// inserts through which it is reached. The same entity placed through two
// insert paths is two occurrences.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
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

//! Sequence number of every entity occurrence, from 0 in walking order.
using DWGModelG_DisplayOrderMap = std::unordered_map<DWGModelG_DisplayOrderKey, uint64_t, DWGModelG_DisplayOrderKeyHash>;

} // namespace morva::internal
