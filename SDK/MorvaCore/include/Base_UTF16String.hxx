// UTF-16 string of the core library, the form texts take at the SDK boundary.
#pragma once

#include <cstddef>
#include <string>

#include "Base_Macros.hxx"
#include "Base_String.hxx"

namespace morva {

class MORVACORE_EXPORT Base_UTF16String
{
public:
    Base_UTF16String() = default;
    //! From UTF-8; invalid sequences become U+FFFD.
    Base_UTF16String(const char* utf8);
    Base_UTF16String(const std::string& utf8);
    Base_UTF16String(const Base_String& utf8);
    Base_UTF16String(const char16_t* units, std::size_t length) : myUnits(units, length) {}
    Base_UTF16String(std::u16string units) : myUnits(std::move(units)) {}

    //! UTF-8 form; lone surrogates become U+FFFD.
    Base_String ToUTF8() const;
    const char16_t* String() const noexcept { return myUnits.c_str(); }
    std::size_t Length() const noexcept { return myUnits.size(); }
    bool IsEmpty() const noexcept { return myUnits.empty(); }
    const std::u16string& Units() const noexcept { return myUnits; }

    Base_UTF16String& operator+=(const Base_UTF16String& other)
    {
        myUnits += other.myUnits;
        return *this;
    }
    bool operator==(const Base_UTF16String& other) const { return myUnits == other.myUnits; }
    bool operator!=(const Base_UTF16String& other) const { return myUnits != other.myUnits; }

private:
    std::u16string myUnits;
};

inline Base_UTF16String operator+(Base_UTF16String a, const Base_UTF16String& b)
{
    a += b;
    return a;
}

namespace Base_Unicode {
//! Appends the UTF-8 form of n UTF-16 units to out (lone surrogates as U+FFFD).
MORVACORE_EXPORT void AppendUTF16AsUTF8(const char16_t* units, std::size_t n, std::string& out);
//! Appends the UTF-16 form of UTF-8 bytes to out (invalid sequences as U+FFFD).
MORVACORE_EXPORT void AppendUTF8AsUTF16(const char* bytes, std::size_t n, std::u16string& out);
//! Appends one code point as UTF-8 (invalid values as U+FFFD).
MORVACORE_EXPORT void AppendCodePoint(char32_t cp, std::string& out);
} // namespace Base_Unicode

} // namespace morva
