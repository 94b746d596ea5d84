#include "DWGGGeom_CodePageRepair.hxx"

#include <cerrno>
#include <cstdint>
#include <cwchar>
#include <iconv.h>
#include <stdexcept>
#include <string>

#include <utf8.h>

#include <Base_UnicodeConvert.hxx>

namespace morva::internal {

namespace {

using WideFacet = std::codecvt<wchar_t, char, std::mbstate_t>;

//! The bytes through the locale's code-conversion facet, then to UTF-8.
//! Throws when the facet or the UTF-8 encoder rejects the text.
DWGBase_String ConvertThroughLocale(const DWGBase_String& source, const std::locale& locale)
{
    const auto& facet = std::use_facet<WideFacet>(locale);
    // A character takes at least one byte, so one wide character per source byte is enough; the
    // extra one leaves room in the output to the end.
    std::wstring wide(source.size() + 1, L'\0');
    std::mbstate_t state{};
    const char* from = source.data();
    const char* const fromEnd = source.data() + source.size();
    wchar_t* to = wide.data();
    std::size_t written = 0;
    while (from < fromEnd) {
        const char* fromNext = from;
        wchar_t* toNext = to;
        const auto result = facet.in(state, from, fromEnd, fromNext, to, wide.data() + wide.size(), toNext);
        written = static_cast<std::size_t>(toNext - wide.data());
        // A partial result is accepted only if it consumed something. A lead byte cut off at the
        // end makes no progress, and without this test the loop would run forever.
        if (result != std::codecvt_base::ok && (result != std::codecvt_base::partial || fromNext == from)) {
            throw std::range_error("code page 936 sequence rejected");
        }
        from = fromNext;
        to = toNext;
    }
    wide.resize(written);

    std::string utf8;
    // Wide characters of two bytes hold UTF-16, wider ones UTF-32, so the matching encoder is
    // chosen at compile time.
    if constexpr (sizeof(wchar_t) == 2) {
        utf8::utf16to8(wide.begin(), wide.end(), std::back_inserter(utf8));
    } else {
        utf8::utf32to8(wide.begin(), wide.end(), std::back_inserter(utf8));
    }
    return DWGBase_String(utf8.data(), utf8.size());
}

//! Closes an iconv descriptor when it goes.
class IconvDescriptor
{
public:
    IconvDescriptor(const char* to, const char* from) : myDescriptor(iconv_open(to, from)) {}
    ~IconvDescriptor()
    {
        if (IsOpen()) {
            iconv_close(myDescriptor);
        }
    }
    // A copy would close the same descriptor a second time.
    IconvDescriptor(const IconvDescriptor&) = delete;
    IconvDescriptor& operator=(const IconvDescriptor&) = delete;

