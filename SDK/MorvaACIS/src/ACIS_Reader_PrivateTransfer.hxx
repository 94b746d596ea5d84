// The transfer of ACIS_Reader_Private: the B-rep half of the ACIS reader,
// the entry point of MorvaACISBRep, the library that links Open CASCADE's
// modelling libraries. MorvaACIS loads it on the first transfer, so a program
// that only reads (and parses ACIS data) does not load them.
#pragma once

namespace morva {

class ACIS_Reader_Private;
class ModelData_Model;

namespace ACIS_Reader_PrivateTransfer {

//! What ACIS_Reader_Private::Transfer does, for a reader that holds data.
using Function = bool (*)(ACIS_Reader_Private& reader, ModelData_Model& model);
constexpr const char* kName = "MorvaACISBRep_Transfer";

} // namespace ACIS_Reader_PrivateTransfer

} // namespace morva
