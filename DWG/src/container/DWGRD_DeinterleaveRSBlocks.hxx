// Reed-Solomon protected runs of R2007 files: n codewords of 255 bytes stored
// interleaved (byte j of codeword i at j * n + i), each k data bytes followed
// by 255 - k parity bytes. The parity is dropped, not checked.
#pragma once

#include <cstddef>
#include <cstdint>

#include "DWGBase_Types.hxx"
#include "DWGRD_ByteSpan.hxx"

namespace morva::internal {

constexpr std::size_t DWGRD_kRSCodeword = 255;
constexpr std::size_t DWGRD_kRSSystemData = 239; //!< data bytes per codeword of the file header and system pages
constexpr std::size_t DWGRD_kRSPageData = 251;   //!< data bytes per codeword of data pages

//! How many bytes from the start of the run the first `used` data bytes of n
//! interleaved codewords of k data bytes reach (the parity is not needed).
//! Small pages store only that much: a one-codeword page of 76 data bytes
//! may be 160 bytes long.
uint64_t DWGRD_RSExtent(std::size_t k, uint64_t n, uint64_t used);

//! The first `used` (at most n * k) data bytes of the n codewords stored from
//! run.begin, in codeword order. Throws DWGBase_Exception when k is 0 or
//! above 255, used exceeds n * k, or the run is shorter than the extent of
//! those bytes.
DWGBase_Bytes DWGRD_DeinterleaveRSBlocks(std::size_t k, DWGRD_ByteSpan run, uint64_t n, uint64_t used);

//! All n * k data bytes of the n codewords.
inline DWGBase_Bytes DWGRD_DeinterleaveRSBlocks(std::size_t k, DWGRD_ByteSpan run, uint64_t n)
{
    return DWGRD_DeinterleaveRSBlocks(k, run, n, n * k);
}

} // namespace morva::internal
