// The few header variables the reader keeps.
#pragma once

#include <cstdint>

#include "DWGBase_Types.hxx"

namespace morva::internal {

//! Variables absent from the file's version stay zero or empty.
struct DWGRM_HeaderVariables
{
    uint8_t shadowMode = 0;                  //!< CSHADOW (R2007 and later)
    uint16_t unitMode = 0;                   //!< UNITMODE
    uint64_t modelSpaceBlockRecord = 0;      //!< handle of the *MODEL_SPACE block record
    //! Handle of the *PAPER_SPACE block record (the active layout's block):
    //! R2000 entities in it say so by their entity mode instead of an owner.
    uint64_t paperSpaceBlockRecord = 0;
    uint64_t dragVisualStyle = 0;            //!< DRAGVS (R2007 and later)
    uint16_t insertionUnits = 0;             //!< INSUNITS
    uint64_t namedObjectsDictionary = 0;     //!< handle of the named-objects dictionary
    DWGBase_String projectName;              //!< PROJECTNAME (R2007 and later)
};

} // namespace morva::internal
