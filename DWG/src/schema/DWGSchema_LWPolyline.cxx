#include "DWGSchema_LWPolyline.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_LWPolyline::~DWGSchema_LWPolyline() = default;

Base_Handle<DWGSchema_LWPolyline>& DWGSchema_LWPolyline::Create(Base_Handle<DWGSchema_LWPolyline>& out)
{
    out = Base_MakeHandled<DWGSchema_LWPolyline>();
    return out;
}

void DWGSchema_LWPolyline::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
