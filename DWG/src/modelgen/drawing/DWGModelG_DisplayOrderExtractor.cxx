#include "DWGModelG_DisplayOrderExtractor.hxx"

#include <algorithm>
#include <unordered_set>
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
    std::unordered_set<const DWGSchema_BaseEntity*> present;
    const auto table = mySortTables.find(&object);
    if (table != mySortTables.end() && table->second) {
        for (const DWGSchema_SortentsTable::Entry& entry : *table->second) {
            if (entry.entity && present.insert(entry.entity).second) {
                keyed.emplace_back(entry.sortHandle, entry.entity);
            }
        }
    }
    for (const DWGSchema_Object* child : object.children) {
        if (child && present.insert(child).second) {
            keyed.emplace_back(child->handle, child);
        }
    }

    // Ascending keys; of several entities with one key the first entered
    // stays.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    keyed.erase(std::unique(keyed.begin(), keyed.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                keyed.end());

    if (!myBudget.Take(keyed.size(), myInserts.Size(), object.handle)) {
        return false;
    }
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
