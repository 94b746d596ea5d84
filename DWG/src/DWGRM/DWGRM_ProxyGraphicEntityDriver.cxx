/*
 * Defines the record drivers' virtual destructor in a single source file.
 */
#include "DWGRM_ProxyGraphicEntityDriver.hxx"

namespace morva::internal {

DWGRM_ProxyGraphicEntityDriver::~DWGRM_ProxyGraphicEntityDriver() = default;

} // namespace morva::internal
