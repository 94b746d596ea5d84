/*
 * Defines the visitor's defaulted destructor out of line, in this translation unit.
 */
#include "ModelData_DrawingElementVisitor.hxx"

namespace morva {

ModelData_DrawingElementVisitor::~ModelData_DrawingElementVisitor() = default;

} // namespace morva
