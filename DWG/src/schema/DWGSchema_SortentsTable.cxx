/*
 * Dispatches a block's draw-order table to a visitor, although the table is not itself something
 * drawn.
 */
#include "DWGSchema_SortentsTable.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_SortentsTable::~DWGSchema_SortentsTable() = default;

void DWGSchema_SortentsTable::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
