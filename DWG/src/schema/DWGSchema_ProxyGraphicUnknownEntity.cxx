#include "DWGSchema_ProxyGraphicUnknownEntity.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicUnknownEntity::~DWGSchema_ProxyGraphicUnknownEntity() = default;

void DWGSchema_ProxyGraphicUnknownEntity::Accept(DWGBase_EntityVisitor& /*visitor*/) const
{
    // Unknown commands are not drawn: no visitor operation.
}

} // namespace morva::internal
