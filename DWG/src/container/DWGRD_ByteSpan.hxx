#pragma once

#include <cstddef>
#include <cstdint>

namespace morva::internal {

//! A contiguous run of bytes that someone else owns.
struct DWGRD_ByteSpan
{
    const uint8_t* begin = nullptr;
    const uint8_t* end = nullptr;

    std::size_t Size() const noexcept { return static_cast<std::size_t>(end - begin); }
    bool Empty() const noexcept { return begin == end; }
};

} // namespace morva::internal
