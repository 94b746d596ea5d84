#include "Base_UTF16String.hxx"

#include <cstring>

#include "Base_UnicodeConvert.hxx"

namespace morva {

namespace Base_Unicode {

void AppendCodePoint(char32_t cp, std::string& out)
{
    AppendCodePointTo(cp, out);
}

void AppendUTF16AsUTF8(const char16_t* units, std::size_t n, std::string& out)
{
    AppendUTF16To(units, n, out);
}

void AppendUTF8AsUTF16(const char* bytes, std::size_t n, std::u16string& out)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        std::size_t need = 0;
        char32_t min = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            need = 1, cp = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            need = 2, cp = c & 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            need = 3, cp = c & 0x07, min = 0x10000;
        }
        if (need != 0) {
            bool ok = need <= n - i - 1;
            for (std::size_t k = 1; ok && k <= need; ++k) {
                if ((s[i + k] & 0xC0) != 0x80) {
                    ok = false;
                } else {
                    cp = (cp << 6) | (s[i + k] & 0x3F);
                }
            }
            if (ok && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
                len = need + 1;
            } else {
                cp = 0xFFFD;
            }
        } else if (c >= 0x80) {
            cp = 0xFFFD;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
}

} // namespace Base_Unicode

Base_UTF16String::Base_UTF16String(const char* utf8)
{
    if (utf8) {
        Base_Unicode::AppendUTF8AsUTF16(utf8, std::strlen(utf8), myUnits);
    }
}

Base_UTF16String::Base_UTF16String(const std::string& utf8)
{
    Base_Unicode::AppendUTF8AsUTF16(utf8.data(), utf8.size(), myUnits);
}

Base_UTF16String::Base_UTF16String(const Base_String& utf8) : Base_UTF16String(utf8.Std()) {}

Base_String Base_UTF16String::ToUTF8() const
{
    std::string out;
    out.reserve(myUnits.size());
    Base_Unicode::AppendUTF16AsUTF8(myUnits.data(), myUnits.size(), out);
    return Base_String(std::move(out));
}

} // namespace morva
