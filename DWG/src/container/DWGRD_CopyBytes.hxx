// Copies of the short runs that decompression is made of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace morva::internal {

//! Copies n bytes between non-overlapping ranges; runs of up to 16 bytes
//! are copied as two fixed-size pieces that may overlap each other, not
//! through a call.
inline void DWGRD_CopyBytes(uint8_t* to, const uint8_t* from, std::size_t n) noexcept
{
    if (n >= 8 && n <= 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n < 4) {
        for (std::size_t i = 0; i < n; ++i) {
            to[i] = from[i];
        }
    } else {
        std::memcpy(to, from, n);
    }
}

//! Appends n bytes at out[at] taken from offset bytes before it (offset at
//! most at, at least 1). When the run overlaps what it writes (offset < n)
//! the bytes it has just written are read again, which repeats them.
inline void DWGRD_CopyBack(uint8_t* out, std::size_t at, std::size_t offset, std::size_t n) noexcept
{
    uint8_t* to = out + at;
    const uint8_t* from = to - offset;
    if (offset >= n) {
        DWGRD_CopyBytes(to, from, n);
        return;
    }
    std::size_t i = 0;
    if (offset >= 8) {
        // Each 8-byte piece reads only bytes already written.
        for (; i + 8 <= n; i += 8) {
            std::memcpy(to + i, from + i, 8);
        }
    }
    for (; i < n; ++i) {
        to[i] = from[i];
    }
}

} // namespace morva::internal
