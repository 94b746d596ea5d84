#include "DWGSchema_PolylinePFace.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_PolylinePFace::~DWGSchema_PolylinePFace() = default;

void DWGSchema_PolylinePFace::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor.VisitContainer(*this, [&] { AcceptChildren(visitor); });
}

} // namespace morva::internal
