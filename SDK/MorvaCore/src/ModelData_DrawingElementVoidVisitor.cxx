/*
 * Defines the void visitor's defaulted destructor out of line, in this translation unit.
 */
#include "ModelData_DrawingElementVoidVisitor.hxx"

namespace morva {

ModelData_DrawingElementVoidVisitor::~ModelData_DrawingElementVoidVisitor() = default;

} // namespace morva
