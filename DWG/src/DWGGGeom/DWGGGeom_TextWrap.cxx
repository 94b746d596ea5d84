#include "DWGGGeom_TextWrap.hxx"

namespace morva::internal {

namespace {

bool IsBlank(char c) noexcept
{
    return c == ' ' || c == '\t';
}

//! The placing of a token, with the code points of the current line kept by
//! the caller, so that a long line costs no recount per token.
void PlaceToken(const TextWrapParameters& parameters, const DWGBase_String& token, std::size_t tokenCodePoints,
                DWGBase_String& currentLine, std::size_t& currentCodePoints, DWGBase_String& result)
{
    if (parameters.width >= static_cast<double>(currentCodePoints + tokenCodePoints) * parameters.fontSize * 0.5) {
        currentLine += token;
        currentCodePoints += tokenCodePoints;
        return;
    }
    if (!currentLine.empty()) {
        result += currentLine;
        result += '\n';
    }
    currentLine = token;
    currentCodePoints = tokenCodePoints;
}

} // namespace

std::size_t CountCodePoints(const char* bytes, std::size_t size) noexcept
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (IsCodePointStart(bytes[i])) {
            ++count;
        }
    }
    return count;
}

DWGBase_Vector<DWGBase_String> SplitTextLines(const DWGBase_String& text)
{
    DWGBase_Vector<DWGBase_String> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t feed = text.find('\n', start);
        if (feed == DWGBase_String::npos) {
            lines.emplace_back(text, start);
            return lines;
        }
        lines.emplace_back(text, start, feed - start);
        start = feed + 1;
    }
}

DWGBase_String SplitLeadingBlanks(const DWGBase_String& line, DWGBase_String& prefix)
{
    std::size_t blanks = 0;
    while (blanks < line.size() && IsBlank(line[blanks])) {
        ++blanks;
    }
    if (blanks == line.size()) {
        return DWGBase_String();
    }
    prefix.assign(line, 0, blanks);
    return DWGBase_String(line, blanks);
}

void AppendWrappedToken(const TextWrapParameters& parameters, const DWGBase_String& token,
                        DWGBase_String& currentLine, DWGBase_String& result)
{
    std::size_t currentCodePoints = CountCodePoints(currentLine);
    PlaceToken(parameters, token, CountCodePoints(token), currentLine, currentCodePoints, result);
}

DWGBase_String WrapTextToWidth(const TextWrapParameters& parameters, const DWGBase_String& line)
{
    DWGBase_String result;
    if (line.empty()) {
        return result;
    }
    DWGBase_String current;
    const DWGBase_String rest = SplitLeadingBlanks(line, current);
    if (rest.empty()) {
        return result;
    }
    std::size_t currentCodePoints = CountCodePoints(current);
    DWGBase_String token;
    for (std::size_t start = 0; start < rest.size();) {
        const bool white = IsWhiteSpace(rest[start]);
        std::size_t end = start + 1;
        while (end < rest.size() && IsWhiteSpace(rest[end]) == white) {
            ++end;
        }
        token.assign(rest, start, end - start);
        PlaceToken(parameters, token, CountCodePoints(token), current, currentCodePoints, result);
        start = end;
    }
    if (!current.empty()) {
        result += current;
    }
    return result;
}

} // namespace morva::internal
