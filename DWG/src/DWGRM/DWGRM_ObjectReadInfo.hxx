// What a driver's read is given besides the object's bits.
#pragma once

#include <cstdint>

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

struct DWGRM_ObjectReadInfo
{
    uint64_t handle = 0;
    const DWGRM_HandleMap& objects;
    uint32_t handleStreamBits = 0;
    int32_t version = 0;
    //! Filled when the driver's streams are released; may be null.
    DWGRM_ReadOutcome* outcome = nullptr;
};

} // namespace morva::internal