    // iconv_open reports failure with the value -1 cast to a descriptor, not with null.
    bool IsOpen() const noexcept { return myDescriptor != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const noexcept { return myDescriptor; }

private:
    iconv_t myDescriptor;
};

constexpr char kReplacementCharacter[] = "\xEF\xBF\xBD";

constexpr CodePageCharset kCp936{"CP936", true};

//! The code pages by their DWG numbers. Not looked up: 1 (US ASCII, which
//! has no bytes above 0x7F), 31 (GB 2312, which code page 936 contains) and
//! 43 (UTF-16, no byte text).
struct NumberedCharset
{
    uint16_t number;
    CodePageCharset charset;
};
constexpr NumberedCharset kCharsets[] = {
    {2, {"ISO-8859-1", false}},  {3, {"ISO-8859-2", false}},  {4, {"ISO-8859-3", false}},
    {5, {"ISO-8859-4", false}},  {6, {"ISO-8859-5", false}},  {7, {"ISO-8859-6", false}},
    {8, {"ISO-8859-7", false}},  {9, {"ISO-8859-8", false}},  {10, {"ISO-8859-9", false}},
    {23, {"MACINTOSH", false}},  {24, {"BIG5", true}},        {25, {"CP949", true}},
    {26, {"JOHAB", true}},
    {11, {"CP437", false}},  {12, {"CP850", false}},  {13, {"CP852", false}},  {14, {"CP855", false}},
    {15, {"CP857", false}},  {16, {"CP860", false}},  {17, {"CP861", false}},  {18, {"CP863", false}},
    {19, {"CP864", false}},  {20, {"CP865", false}},  {21, {"CP869", false}},  {22, {"CP932", true}},
    {27, {"CP866", false}},  {28, {"CP1250", false}}, {29, {"CP1251", false}}, {30, {"CP1252", false}},
    {32, {"CP1253", false}}, {33, {"CP1254", false}}, {34, {"CP1255", false}}, {35, {"CP1256", false}},
    {36, {"CP1257", false}}, {37, {"CP874", false}},  {38, {"CP932", true}},   {40, {"CP949", true}},
    {41, {"CP950", true}},   {42, {"JOHAB", true}},   {44, {"CP1258", false}},
};

//! Code page 1252 from 0x80 to 0x9F; from 0xA0 on it is Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

const CodePageCharset* FindCodePageCharset(uint16_t codePage) noexcept
{
    for (const NumberedCharset& entry : kCharsets) {
        if (entry.number == codePage) {
            return &entry.charset;
        }
    }
    return nullptr;
}

void RepairCodePage(DWGBase_String& text, uint16_t codePage)
{
    if (HasUtf8Structure(text)) {
        return;
    }
    if (const CodePageCharset* charset = FindCodePageCharset(codePage)) {
        if (ConvertToUtf8Iconv(text, *charset, text)) {
            return;
        }
        // A single-byte code page takes every byte: only a host without the
        // conversion gets here, and the structure of code page 936 would
        // turn Western texts into Chinese.
        if (!charset->doubleByte) {
            text = ConvertCp1252ToUtf8(text);
            return;
        }
    }
    if (HasCp936Structure(text)) {
        ConvertCp936ToUtf8(text, text);
    } else {
        // Left as they are, the bytes would not read as UTF-8 at all
        // ("108\xB0" of an R2000 file is "108°").
        text = ConvertCp1252ToUtf8(text);
    }
}

// Reads the length from each lead byte and then checks the continuation bytes: 0xE4 0xB8 0xAD
// passes as one character of three bytes. A continuation byte in lead position fails, and empty
// text passes.
bool HasUtf8Structure(std::string_view text) noexcept
{
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        if (lead < 0x80) {
            length = 1;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
        } else {
            return false;
        }
        // Comparing with what is left keeps the loop below from reading past the end when the last
        // character is cut off.
        if (length > size - i) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// Pairs are stepped over whole because a trail byte may lie in the ASCII range: 0x5C, the
// backslash, is a valid trail and must not be taken for a character of its own.
bool HasCp936Structure(std::string_view text) noexcept
{
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead < 0x81 || lead > 0xFE || i + 1 >= size) {
            return false;
        }
        const auto trail = static_cast<unsigned char>(text[i + 1]);
        if (trail < 0x40 || trail > 0xFE || trail == 0x7F) {
            return false;
        }
        i += 2;
    }
    return true;
}

bool HasCp936Locale(std::locale& locale)
{
    try {
        // The constructor throws for an unknown name before the assignment happens, so the
        // caller's locale is unchanged on false.
        locale = std::locale(".936");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ConvertCp936ToUtf8(const DWGBase_String& source, DWGBase_String& destination)
{
    if (source.empty()) {
        destination = source;
        return true;
    }
    std::locale locale;
    if (HasCp936Locale(locale)) {
        try {
            destination = ConvertThroughLocale(source, locale);
            return true;
        } catch (const std::exception&) {
            // The facet rejected the text: the platform's conversion below.
        }
    }
    // The standard library of this platform has no ".936" locale: iconv's
    // conversion of the same code page stands in for the platform's
    // code-page functions.
    return ConvertCp936ToUtf8Iconv(source, destination);
}

bool ConvertCp936ToUtf8Iconv(const DWGBase_String& source, DWGBase_String& destination)
{
    return ConvertToUtf8Iconv(source, kCp936, destination);
}

bool ConvertToUtf8Iconv(const DWGBase_String& source, const CodePageCharset& charset,
                        DWGBase_String& destination)
{
    const IconvDescriptor descriptor("UTF-8", charset.name);
    if (!descriptor.IsOpen()) {
        return false;
    }
    const std::size_t nul = source.find('\0');
    const std::size_t length = nul == DWGBase_String::npos ? source.size() : nul;

    DWGBase_String result;
    result.reserve(length + length / 2);
    char* in = const_cast<char*>(source.data());
    std::size_t inLeft = length;
    char buffer[1024];
    // The last round flushes what a code page that combines characters
    // (1255, 1258) may still hold back.
    for (bool flushed = false; !flushed;) {
        char* out = buffer;
        std::size_t outLeft = sizeof(buffer);
        flushed = inLeft == 0;
        const std::size_t done = flushed ? iconv(descriptor.Get(), nullptr, nullptr, &out, &outLeft)
                                         : iconv(descriptor.Get(), &in, &inLeft, &out, &outLeft);
        result.append(buffer, static_cast<std::size_t>(out - buffer));
        if (done != static_cast<std::size_t>(-1)) {
            continue;
        }
        if (errno == E2BIG) {
            flushed = false;
            continue;
        }
        if (!flushed && (errno == EILSEQ || errno == EINVAL)) {
            // A character without a mapping (or cut off at the end) stands
            // as one replacement character; the conversion goes on after it.
            result += kReplacementCharacter;
            const auto lead = static_cast<unsigned char>(*in);
            const std::size_t skip = charset.doubleByte && lead >= 0x81 && inLeft >= 2 ? 2 : 1;
            in += skip;
            inLeft -= skip;
            continue;
        }
        return false;
    }
    destination = std::move(result);
    return true;
}

DWGBase_String ConvertCp1252ToUtf8(std::string_view source)
{
    DWGBase_String result;
    result.reserve(source.size() + source.size() / 2);
    for (const char byte : source) {
        const auto b = static_cast<unsigned char>(byte);
        // Only 0x80 to 0x9F need the table: 0x80 becomes U+20AC, while 0xE9 keeps its value as
        // U+00E9.
        const char32_t c = b < 0x80 ? b : b < 0xA0 ? kCp1252High[b - 0x80] : b;
        Base_Unicode::AppendCodePointTo(c, result);
    }
    return result;
}

} // namespace morva::internal
