// The reader of SAB binary data: a 15-byte header ("ACIS BinaryFile" or "ASM
// BinaryFile4"), four 32-bit header values, the tagged product line, then
// records of tagged values, each opened by its entity type and closed by the
// record-end tag, up to the end marker (End-of-ACIS-data or End-of-ASM-data).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ACISBase_ParsedData.hxx"

namespace morva {

class ACISBase_SABReader
{
public:
    static constexpr std::size_t kSignatureSize = 15;
    //! Whether the bytes start with one of the two SAB headers.
    static bool HasSignature(const uint8_t* data, std::size_t size);
    //! Parses data.bytes into data's header and records; false with error set
    //! when they are not whole SAB data.
    static bool Read(ACISBase_ParsedData& data, std::string& error);
};

} // namespace morva
