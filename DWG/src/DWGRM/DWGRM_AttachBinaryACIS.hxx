// Gives the ACIS data of the data-storage section to the objects it belongs to.
#pragma once

#include "DWGBase_Types.hxx"
#include "DWGRD_DataStorageRecord.hxx"
#include "DWGRM_HandleMap.hxx"

namespace morva::internal {

//! For each record in order whose handle names a solid, region or surface:
//! the ACIS reader parses the record's bytes (SAB binary or SAT text) and the
//! result replaces the object's ACIS data, so of two records for one object
//! the last wins; a refusal leaves it null and is logged with the handle.
//! Records of other objects (thumbnails of layouts and blocks) and of handles
//! without an object are passed over. The parsed data is a copy: the records
//! may go once this returns.
void DWGRM_AttachBinaryACIS(const DWGBase_Vector<DWGRD_DataStorageRecord>& records, const DWGRM_HandleMap& objects);

} // namespace morva::internal
