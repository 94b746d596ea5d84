// Shared pieces of the SAT and SAB readers: the end and history markers and
// the messages they give.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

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

//! A byte that separates the tokens of SAT text.
inline bool IsBlank(uint8_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

//! A decimal number token of SAT text (optional sign), whole. SAT writes a
//! decimal point whatever the locale of the host that reads it, so the number
//! is read without the locale (strtod would stop at the point where the
//! decimal point is a comma).
inline bool ParseSATReal(std::string_view token, double& value)
{
    const char* first = token.data();
    const char* const last = first + token.size();
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-') {
            return false;
        }
    }
    double result = 0.0;
    const std::from_chars_result read = std::from_chars(first, last, result);
    if (read.ec != std::errc() || read.ptr != last) {
        return false;
    }
    value = result;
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
