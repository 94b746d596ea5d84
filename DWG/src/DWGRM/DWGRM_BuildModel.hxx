#pragma once

#include <cstdint>
#include <memory>

#include "DWGBase_Model.hxx"
#include "DWGBase_Types.hxx"
#include "DWGRD_DataStorageRecord.hxx"
#include "DWGRM_HandleMap.hxx"
#include "DWGRM_HeaderVariables.hxx"

namespace morva::internal {

//! Assembles the parsed model from the header variables, the objects and the
//! measurement value, after the ACIS data of the data-storage records has been
//! attached to its objects. The model holds its own references to the objects.
std::shared_ptr<DWGBase_Model> DWGRM_BuildModel(const DWGRM_HeaderVariables& header, const DWGRM_HandleMap& objects,
                                                const DWGBase_Vector<DWGRD_DataStorageRecord>& dataStorage,
                                                uint16_t measurement);

} // namespace morva::internal
