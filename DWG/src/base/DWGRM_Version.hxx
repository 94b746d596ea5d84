// File version codes and the predicates that every reader tests versions
// with. Since(v, b) is v >= b; Before(v, b) is v < b. Readers never compare
// raw numbers.
#pragma once

#include <cstdint>

namespace morva::internal::DWGRM_Version {

constexpr int32_t kR2000 = 1015;
constexpr int32_t kR2004 = 1018; //!< a bound only: R2004 files are refused
constexpr int32_t kR2007 = 1021;
constexpr int32_t kR2010 = 1024;
constexpr int32_t kR2013 = 1027;
constexpr int32_t kR2018 = 1032;

constexpr bool Since(int32_t version, int32_t bound) noexcept { return version >= bound; }
constexpr bool Before(int32_t version, int32_t bound) noexcept { return version < bound; }
constexpr bool Is(int32_t version, int32_t code) noexcept { return version == code; }

constexpr bool IsSupported(int32_t version) noexcept
{
    return version == kR2000 || version == kR2007 || version == kR2010 || version == kR2013 || version == kR2018;
}

} // namespace morva::internal::DWGRM_Version
