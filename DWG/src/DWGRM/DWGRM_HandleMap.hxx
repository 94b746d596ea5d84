// The objects of a parse by handle, and the typed look-ups through it.
//
// The entries are kept in one array in ascending handle order: the object
// map lists objects by handle, so entries nearly always arrive in order and
// are appended; one that arrives out of order is appended too and the array
// is sorted before the next look-up. No entry costs an allocation of its
// own. Look-ups by handle go through an open-addressing hash index over the
// array, built once the map is complete; ranges use the order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_set>
#include <utility>

#include <Base_HandledObject.hxx>

#include "DWGBase_Types.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGRM_HandleMap
{
public:
    struct Entry
    {
        uint64_t first;                           //!< the handle
        Base_Handle<DWGSchema_Object> second;     //!< the object
    };
    using const_iterator = typename DWGBase_Vector<Entry>::const_iterator;

    DWGRM_HandleMap() = default;
    DWGRM_HandleMap(DWGRM_HandleMap&&) = default;
    DWGRM_HandleMap& operator=(DWGRM_HandleMap&&) = default;
    DWGRM_HandleMap(const DWGRM_HandleMap&) = delete;
    DWGRM_HandleMap& operator=(const DWGRM_HandleMap&) = delete;

    //! Adds an object under its handle; a handle already present keeps its
    //! first object and the answer is false. Only objects enter the map.
    bool Insert(uint64_t handle, Base_Handle<DWGSchema_Object> object)
    {
        if (myEntries.empty() || (mySorted && handle > myEntries.back().first)) {
            myEntries.push_back({handle, std::move(object)});
            return true;
        }
        if (mySorted && handle == myEntries.back().first) {
            return false;
        }
        if (mySorted) {
            // From now on duplicates are told by a set of the handles seen.
            mySorted = false;
            mySeen = std::make_unique<std::unordered_set<uint64_t>>();
            mySeen->reserve(myEntries.size() * 2);
            for (const Entry& e : myEntries) {
                mySeen->insert(e.first);
            }
        }
        if (!mySeen->insert(handle).second) {
            return false;
        }
        myEntries.push_back({handle, std::move(object)});
        return true;
    }
    //! Whether Insert would take an object under this handle: no object has
    //! it yet. While entries arrive in order this is one comparison.
    bool CanInsert(uint64_t handle) const
    {
        if (myEntries.empty() || (mySorted && handle > myEntries.back().first)) {
            return true;
        }
        if (mySorted) {
            return !std::binary_search(myEntries.cbegin(), myEntries.cend(), handle, EntryBefore());
        }
        return mySeen->count(handle) == 0;
    }
    //! As std::map's emplace, for callers that build maps by hand; anything
    //! but an object is refused.
    std::pair<const_iterator, bool> emplace(uint64_t handle, const Base_Handle<DWGSchema_BaseEntity>& object)
    {
        auto* asObject = dynamic_cast<DWGSchema_Object*>(object.get());
        const bool added = asObject && Insert(handle, Base_Handle<DWGSchema_Object>(asObject));
        return {find(handle), added};
    }
    void reserve(std::size_t n) { myEntries.reserve(n); }

    //! The object of a handle (exact match), or null.
    DWGSchema_Object* Find(uint64_t handle) const
    {
        const auto it = find(handle);
        return it == end() ? nullptr : it->second.get();
    }
    const_iterator find(uint64_t handle) const
    {
        Index();
        if (myIndex.empty()) {
            return end();
        }
        const std::size_t mask = myIndex.size() - 1;
        for (std::size_t slot = Slot(handle); ; slot = (slot + 1) & mask) {
            const uint32_t entry = myIndex[slot];
            if (entry == 0) {
                return end();
            }
            if (myEntries[entry - 1].first == handle) {
                return myEntries.cbegin() + (entry - 1);
            }
        }
    }
    const_iterator lower_bound(uint64_t handle) const
    {
        Sort();
        return std::lower_bound(myEntries.cbegin(), myEntries.cend(), handle,
                                [](const Entry& e, uint64_t h) { return e.first < h; });
    }
    std::size_t count(uint64_t handle) const { return find(handle) == end() ? 0 : 1; }
    std::size_t size() const noexcept { return myEntries.size(); }
    bool empty() const noexcept { return myEntries.empty(); }
    const_iterator begin() const
    {
        Sort();
        return myEntries.cbegin();
    }
    const_iterator end() const { return myEntries.cend(); }

private:
    struct EntryBefore
    {
        bool operator()(const Entry& e, uint64_t h) const noexcept { return e.first < h; }
        bool operator()(uint64_t h, const Entry& e) const noexcept { return h < e.first; }
    };

    // Slots of the index: a multiplicative hash of the handle, the top bits.
    std::size_t Slot(uint64_t handle) const noexcept
    {
        return static_cast<std::size_t>((handle * 0x9E3779B97F4A7C15ull) >> myIndexShift);
    }
    // The index holds entry positions + 1 (0: empty slot) in a table at least
    // twice the number of entries; it is rebuilt when entries were added.
    void Index() const
    {
        Sort();
        if (myIndexedEntries == myEntries.size()) {
            return;
        }
        unsigned bits = 4;
        while ((std::size_t(1) << bits) < 2 * myEntries.size()) {
            ++bits;
        }
        myIndex.assign(std::size_t(1) << bits, 0);
        myIndexShift = 64 - bits;
        const std::size_t mask = myIndex.size() - 1;
        for (std::size_t i = 0; i < myEntries.size(); ++i) {
            std::size_t slot = Slot(myEntries[i].first);
            while (myIndex[slot] != 0) {
                slot = (slot + 1) & mask;
            }
            myIndex[slot] = static_cast<uint32_t>(i + 1);
        }
        myIndexedEntries = myEntries.size();
    }

    void Sort() const
    {
        if (!mySorted) {
            std::sort(myEntries.begin(), myEntries.end(),
                      [](const Entry& a, const Entry& b) { return a.first < b.first; });
            mySorted = true;
            mySeen.reset();
        }
    }

    mutable DWGBase_Vector<Entry> myEntries;
    mutable bool mySorted = true;
    mutable std::unique_ptr<std::unordered_set<uint64_t>> mySeen;
    mutable DWGBase_Vector<uint32_t> myIndex;
    mutable unsigned myIndexShift = 64;
    mutable std::size_t myIndexedEntries = 0;
};

//! The object of a handle (exact match), or null.
inline DWGSchema_Object* DWGRM_FindObject(const DWGRM_HandleMap& objects, uint64_t handle)
{
    return objects.Find(handle);
}

//! The object of a handle when it is a T, else null. Classes that nothing
//! derives from are told by their type alone, without a cast through the
//! hierarchy.
template <typename T>
const T* DWGRM_FindAs(const DWGRM_HandleMap& objects, uint64_t handle)
{
    DWGSchema_Object* object = objects.Find(handle);
    if (!object) {
        return nullptr;
    }
    if constexpr (std::is_same_v<T, DWGSchema_Object>) {
        return object;
    } else if constexpr (std::is_final_v<T>) {
        return typeid(*object) == typeid(T) ? static_cast<const T*>(object) : nullptr;
    } else {
        return dynamic_cast<const T*>(object);
    }
}

} // namespace morva::internal
