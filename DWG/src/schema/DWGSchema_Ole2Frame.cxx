#include "DWGSchema_Ole2Frame.hxx"

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGSchema_Ole2Frame::~DWGSchema_Ole2Frame() = default;

void DWGSchema_Ole2Frame::Accept(DWGBase_EntityVisitor& visitor) const
{
    visitor(*this);
}

} // namespace morva::internal
