#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

DWGBase_EntityVisitor::~DWGBase_EntityVisitor() = default;

} // namespace morva::internal
