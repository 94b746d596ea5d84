// Shared pieces of the SAT and SAB readers: the end and history markers and
// the messages they give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ACISBase_ParsedData.hxx"

namespace morva::acis {

constexpr const char* kEndOfACISData = "End-of-ACIS-data";
constexpr const char* kEndOfASMData = "End-of-ASM-data";
constexpr const char* kBeginOfHistory = "Begin-of-ACIS-History-Data";
constexpr const char* kEndOfHistory = "End-of-ACIS-History-Section";

inline bool IsTerminator(const std::string& type)
{
    return type == kEndOfACISData || type == kEndOfASMData;
}

//! Whether data that ended after its records, without an end marker, is
//! whole: so the bodies inside DWG files of R2000 end, with the header's
//! record count telling how many records there are. Sets error when not.
inline bool EndsWithoutMarker(const ACISBase_ParsedData& data, std::string& error)
{
    const std::size_t n = data.records.size();
    if (data.storedRecordCount > 0 && n == static_cast<std::size_t>(data.storedRecordCount)) {
        return true;
    }
    error = std::string(data.format == ACISBase_ParsedData::Format::SAT ? "SAT" : "SAB") + " data ends after "
            + std::to_string(n) + " records without an end marker (End-of-ACIS-data)"
            + (data.storedRecordCount > 0 ? "; its header announces " + std::to_string(data.storedRecordCount) : "");
    return false;
}

//! An entity type name: a letter, then letters, digits, '-' and '_'.
inline bool IsEntityTypeName(const std::string& type)
{
    if (type.empty() || !((type[0] >= 'a' && type[0] <= 'z') || (type[0] >= 'A' && type[0] <= 'Z'))) {
        return false;
    }
    for (char c : type) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
                        || c == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

//! The first bytes of data in hexadecimal, for messages.
inline std::string HexPrefix(const uint8_t* data, std::size_t size, std::size_t n = 8)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < size && i < n; ++i) {
        if (i) {
            out += ' ';
        }
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

} // namespace morva::acis
