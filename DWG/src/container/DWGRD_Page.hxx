#pragma once

#include <cstdint>

#include "DWGRD_ByteSpan.hxx"

namespace morva::internal {

//! One page of the file: its bytes inside the file view and its number.
struct DWGRD_Page
{
    DWGRD_ByteSpan span;
    int64_t number = 0;
};

} // namespace morva::internal
