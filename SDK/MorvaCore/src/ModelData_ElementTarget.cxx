/*
 * Defines the destructors of two target classes outside their headers.
 */
#include "ModelData_ElementTarget.hxx"

#include "ModelData_SingleElementTarget.hxx"

namespace morva {

ModelData_ElementTarget::~ModelData_ElementTarget() = default;
ModelData_SingleElementTarget::~ModelData_SingleElementTarget() = default;

} // namespace morva
