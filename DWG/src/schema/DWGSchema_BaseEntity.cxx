/*
 * Defines the destructor of the abstract base; Accept stays with the derived classes.
 */
#include "DWGSchema_BaseEntity.hxx"

namespace morva::internal {

DWGSchema_BaseEntity::~DWGSchema_BaseEntity() = default;

} // namespace morva::internal
