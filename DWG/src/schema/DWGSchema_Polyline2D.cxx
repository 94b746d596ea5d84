#include "DWGSchema_Polyline2D.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Polyline2D::~DWGSchema_Polyline2D() = default;

void DWGSchema_Polyline2D::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor.VisitContainer(*this, [&] { AcceptChildren(visitor); });
}

} // namespace morva::internal
