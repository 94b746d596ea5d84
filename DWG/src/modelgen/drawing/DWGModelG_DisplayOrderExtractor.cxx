#include "DWGModelG_DisplayOrderExtractor.hxx"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "DWGSchema_Arc.hxx"
#include "DWGSchema_AttDef.hxx"
#include "DWGSchema_AttRib.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Circle.hxx"
#include "DWGSchema_DimensionAligned.hxx"
#include "DWGSchema_DimensionAngular2Line.hxx"
#include "DWGSchema_DimensionDiameter.hxx"
#include "DWGSchema_DimensionLinear.hxx"
#include "DWGSchema_DimensionRadius.hxx"
#include "DWGSchema_Ellipse.hxx"
#include "DWGSchema_Hatch.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_MText.hxx"
#include "DWGSchema_Polyline2D.hxx"
#include "DWGSchema_ProxyEntity.hxx"
#include "DWGSchema_Spline.hxx"
#include "DWGSchema_Text.hxx"

namespace morva::internal {

namespace {

// The entities already keyed for one block: a set of addresses in one table,
// open addressing, sized for all the entities the block may name.
class EntitySet
{
public:
    explicit EntitySet(std::size_t capacity)
    {
        unsigned bits = 4;
        while ((std::size_t(1) << bits) < 2 * capacity) {
            ++bits;
        }
        mySlots.assign(std::size_t(1) << bits, nullptr);
        myShift = 64 - bits;
    }

    //! Adds the entity; false when it was there already.
    bool Insert(const DWGSchema_BaseEntity* entity)
    {
        const std::size_t mask = mySlots.size() - 1;
        const auto address = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(entity));
        for (std::size_t slot = static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> myShift);;
             slot = (slot + 1) & mask) {
            if (mySlots[slot] == entity) {
                return false;
            }
            if (!mySlots[slot]) {
                mySlots[slot] = entity;
                return true;
            }
        }
    }

private:
    std::vector<const DWGSchema_BaseEntity*> mySlots;
    unsigned myShift = 64;
};

} // namespace

void DWGModelG_DisplayOrderExtractor::operator()(const DWGSchema_ProxyEntity& object)
{
    Register(object);
}

void DWGModelG_DisplayOrderExtractor::operator()(const DWGSchema_Spline& object)
{
    Register(object);
}

void DWGModelG_DisplayOrderExtractor::operator()(const DWGSchema_LWPolyline& object)
{
    Register(object);
}

void DWGModelG_DisplayOrderExtractor::operator()(const DWGSchema_Line& object)
{
    Register(object);
}

void DWGModelG_DisplayOrderExtractor::operator()(const DWGSchema_Hatch& object)
{
    Register(object);
}

void DWGModelG_DisplayOrderExtractor::operator()(const DWGSchema_Ellipse& object)
{
    Register(object);
}

void DWGModelG_DisplayOrderExtractor::operator()(const DWGSchema_MText& object)
{
    Register(object);
}

void DWGModelG_DisplayOrderExtractor::operator()(const DWGSchema_Text& object)
{
    Register(object);
}

void DWGModelG_DisplayOrderExtractor::operator()(const DWGSchema_DimensionRadius& object)
{
    Register(object);
}

void DWGModelG_DisplayOrderExtractor::operator()(const DWGSchema_DimensionLinear& object)
{
    Register(object);
}

void DWGModelG_DisplayOrderExtractor::operator()(const DWGSchema_DimensionDiameter& object)
{
    Register(object);
}

void DWGModelG_DisplayOrderExtractor::operator()(const DWGSchema_DimensionAngular2Line& object)
{
    Register(object);
}

void DWGModelG_DisplayOrderExtractor::operator()(const DWGSchema_DimensionAligned& object)
{
    Register(object);
}

void DWGModelG_DisplayOrderExtractor::operator()(const DWGSchema_Circle& object)
{
    Register(object);
}

void DWGModelG_DisplayOrderExtractor::operator()(const DWGSchema_AttDef& object)
{
    Register(object);
}

void DWGModelG_DisplayOrderExtractor::operator()(const DWGSchema_AttRib& object)
{
    Register(object);
}

void DWGModelG_DisplayOrderExtractor::operator()(const DWGSchema_Arc& object)
{
    Register(object);
}

bool DWGModelG_DisplayOrderExtractor::VisitEnter(const DWGSchema_Polyline2D& object)
{
    Register(object);
    return false;
}

bool DWGModelG_DisplayOrderExtractor::VisitEnter(const DWGSchema_Insert& object)
{
    myInserts.Push(&object);
    return true;
}

void DWGModelG_DisplayOrderExtractor::VisitLeave(const DWGSchema_Insert&)
{
    myInserts.Pop();
}

bool DWGModelG_DisplayOrderExtractor::VisitEnter(const DWGSchema_BlockHeader& object)
{
    // A spent budget takes nothing more: the block's entities are not even
    // keyed, or every insert after the budget was spent would still sort
    // its block.
    if (myBudget.IsSpent()) {
        return false;
    }
    // The sort key of every entity: the one the block's sort table gives
    // (the first when it lists an entity twice), else the entity's handle.
    std::vector<std::pair<uint64_t, const DWGSchema_BaseEntity*>> keyed;
    const auto table = mySortTables.find(&object);
    const DWGBase_Vector<DWGSchema_SortentsTable::Entry>* entries =
        table != mySortTables.end() ? table->second : nullptr;
    const std::size_t named = object.children.size() + (entries ? entries->size() : 0);
    keyed.reserve(named);
    EntitySet present(named);
    if (entries) {
        for (const DWGSchema_SortentsTable::Entry& entry : *entries) {
            if (entry.entity && present.Insert(entry.entity)) {
                keyed.emplace_back(entry.sortHandle, entry.entity);
            }
        }
    }
    for (const DWGSchema_Object* child : object.children) {
        if (child && present.Insert(child)) {
            keyed.emplace_back(child->handle, child);
        }
    }

    // Ascending keys; of several entities with one key the first entered
    // stays. A block without a sort table lists its entities in handle
    // order already.
    const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(keyed.begin(), keyed.end(), byKey)) {
        std::stable_sort(keyed.begin(), keyed.end(), byKey);
    }
    keyed.erase(std::unique(keyed.begin(), keyed.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                keyed.end());

    if (!myBudget.Take(keyed.size(), myInserts.Size(), object.handle)) {
        return false;
    }
    // Room for the numbers at once, rather than rehashing as they come (the
    // budget has just taken them).
    myDisplayOrder.reserve(myDisplayOrder.size() + keyed.size());
    for (const auto& [key, entity] : keyed) {
        entity->Accept(*this);
    }
    return false;
}

void DWGModelG_DisplayOrderExtractor::Register(const DWGSchema_BaseEntity& entity)
{
    const uint64_t next = myDisplayOrder.size();
    myDisplayOrder.try_emplace(DWGModelG_DisplayOrderKey(&entity, myInserts), next);
}

} // namespace morva::internal
