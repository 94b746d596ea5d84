#include "DWGRM_BaseDriver.hxx"

namespace morva::internal {

DWGRM_BaseDriver::~DWGRM_BaseDriver() = default;

} // namespace morva::internal
