/*
 * Dispatches a line type as a leaf; the shape styles its dashes refer to are not followed.
 */
#include "DWGSchema_LType.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_LType::~DWGSchema_LType() = default;

void DWGSchema_LType::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
