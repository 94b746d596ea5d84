// Word wrapping of plain text to a width. A drawing text has no width of its
// own, so a multi-line text that would not fit its reference width is
// re-flowed by inserting line feeds. Every character is taken to be half the
// font size wide; lines break only between tokens, never inside a word.
#pragma once

#include <cstddef>

#include "DWGBase_Types.hxx"

namespace morva::internal {

struct TextWrapParameters
{
    //! The text's font size.
    double fontSize = 0.0;
    //! The width to fit into.
    double width = 0.0;
};

//! Whether a byte of UTF-8 starts a code point (is no continuation byte).
inline bool IsCodePointStart(char byte) noexcept
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

//! The white-space bytes: space, tab, line feed, vertical tab, form feed and
//! carriage return.
inline bool IsWhiteSpace(char c) noexcept
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

//! The number of code points of UTF-8 bytes: the bytes that are not
//! continuation bytes.
std::size_t CountCodePoints(const char* bytes, std::size_t size) noexcept;
inline std::size_t CountCodePoints(const DWGBase_String& text) noexcept
{
    return CountCodePoints(text.data(), text.size());
}

//! The text split at every line feed, the line feeds removed. The piece after
//! the last line feed is always there: an empty text gives one empty line.
DWGBase_Vector<DWGBase_String> SplitTextLines(const DWGBase_String& text);

//! The line re-flowed to the width; the result may hold line feeds. A line of
//! spaces and tabs only gives an empty result.
DWGBase_String WrapTextToWidth(const TextWrapParameters& parameters, const DWGBase_String& line);

//! Moves the leading spaces and tabs of a line to prefix and returns the
//! rest. A line of spaces and tabs only gives an empty rest and leaves prefix
//! empty.
DWGBase_String SplitLeadingBlanks(const DWGBase_String& line, DWGBase_String& prefix);

//! Places one token: appended to the current line when the two fit the
//! width; otherwise the current line, when not empty, goes to the result with
//! a line feed and the token starts the next line.
void AppendWrappedToken(const TextWrapParameters& parameters, const DWGBase_String& token,
                        DWGBase_String& currentLine, DWGBase_String& result);

} // namespace morva::internal
