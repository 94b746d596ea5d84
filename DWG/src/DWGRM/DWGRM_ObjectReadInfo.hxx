// What a driver's read is given besides the object's bits.
#pragma once

#include <cstdint>

#include "DWGBase_Types.hxx"
#include "DWGRM_HandleMap.hxx"

namespace morva::internal {

//! Where a driver's streams stopped, against where they end; the object loop
//! uses it to tell exact reads from short and overlong ones.
struct DWGRM_ReadOutcome
{
    bool recorded = false;
    bool overrun = false;
    uint64_t dataStop = 0;   //!< bit where data reading stopped
    uint64_t dataEnd = 0;    //!< end of the data part
    uint64_t handleStop = 0; //!< bit where handle reading stopped
    uint64_t handleEnd = 0;  //!< end of the handle stream
};

//! The entities an R2000 container (or an insert's attribute list) names by
//! its first and last handle. Which objects of the range belong to it is
//! told by their own ownership data, known once every object is read: the
//! R2000 container cleaner fills the list then.
struct DWGRM_OwnedRange
{
    uint64_t owner = 0; //!< the container's handle
    uint64_t first = 0;
    uint64_t last = 0;
    DWGBase_Vector<const DWGSchema_Object*>* list = nullptr; //!< the list to fill, in the container
};

struct DWGRM_ObjectReadInfo
{
    uint64_t handle = 0;
    const DWGRM_HandleMap& objects;
    uint32_t handleStreamBits = 0;
    int32_t version = 0;
    //! Filled when the driver's streams are released; may be null.
    DWGRM_ReadOutcome* outcome = nullptr;
    //! Where R2000 ranges of owned entities are noted; without it (a read
    //! outside the object loop) such a range gives no entities.
    DWGBase_Vector<DWGRM_OwnedRange>* ownedRanges = nullptr;
};

} // namespace morva::internal
