#include "DWGSchema_Polyline2D.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Polyline2D::~DWGSchema_Polyline2D() = default;

void DWGSchema_Polyline2D::Accept(DWGBase_EntityVisitor& visitor) const
{
    if (visitor.VisitEnter(*this)) {
        AcceptChildren(visitor);
    }
    visitor.VisitLeave(*this);
}

} // namespace morva::internal
