/*
 * Makes counted ellipses and dispatches full ellipses and elliptic arcs through the same visitor
 * overload.
 */
#include "DWGSchema_Ellipse.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Ellipse::~DWGSchema_Ellipse() = default;

Base_Handle<DWGSchema_Ellipse>& DWGSchema_Ellipse::Create(Base_Handle<DWGSchema_Ellipse>& out)
{
    // The new object takes the place of any that out referred to.
    out = Base_MakeHandled<DWGSchema_Ellipse>();
    return out;
}

void DWGSchema_Ellipse::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
