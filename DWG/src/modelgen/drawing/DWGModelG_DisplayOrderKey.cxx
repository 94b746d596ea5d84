#include "DWGModelG_DisplayOrderKey.hxx"

#include <algorithm>

namespace morva::internal {

DWGModelG_DisplayOrderKey::DWGModelG_DisplayOrderKey(const DWGSchema_BaseEntity* entity,
                                                     const DWGModelG_InsertStack& stack)
    : myEntity(entity)
{
    myPath.reserve(stack.Size());
    for (const DWGModelG_InsertStack::Entry& insert : stack) {
        myPath.push_back(insert.get());
    }
}

std::size_t DWGModelG_DisplayOrderKeyHash::operator()(const DWGModelG_DisplayOrderKey& key) const noexcept
{
    auto hash = reinterpret_cast<std::uintptr_t>(key.Entity());
    for (const DWGSchema_Insert* insert : key.Path()) {
        hash ^= reinterpret_cast<std::uintptr_t>(insert);
    }
    return static_cast<std::size_t>(hash);
}

std::size_t DWGModelG_DisplayOrderMap::SlotOf(const DWGModelG_DisplayOrderKey& key) const
{
    const std::size_t mask = myIndex.size() - 1;
    const auto hash = static_cast<uint64_t>(DWGModelG_DisplayOrderKeyHash()(key));
    std::size_t slot = static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> myShift);
    while (myIndex[slot] != 0 && !(myEntries[myIndex[slot] - 1].first == key)) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

void DWGModelG_DisplayOrderMap::Reindex(std::size_t slots)
{
    unsigned bits = 4;
    while ((std::size_t(1) << bits) < slots) {
        ++bits;
    }
    myIndex.assign(std::size_t(1) << bits, 0);
    myShift = 64 - bits;
    for (std::size_t i = 0; i < myEntries.size(); ++i) {
        myIndex[SlotOf(myEntries[i].first)] = static_cast<uint32_t>(i + 1);
    }
}

void DWGModelG_DisplayOrderMap::reserve(std::size_t n)
{
    // At least twice the room each time: a walk asks for a little more room
    // at every block it enters.
    if (n > myEntries.capacity()) {
        myEntries.reserve(std::max(n, 2 * myEntries.capacity()));
    }
    if (2 * n > myIndex.size()) {
        Reindex(std::max(2 * n, 2 * myIndex.size()));
    }
}

std::pair<DWGModelG_DisplayOrderMap::const_iterator, bool> DWGModelG_DisplayOrderMap::try_emplace(
    DWGModelG_DisplayOrderKey key, uint64_t order)
{
    // The occurrence budget keeps the numbers far below what the index holds.
    if (myEntries.size() >= UINT32_MAX - 1) {
        return {end(), false};
    }
    if (2 * (myEntries.size() + 1) > myIndex.size()) {
        Reindex(4 * (myEntries.size() + 1));
    }
    const std::size_t slot = SlotOf(key);
    if (myIndex[slot] != 0) {
        return {myEntries.cbegin() + (myIndex[slot] - 1), false};
    }
    myEntries.emplace_back(std::move(key), order);
    myIndex[slot] = static_cast<uint32_t>(myEntries.size());
    return {myEntries.cend() - 1, true};
}

DWGModelG_DisplayOrderMap::const_iterator DWGModelG_DisplayOrderMap::find(const DWGModelG_DisplayOrderKey& key) const
{
    if (myIndex.empty()) {
        return end();
    }
    const uint32_t entry = myIndex[SlotOf(key)];
    return entry == 0 ? end() : myEntries.cbegin() + (entry - 1);
}

} // namespace morva::internal
