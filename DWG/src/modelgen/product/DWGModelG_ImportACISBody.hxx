// Imports the ACIS body of a solid, region or surface into a part's B-rep
// representation through the SDK's ACIS reader.
#pragma once

#include <Base_ProgressStatus.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_BRepRepresentation.hxx>

#include "DWGModelG_InsertStack.hxx"
#include "DWGSchema_ModelerGeometry.hxx"

namespace morva::internal {

//! The body is transferred into a temporary model whose parts' B-rep is
//! copied into the representation (RepresentationFilter). An entity without
//! ACIS data, or whose transfer fails or gives no root, adds nothing.
void DWGModelG_ImportACISBody(const DWGSchema_ModelerGeometry& entity, ModelData_BRepRepresentation& representation,
                              ModelData_AppearanceRepository& repository, Base_ProgressStatus& status,
                              double lengthScale, const DWGModelG_InsertStack& insertStack);

} // namespace morva::internal
