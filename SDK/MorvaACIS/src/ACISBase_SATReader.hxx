// The reader of SAT text: the header lines, then records of blank-separated
// tokens, each ended by "#", up to "End-of-ACIS-data" (or "End-of-ASM-data").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ACISBase_ParsedData.hxx"

namespace morva {

class ACISBase_SATReader
{
public:
    //! Whether the bytes start with a SAT header line: at least three integers
    //! (version, record count, entity count) before the first line break.
    static bool LooksLikeText(const uint8_t* data, std::size_t size);
    //! Parses data.bytes into data's header and records; false with error set
    //! when they are not whole SAT data.
    static bool Read(ACISBase_ParsedData& data, std::string& error);
};

} // namespace morva
