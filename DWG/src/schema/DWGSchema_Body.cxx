/*
 * Defines only the destructor; Body adds no Accept of its own.
 */
#include "DWGSchema_Body.hxx"

namespace morva::internal {

DWGSchema_Body::~DWGSchema_Body() = default;

} // namespace morva::internal
