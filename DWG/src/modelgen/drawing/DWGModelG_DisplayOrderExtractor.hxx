// Numbers the entity occurrences of model space in drawing order: a
// depth-first walk that takes each block's entities in the order of the
// block's sort table (entities the table does not list by their own handle)
// and numbers the contents of an inserted block where the insert stands.
// Every block entered takes its entities from an occurrence budget; once
// that is spent, the numbering stops.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "DWGBase_Types.hxx"
#include "DWGBase_VoidVisitor.hxx"
#include "DWGModelG_DisplayOrderKey.hxx"
#include "DWGModelG_InsertStack.hxx"
#include "DWGModelG_OccurrenceBudget.hxx"
#include "DWGSchema_SortentsTable.hxx"

namespace morva::internal {

//! The entries of the sort table of each block, by the block's identity.
using DWGModelG_SortTableIndex =
    std::unordered_map<const DWGSchema_Object*, const DWGBase_Vector<DWGSchema_SortentsTable::Entry>*>;

class DWGModelG_DisplayOrderExtractor : public DWGBase_VoidVisitor<1>
{
public:
    //! objectCount and fileSize: the number of parsed objects and the size
    //! of their file, which size the budget.
    explicit DWGModelG_DisplayOrderExtractor(const DWGModelG_SortTableIndex& sortTables, std::size_t objectCount = 0,
                                             uint64_t fileSize = 0)
        : mySortTables(sortTables), myBudget(objectCount, fileSize)
    {}

    using DWGBase_VoidVisitor<1>::operator();
    using DWGBase_VoidVisitor<1>::VisitEnter;
    using DWGBase_VoidVisitor<1>::VisitLeave;

    //! The drawable leaf entities are numbered.
    void operator()(const DWGSchema_ProxyEntity& object) override;
    void operator()(const DWGSchema_Spline& object) override;
    void operator()(const DWGSchema_LWPolyline& object) override;
    void operator()(const DWGSchema_Line& object) override;
    void operator()(const DWGSchema_Hatch& object) override;
    void operator()(const DWGSchema_Ellipse& object) override;
    void operator()(const DWGSchema_MText& object) override;
    void operator()(const DWGSchema_Text& object) override;
    void operator()(const DWGSchema_DimensionRadius& object) override;
    void operator()(const DWGSchema_DimensionLinear& object) override;
    void operator()(const DWGSchema_DimensionDiameter& object) override;
    void operator()(const DWGSchema_DimensionAngular2Line& object) override;
    void operator()(const DWGSchema_DimensionAligned& object) override;
    void operator()(const DWGSchema_Circle& object) override;
    void operator()(const DWGSchema_AttDef& object) override;
    void operator()(const DWGSchema_AttRib& object) override;
    void operator()(const DWGSchema_Arc& object) override;
    //! Numbers the polyline; its vertices are not visited.
    bool VisitEnter(const DWGSchema_Polyline2D& object) override;
    bool VisitEnter(const DWGSchema_Insert& object) override;
    void VisitLeave(const DWGSchema_Insert& object) override;
    //! Visits the block's entities in sort order itself (when the budget
    //! has them) and returns false.
    bool VisitEnter(const DWGSchema_BlockHeader& object) override;

    //! Gives the occurrence (entity, current insert path) the next number,
    //! unless it has one.
    void Register(const DWGSchema_BaseEntity& entity);

    const DWGModelG_DisplayOrderMap& DisplayOrder() const noexcept { return myDisplayOrder; }
    //! Hands the numbers over; the extractor keeps an empty map.
    DWGModelG_DisplayOrderMap TakeDisplayOrder() { return std::move(myDisplayOrder); }

private:
    DWGModelG_DisplayOrderMap myDisplayOrder;
    const DWGModelG_SortTableIndex& mySortTables;
    DWGModelG_InsertStack myInserts;
    DWGModelG_OccurrenceBudget myBudget;
};

} // namespace morva::internal
