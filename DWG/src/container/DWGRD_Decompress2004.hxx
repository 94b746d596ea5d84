// The LZ77 variant of the paged layout (system pages and data pages).
#pragma once

#include <cstddef>
#include <cstdint>

#include "DWGBase_Types.hxx"
#include "DWGRD_ByteSpan.hxx"
#include "DWGRD_DecompressResult.hxx"

namespace morva::internal {

//! Decodes input into [output, output + capacity). Decoding stops at the end
//! instruction (0x11), at the end of the input, or when the output is full;
//! it never reads outside the input nor writes outside the output. A
//! back-reference before the start of the output, or an instruction that
//! runs past the end of the input, ends decoding as Corrupt.
DWGRD_DecompressResult DWGRD_Decompress2004(DWGRD_ByteSpan input, uint8_t* output, std::size_t capacity);

//! Decodes into a new buffer of at most expectedSize bytes, grown as the
//! output is written (so a stated size that the input does not decode to is
//! never allocated). The result tells how decoding ended.
DWGBase_Bytes DWGRD_Decompress2004(DWGRD_ByteSpan input, std::size_t expectedSize, DWGRD_DecompressResult& result);

//! The most bytes that n input bytes can decode to (a zero byte of a long
//! count stands for 255 output bytes).
constexpr uint64_t DWGRD_MaxDecompressed2004(uint64_t inputSize) noexcept
{
    return inputSize * 255u;
}

} // namespace morva::internal
