// The LZ77 variant of R2007 files (file header, system pages, data pages),
// whose literal runs are stored with their bytes reordered in groups.
#pragma once

#include <cstddef>
#include <cstdint>

#include "DWGBase_Types.hxx"
#include "DWGRD_ByteSpan.hxx"
#include "DWGRD_DecompressResult.hxx"

namespace morva::internal {

//! Decodes input into [output, output + capacity). Decoding stops when the
//! input is used up or the output is full; it never reads outside the input
//! nor writes outside the output. A back-reference of offset 0 or before the
//! start of the output, and a literal or operand that runs past the end of
//! the input, end decoding as Corrupt.
DWGRD_DecompressResult DWGRD_Decompress2007(DWGRD_ByteSpan input, uint8_t* output, std::size_t capacity);

//! Decodes into a new buffer of at most expectedSize bytes, grown as the
//! output is written (so a stated size that the input does not decode to is
//! never allocated).
DWGBase_Bytes DWGRD_Decompress2007(DWGRD_ByteSpan input, std::size_t expectedSize, DWGRD_DecompressResult& result);

//! The most bytes that n input bytes can decode to: the longest copy
//! instruction takes 5 bytes and copies 65791.
constexpr uint64_t DWGRD_MaxDecompressed2007(uint64_t inputSize) noexcept
{
    return inputSize * 13159u;
}

} // namespace morva::internal
