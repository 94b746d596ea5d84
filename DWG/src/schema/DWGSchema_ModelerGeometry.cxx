#include "DWGSchema_ModelerGeometry.hxx"

namespace morva::internal {

DWGSchema_ModelerGeometry::~DWGSchema_ModelerGeometry() = default;

} // namespace morva::internal
