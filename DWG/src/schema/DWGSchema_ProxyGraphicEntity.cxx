/*
 * Anchors the destructor of the shared base of proxy graphic records.
 */
#include "DWGSchema_ProxyGraphicEntity.hxx"

namespace morva::internal {

DWGSchema_ProxyGraphicEntity::~DWGSchema_ProxyGraphicEntity() = default;

} // namespace morva::internal
