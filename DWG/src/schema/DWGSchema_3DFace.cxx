#include "DWGSchema_3DFace.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_3DFace::~DWGSchema_3DFace() = default;


void DWGSchema_3DFace::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
