// Texts in the GD&T symbol font "AIGDT". The font draws ordinary letters as
// the symbols of geometric dimensioning and tolerancing; a drawing text has
// no such font, so such contents become plain text in which a symbol letter
// is replaced by the Unicode character of its symbol. This road gives text
// only, no run modifiers.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "DWGBase_Types.hxx"

namespace morva::internal {

//! Symbol letters of the "AIGDT" font to the UTF-8 form of their symbols.
//! Built on first use (thread-safely) and kept until the library unloads.
const std::map<std::string, std::string, std::less<>>& AigdtSymbolMap();

//! The MText contents as plain text, with the symbol of a whole-text symbol
//! letter when the first font of the contents is "AIGDT".
DWGBase_String ConvertGdtText(const DWGBase_String& contents);

//! A copy with every "\~" replaced by a space.
DWGBase_String ReplaceHardSpaces(const DWGBase_String& text);

//! The text before the first "\P", then one piece from each "\P" (included)
//! to the next "\P" or the end.
DWGBase_Vector<DWGBase_String> SplitParagraphs(const DWGBase_String& text);

//! Removes every backslash code through its ';', in place. The "\P" that a
//! paragraph piece starts with stays.
void StripFormatCodes(DWGBase_String& text);

//! The text without format codes (when it holds a ';'), replaced by its
//! symbol when isGdt is set and the whole text is a symbol letter, with every
//! "\P" as a line feed.
DWGBase_String MapAigdtSymbols(const DWGBase_String& text, bool isGdt);

} // namespace morva::internal
