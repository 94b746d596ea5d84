#pragma once

#include <cstdint>
#include <memory>

#include "DWGBase_Model.hxx"
#include "DWGRM_HandleMap.hxx"
#include "DWGRM_HeaderVariables.hxx"

namespace morva::internal {

//! Assembles the parsed model from the header variables, the objects and the
//! measurement value. The model holds its own references to the objects.
std::shared_ptr<DWGBase_Model> DWGRM_BuildModel(const DWGRM_HeaderVariables& header, const DWGRM_HandleMap& objects,
                                                uint16_t measurement);

} // namespace morva::internal
