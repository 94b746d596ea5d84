// The fixed mask with which the paged layout stores its 108-byte file header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "DWGRD_ByteSpan.hxx"

namespace morva::internal {

constexpr std::size_t DWGRD_kFileHeaderOffset = 0x80;
constexpr std::size_t DWGRD_kFileHeaderSize = 108;

using DWGRD_FileHeaderBytes = std::array<uint8_t, DWGRD_kFileHeaderSize>;

//! The mask bytes: a linear congruential sequence from 1 (x = x * 0x343FD +
//! 0x269EC3), each byte bits 16 to 23 of x. Built once, on first use.
const DWGRD_FileHeaderBytes& DWGRD_HeaderMask();

//! Unmasks the 108 stored header bytes (byte i XOR mask byte i). The span
//! must hold at least 108 bytes; throws DWGBase_Exception otherwise.
DWGRD_FileHeaderBytes DWGRD_DecodeFileHeader(DWGRD_ByteSpan stored);

} // namespace morva::internal
