/*
 * Makes counted circles and dispatches them to the visitor as leaves.
 */
#include "DWGSchema_Circle.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Circle::~DWGSchema_Circle() = default;

Base_Handle<DWGSchema_Circle>& DWGSchema_Circle::Create(Base_Handle<DWGSchema_Circle>& out)
{
    // Replaces whatever out held before; returning the same handle lets the call be used inside an
    // expression.
    out = Base_MakeHandled<DWGSchema_Circle>();
    return out;
}

void DWGSchema_Circle::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
