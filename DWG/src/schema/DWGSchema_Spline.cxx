/*
 * Creates splines into a handle the caller supplies, returning that same handle by reference, and
 * dispatches finished splines to a visitor.
 */
#include "DWGSchema_Spline.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Spline::~DWGSchema_Spline() = default;

Base_Handle<DWGSchema_Spline>& DWGSchema_Spline::Create(Base_Handle<DWGSchema_Spline>& out)
{
    out = Base_MakeHandled<DWGSchema_Spline>();
    return out;
}

void DWGSchema_Spline::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
