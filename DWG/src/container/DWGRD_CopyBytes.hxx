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

} // namespace morva::internal
