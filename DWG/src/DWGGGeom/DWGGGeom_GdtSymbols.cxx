/*
 * Turns a text with inline format codes into plain text, and into a single Unicode symbol when its
 * font is AIGDT and the remaining text is one key of the symbol table. ConvertGdtText removes the
 * codes that have no closing semicolon and looks up the font name, then MapAigdtSymbols strips the
 * other codes piece by piece, consults the table and turns paragraph marks into line breaks. The
 * font has to be found before the stripping, which removes the code that names it.
 */
#include "DWGGGeom_GdtSymbols.hxx"

#include <boost/algorithm/string/erase.hpp>
#include <boost/algorithm/string/replace.hpp>

namespace morva::internal {

// The transparent comparison lets callers look up a string_view without building a std::string.
const std::map<std::string, std::string, std::less<>>& AigdtSymbolMap()
{
    // A function-local static: the first call builds it, and concurrent first
    // calls wait for that build.
    static const std::map<std::string, std::string, std::less<>> symbols = {
        {"#", u8"\u2B64"},    {"$", u8"\u24C9"},    {"@", u8"\u24BB"},    {"^", u8"\u2322"},
        {"`", u8"\u00B1"},    {"a", u8"\u2220"},    {"b", u8"\u27C2"},    {"c", u8"\u23E5"},
        {"d", u8"\u2313"},    {"e", u8"\u25CB"},    {"f", u8"\u20EB"},    {"g", u8"\u2316"},
        {"i", u8"\u232F"},    {"j", u8"\u2316"},    {"k", u8"\u2312"},    {"l", u8"\u24C1"},
        {"m", u8"\u24C2"},    {"n", u8"\u2205"},    {"o", u8"\u25A1"},    {"p", u8"\u24C5"},
        {"q", u8"\u2104"},    {"r", u8"\u233E"},    {"s", u8"\u24C8"},    {"u", "_"},
        {"v", u8"\u2334"},    {"w", u8"\u2335"},    {"y", u8"\u2332"},    {"z", u8"\u2333"},
        {"{", u8"\u24BA"},    {"}", u8"\u24C7"},    {"~", u8"\u00B0"},    {"\xA1", u8"\u2330"},
        {"\xA2", u8"\u2B67"}, {"\xA3", u8"\u2550"}, {"\xA4", u8"\u2573"}, {"\xA7", u8"\u00A7"},
        {"\xA8", u8"\u29A3"}, {"\xA9", u8"\u25C1"}, {"\xAA", u8"\u25B7"}, {"\xAB", u8"\u00AB"},
        {"\xB1", u8"\u00B1"}, {"\xBB", u8"\u00BB"}, {"\xC0", u8"\u24CA"}, {"\xC3", u8"\u24B6"},
        {"\xC4", u8"\u2B62"},
    };
    return symbols;
}

DWGBase_String ReplaceHardSpaces(const DWGBase_String& text)
{
    return boost::algorithm::replace_all_copy(text, "\\~", " ");
}

// Each piece after the first starts with its own mark, so joining the pieces gives the text back:
// "a\Pb" becomes "a" and "\Pb". Empty text gives one empty piece.
DWGBase_Vector<DWGBase_String> SplitParagraphs(const DWGBase_String& text)
{
    DWGBase_Vector<DWGBase_String> pieces;
    std::size_t start = 0;
    std::size_t mark = text.find("\\P");
    while (mark != DWGBase_String::npos) {
        pieces.emplace_back(text, start, mark - start);
        start = mark;
        // The search resumes behind the two characters of the current mark, which would otherwise
        // be found again.
        mark = text.find("\\P", mark + 2);
    }
    pieces.emplace_back(text, start);
    return pieces;
}

void StripFormatCodes(DWGBase_String& text)
{
    // Each removal takes a backslash through the first ';' after it; the
    // backslash is the first of the text, or the next one after it when the
    // first starts "\P". Everything before a removed code stays as it is, so
    // one pass from the front makes the same removals as starting over after
    // each one.
    DWGBase_String kept;
    std::size_t position = 0;
    // A piece from SplitParagraphs has at most one mark, at its front, so one exemption is enough.
    // In "\PX\H2;Y" the mark is passed over, "\H2;" is removed and "\PXY" remains.
    bool keptParagraphMark = false;
    for (;;) {
        std::size_t code = text.find('\\', position);
        if (code == DWGBase_String::npos) {
            break;
        }
        if (!keptParagraphMark && text.compare(code, 2, "\\P") == 0) {
            keptParagraphMark = true;
            code = text.find('\\', code + 1);
            if (code == DWGBase_String::npos) {
                break;
            }
        }
        const std::size_t semicolon = text.find(';', code + 1);
        // A code without a semicolon is not removed; it stays with the rest of the text.
        if (semicolon == DWGBase_String::npos) {
            break;
        }
        kept.append(text, position, code - position);
        position = semicolon + 1;
    }
    // Nothing was removed, so the text is already right and needs no copy.
    if (position == 0) {
        return;
    }
    kept.append(text, position, DWGBase_String::npos);
    text = std::move(kept);
}

DWGBase_String MapAigdtSymbols(const DWGBase_String& text, bool isGdt)
{
    DWGBase_String result;
    // Without a semicolon StripFormatCodes could remove nothing, so splitting is skipped.
    if (text.find(';') == DWGBase_String::npos) {
        result = text;
    } else {
        for (DWGBase_String& piece : SplitParagraphs(text)) {
            StripFormatCodes(piece);
            result += piece;
        }
    }
    if (isGdt && !result.empty()) {
        const auto& symbols = AigdtSymbolMap();
        // The entire text must be the key: "n" becomes U+2205, but "nn" stays as it is.
        const auto symbol = symbols.find(std::string_view(result.data(), result.size()));
        if (symbol != symbols.end()) {
            result.assign(symbol->second.data(), symbol->second.size());
        }
    }
    // Done last, because the splitting above relies on the marks still being there.
    boost::algorithm::replace_all(result, "\\P", "\n");
    return result;
}

DWGBase_String ConvertGdtText(const DWGBase_String& contents)
{
    DWGBase_String text = ReplaceHardSpaces(contents);
    boost::algorithm::erase_all(text, "{");
    boost::algorithm::erase_all(text, "}");
    // This code ends without a semicolon. Left in, it would make StripFormatCodes drop everything
    // up to the next one: "\Labc\H2;" would lose "abc".
    boost::algorithm::erase_all(text, "\\L");

    bool isGdt = false;
    const std::size_t font = text.find("\\f");
    if (font != DWGBase_String::npos) {
        const std::size_t nameStart = font + 2;
        const std::size_t bar = text.find('|', nameStart);
        // The font name runs from behind the first "\f" to the next bar, or to the end of the text
        // without one. For "\fAIGDT|b0|i0;n" the name starts at 2 and the bar is at 7, so the five
        // characters "AIGDT" are tested; the text left after stripping is "n".
        const std::size_t nameLength = bar == DWGBase_String::npos ? DWGBase_String::npos : bar - nameStart;
        isGdt = std::string_view(text).substr(nameStart, nameLength).find("AIGDT") != std::string_view::npos;
    }
    return MapAigdtSymbols(text, isGdt);
}

} // namespace morva::internal
