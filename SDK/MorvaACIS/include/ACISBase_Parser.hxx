// Recognising and parsing ACIS body streams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include <Base_HandledObject.hxx>

#include "ACISBase_Macros.hxx"
#include "ACISBase_ParsedData.hxx"

namespace morva {

class MORVAACIS_EXPORT ACISBase_Parser
{
public:
    //! Whether the stream starts with the header of SAB binary data ("ACIS
    //! BinaryFile" or "ASM BinaryFile4"). The stream is left where it was.
    static bool IsBinaryACIS(std::istream& stream);
    //! Whether the stream starts like SAT text: a first line of at least three
    //! integers (version, record count, entity count). The stream is left
    //! where it was.
    static bool IsTextACIS(std::istream& stream);

    //! Parses a whole SAT or SAB stream into its records. Data that is not
    //! whole ACIS data (another format, a truncated record, a record of an
    //! unknown tag, a pointer past the records, no end marker) gives null, and
    //! error says why and where.
    static Base_Handle<ACISBase_ParsedData> Parse(std::vector<uint8_t> bytes, std::string& error);
};

} // namespace morva
