// UTF-8 string of the core library.
#pragma once

#include <cstddef>
#include <string>

#include "Base_Macros.hxx"

namespace morva {

class MORVACORE_EXPORT Base_String
{
public:
    Base_String() = default;
    Base_String(const char* text);
    Base_String(const char* text, std::size_t length);
    // Taken by value and moved, so a temporary's buffer is reused instead of copied.
    Base_String(std::string text) : myText(std::move(text)) {}

    // The pointer holds until the string is changed or destroyed.
    const char* Data() const noexcept { return myText.c_str(); }
    // Counts bytes, not characters: U+00E9 alone gives 2.
    std::size_t Length() const noexcept { return myText.size(); }
    bool IsEmpty() const noexcept { return myText.empty(); }
    const std::string& Std() const noexcept { return myText; }

    // Compares bytes, so case and differing Unicode compositions count as different.
    bool operator==(const Base_String& other) const { return myText == other.myText; }
    bool operator!=(const Base_String& other) const { return myText != other.myText; }

private:
    std::string myText;
};

} // namespace morva
