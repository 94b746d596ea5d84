// One record of the data-storage section: the handle of the object it belongs
// to and its bytes.
#pragma once

#include <cstdint>
#include <memory>

#include "DWGRD_SourceProvider.hxx"

namespace morva::internal {

struct DWGRD_DataStorageRecord
{
    uint64_t handle = 0;
    //! The record's bytes. A provider that points into the section's bytes
    //! keeps them alive.
    std::shared_ptr<DWGRD_SourceProvider> data;
};

} // namespace morva::internal
