#include "DWGSchema_MLeader.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_MLeader::~DWGSchema_MLeader() = default;

void DWGSchema_MLeader::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
