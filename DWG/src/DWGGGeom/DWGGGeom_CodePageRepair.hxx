// Repair of texts stored in a code page: R2000 files keep their texts as the
// raw bytes of the drawing's code page, which the file header states. Before
// the MText format codes are read, a text that is not UTF-8 is converted from
// the drawing's ANSI or DOS code page. In a drawing of code page 936, or one
// whose code page is missing or unknown, a text that has the structure of
// code page 936 (GBK) is converted from it, and any other text is read as
// Windows code page 1252, the ANSI code page of Western drawings.
#pragma once

#include <cstdint>
#include <locale>
#include <string_view>

#include "DWGBase_Types.hxx"

namespace morva::internal {

//! Code pages as DWG files number them (the numbering that DXF names as
//! $DWGCODEPAGE): the ones the repair names.
namespace DWGCodePage {
constexpr uint16_t kUndefined = 0;
constexpr uint16_t kAnsi1251 = 29;
constexpr uint16_t kAnsi1252 = 30;
constexpr uint16_t kAnsi936 = 39;
} // namespace DWGCodePage

//! The iconv name of an ANSI or DOS code page of the DWG numbering ("CP1252"
//! for 30), and whether it is a double-byte code page. Null for code page
//! 936, whose texts take the structure test, and for the numbers that name no
//! ANSI or DOS code page.
struct CodePageCharset
{
    const char* name;
    bool doubleByte;
};
const CodePageCharset* FindCodePageCharset(uint16_t codePage) noexcept;

//! Makes a text of a drawing of that code page UTF-8, in place. Valid UTF-8
//! stays as it is. Otherwise the text is converted from the code page where
//! iconv has it; for code page 936, for a code page that is missing or
//! unknown, and when iconv cannot convert, a text with the structure of code
//! page 936 is converted from it (and left as it is should that fail), any
//! other from code page 1252.
void RepairCodePage(DWGBase_String& text, uint16_t codePage);

//! Whether the bytes have the structure of UTF-8: lone bytes below 0x80,
//! and lead bytes 110xxxxx, 1110xxxx, 11110xxx followed inside the text by 1,
//! 2 or 3 bytes 10xxxxxx. Overlong forms, surrogates and values above
//! 0x10FFFF are not looked for.
bool HasUtf8Structure(std::string_view text) noexcept;

//! Whether the bytes have the structure of code page 936: lone bytes below
//! 0x80, and pairs of a lead byte 0x81 to 0xFE with a trail byte 0x40 to 0xFE
//! other than 0x7F.
bool HasCp936Structure(std::string_view text) noexcept;

//! Tries to make the standard-library locale named ".936". On success the
//! locale is replaced by it and the answer is true.
bool HasCp936Locale(std::locale& locale);

//! Converts code page 936 to UTF-8: through the ".936" locale where the
//! standard library has it, else (or when its facet rejects the text) through
//! iconv. True when the destination received the converted text (an empty
//! source gives an empty destination); on false the destination is untouched.
//! Source and destination may be the same string.
bool ConvertCp936ToUtf8(const DWGBase_String& source, DWGBase_String& destination);

//! The conversion through iconv's "CP936": ConvertToUtf8Iconv of a
//! double-byte code page.
bool ConvertCp936ToUtf8Iconv(const DWGBase_String& source, DWGBase_String& destination);

//! The conversion through iconv from the named character set: the source up
//! to its first NUL byte; a character that iconv cannot map becomes U+FFFD,
//! and the conversion goes on after its byte, or after the pair that a lead
//! byte of 0x81 or more starts in a double-byte code page. False, with the
//! destination untouched, when iconv has no such conversion. Source and
//! destination may be the same string.
bool ConvertToUtf8Iconv(const DWGBase_String& source, const CodePageCharset& charset,
                        DWGBase_String& destination);

//! The bytes read as Windows code page 1252, in UTF-8. Bytes below 0x80 stay;
//! the five bytes that the code page leaves undefined become the control
//! characters of the same value, as Windows converts them.
DWGBase_String ConvertCp1252ToUtf8(std::string_view source);

} // namespace morva::internal
