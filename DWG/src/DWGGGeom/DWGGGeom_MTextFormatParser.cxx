#include "DWGGGeom_MTextFormatParser.hxx"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include <boost/algorithm/string/replace.hpp>
#include <utf8.h>

#include <Base_UTF16String.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_DrawingTextAlignModifier.hxx>
#include <ModelData_DrawingTextColorModifier.hxx>
#include <ModelData_DrawingTextFontModifier.hxx>
#include <ModelData_DrawingTextFontSizeModifier.hxx>
#include <ModelData_DrawingTextLineSpacingModifier.hxx>
#include <ModelData_DrawingTextSlantModifier.hxx>
#include <ModelData_DrawingTextSpacingModifier.hxx>
#include <ModelData_DrawingTextStackModifier.hxx>
#include <ModelData_DrawingTextWidthModifier.hxx>

#include "DWGGGeom_TextWrap.hxx"
#include "DWGGGeom_GdtSymbols.hxx"
#include "DWGSchema_Color.hxx"

namespace morva::internal {

namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

//! Codes dropped whole, through their ';'.
constexpr std::string_view kSkippedCodes[] = {"\\A"};

bool IsDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

int HexDigitValue(char c) noexcept
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

//! Skips leading white space and a '+' sign; false when what follows cannot
//! start a number of the standard conversions ("+-1" is none).
bool SkipToNumber(std::string_view& text) noexcept
{
    std::size_t i = 0;
    while (i < text.size() && IsWhiteSpace(text[i])) {
        ++i;
    }
    if (i < text.size() && text[i] == '+') {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            return false;
        }
    }
    text.remove_prefix(i);
    return !text.empty();
}

//! The tab stop of a paragraph code: the first "t" followed by "z" or by a
//! decimal number (digits, optionally a point and digits) that is followed
//! by ';' or ','. Sets number to what follows the 't'; false when there is
//! none.
bool FindTabStop(std::string_view text, std::string_view& number) noexcept
{
    const auto isEnd = [&](std::size_t i) { return i < text.size() && (text[i] == ';' || text[i] == ','); };
    for (std::size_t t = text.find('t'); t != kNotFound; t = text.find('t', t + 1)) {
        const std::size_t start = t + 1;
        if (start < text.size() && text[start] == 'z') {
            if (isEnd(start + 1)) {
                number = text.substr(start, 1);
                return true;
            }
            continue;
        }
        std::size_t end = start;
        while (end < text.size() && IsDigit(text[end])) {
            ++end;
        }
        if (end == start) {
            continue;
        }
        // A point takes the digits after it when there are any; a shorter
        // run of digits is never followed by ';' or ','.
        if (end + 1 < text.size() && text[end] == '.' && IsDigit(text[end + 1])) {
            std::size_t fraction = end + 1;
            while (fraction < text.size() && IsDigit(text[fraction])) {
                ++fraction;
            }
            if (isEnd(fraction)) {
                number = text.substr(start, fraction - start);
                return true;
            }
            continue;
        }
        if (isEnd(end)) {
            number = text.substr(start, end - start);
            return true;
        }
    }
    return false;
}

//! The four hexadecimal digits of a "\U+XXXX" code at the front of text.
bool ReadUnicodeUnit(std::string_view text, uint32_t& unit) noexcept
{
    if (text.size() < 7 || text.substr(0, 3) != "\\U+") {
        return false;
    }
    uint32_t value = 0;
    for (std::size_t i = 3; i < 7; ++i) {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0) {
            return false;
        }
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    unit = value;
    return true;
}

} // namespace

std::errc ReadLeadingDouble(std::string_view text, double& value) noexcept
{
    if (!SkipToNumber(text)) {
        return std::errc::invalid_argument;
    }
    bool negative = false;
    std::string_view digits = text;
    if (digits.front() == '-') {
        negative = true;
        digits.remove_prefix(1);
    }
    double result = 0.0;
    std::from_chars_result read{};
    const bool hexadecimal = digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')
                             && (HexDigitValue(digits[2]) >= 0
                                 || (digits[2] == '.' && digits.size() > 3 && HexDigitValue(digits[3]) >= 0));
    if (hexadecimal) {
        read = std::from_chars(digits.data() + 2, digits.data() + digits.size(), result, std::chars_format::hex);
    } else {
        if (digits.empty() || digits.front() == '-') {
            return std::errc::invalid_argument;
        }
        read = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    }
    if (read.ec != std::errc()) {
        return read.ec;
    }
    value = negative ? -result : result;
    return std::errc();
}

bool TryParseDouble(std::string_view text, double& value) noexcept
{
    double result = 0.0;
    if (ReadLeadingDouble(text, result) != std::errc() || !std::isfinite(result)) {
        return false;
    }
    value = result;
    return true;
}

bool TryParseInt(std::string_view text, int& value) noexcept
{
    if (!SkipToNumber(text)) {
        return false;
    }
    int result = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), result, 10);
    if (read.ec != std::errc()) {
        return false;
    }
    value = result;
    return true;
}

MTextParseResult ParseMText(const DWGBase_String& contents, double baseHeight, uint16_t codePage)
{
    if (contents.size() >= 7 && contents.find("\\fAIGDT") != DWGBase_String::npos) {
        return MTextParseResult{ConvertGdtText(contents), {}};
    }
    MTextFormatParser parser(contents, baseHeight, codePage);
    parser.Run();
    return parser.TakeResult();
}

std::size_t MTextFormatParser::ForwardSearch::Find(const DWGBase_String& input, std::size_t position)
{
    if (myFrom > position || (myFound != DWGBase_String::npos && myFound < position)) {
        myFrom = position;
        myFound = input.find(myNeedle.data(), position, myNeedle.size());
    }
    return myFound;
}

MTextFormatParser::MTextFormatParser(const DWGBase_String& input, double baseHeight, uint16_t codePage)
    : myInput(input), myBaseHeight(baseHeight), myCodePage(codePage)
{
}

MTextParseResult MTextFormatParser::TakeResult()
{
    return MTextParseResult{std::move(myOutput), std::move(myModifiers)};
}

void MTextFormatParser::Preprocess(DWGBase_String& input, uint16_t codePage)
{
    RepairCodePage(input, codePage);
    boost::algorithm::replace_all(input, "%%D", u8"\u00B0");
    boost::algorithm::replace_all(input, "%%d", u8"\u00B0");
    boost::algorithm::replace_all(input, "%%P", u8"\u00B1");
    boost::algorithm::replace_all(input, "%%p", u8"\u00B1");
    boost::algorithm::replace_all(input, "%%C", u8"\u00D8");
    boost::algorithm::replace_all(input, "%%c", u8"\u00D8");
}

void MTextFormatParser::Run()
{
    Preprocess(myInput, myCodePage);
    // Two codes consume nothing when the input holds no ';' after them; the
    // limit ends the scan there, leaving the rest uncopied.
    const std::size_t limit = myInput.size() + 10;
    while (mySteps < limit && myPosition < myInput.size()) {
        Step();
        ++mySteps;
    }
    CloseAll();
}

void MTextFormatParser::Step()
{
    // Every code starts with one of these; any other character is text, and
    // most are.
    const char c = myInput[myPosition];
    if (c != '\\' && c != '{' && c != '}' && c != ';' && c != '%' && c != '^' && c != '\t') {
        Append(c);
        Drop(1);
        return;
    }
    for (const std::string_view code : kSkippedCodes) {
        if (StartsWith(code)) {
            DropThrough(mySemicolon);
            return;
        }
    }
    if (StartsWith("\\f") || StartsWith("\\F")) {
        ParseFont();
    } else if (StartsWith("\\H")) {
        ParseHeight();
    } else if (StartsWith("\\W")) {
        ParseWidth();
    } else if (StartsWith("{")) {
        Drop(1);
        myGroups.emplace_back();
    } else if (StartsWith("}")) {
        Drop(1);
        CloseGroup();
    } else if (StartsWith(";}")) {
        Drop(2);
        CloseGroup();
    } else if (StartsWith("\\\\")) {
        // An escaped backslash; taken for an unknown code it would drop the
        // text up to the next ';'. What follows it is text: "\\P" is a
        // backslash and a 'P'.
        Append('\\');
        Drop(2);
    } else if (StartsWith("\\P")) {
        Append('\n');
        Drop(2);
    } else if (StartsWith("\\~")) {
        Append(' ');
        Drop(2);
    } else if (StartsWith("\\{")) {
        Append('{');
        Drop(2);
    } else if (StartsWith("\\}")) {
        Append('}');
        Drop(2);
    } else if (StartsWith("\\L")) {
        Drop(2);
        AddMode(ModelData_DrawingTextModeModifier::Underline, true);
    } else if (StartsWith("\\l")) {
        Drop(2);
        AddMode(ModelData_DrawingTextModeModifier::Underline, false);
    } else if (StartsWith("%%U")) {
        Drop(3);
        AddMode(ModelData_DrawingTextModeModifier::Underline, true);
    } else if (StartsWith("\\O")) {
        Drop(2);
        AddMode(ModelData_DrawingTextModeModifier::Overline, true);
    } else if (StartsWith("\\o")) {
        Drop(2);
        AddMode(ModelData_DrawingTextModeModifier::Overline, false);
    } else if (StartsWith("\\K")) {
        Drop(2);
        AddMode(ModelData_DrawingTextModeModifier::StrikeThrough, true);
    } else if (StartsWith("\\k")) {
        Drop(2);
        AddMode(ModelData_DrawingTextModeModifier::StrikeThrough, false);
    } else if (StartsWith("\\S^")) {
        Drop(3);
        AddMode(ModelData_DrawingTextModeModifier::CaretStack, true);
    } else if (StartsWith("\\S")) {
        if (IsStack()) {
            ParseStack();
        } else {
            Drop(2);
            AddMode(ModelData_DrawingTextModeModifier::NoStack, true);
        }
    } else if (StartsWith("^;")) {
        Drop(2);
    } else if (StartsWith("\\pxq")) {
        Drop(4);
        ParseAlignment();
    } else if (StartsWith("\\pq")) {
        Drop(3);
        ParseAlignment();
    } else if (StartsWith("\\ps*") || StartsWith("\\psm")) {
        ParseLineSpacing();
    } else if (StartsWith("\\C")) {
        ParseAciColor();
    } else if (StartsWith("\\c")) {
        ParseTrueColor();
    } else if (StartsWith("\\p")) {
        ParseParagraph();
    } else if (StartsWith("\\T")) {
        ParseTracking();
    } else if (StartsWith("\\Q")) {
        ParseOblique();
    } else if (StartsWith("\\U+")) {
        ParseUnicode();
    } else if (IsUnknownCode()) {
        DropThrough(mySemicolon);
    } else if (StartsWith("\t")) {
        ParseTab();
    } else {
        Append(myInput[myPosition]);
        Drop(1);
    }
}

void MTextFormatParser::ParseFont()
{
    Drop(2);
    // "\fArial|b1|i0|c0|p34;" or "\Fromans.shx;": the code ends at its ';'.
    // Looking for the '|' beyond it would take the text up to a later font
    // code for the name, and a name without settings would stay in the text.
    const std::size_t codeEnd = mySemicolon.Find(myInput, myPosition);
    if (codeEnd != kNotFound) {
        std::string_view code = std::string_view(myInput).substr(myPosition, codeEnd - myPosition);
        myPosition = codeEnd + 1;
        const std::size_t bar = code.find('|');
        AddModifier(ModelData_DrawingTextFontModifier(myCodePoints, OpenEnd,
                                                      Base_UTF16String(std::string(code.substr(0, bar)))));
        if (bar == std::string_view::npos) {
            return;
        }
        code.remove_prefix(bar + 1);
        if (code.empty() || (code.front() != 'b' && code.front() != 'i')) {
            return;
        }
        for (int flagIndex = 0; flagIndex < 2; ++flagIndex) {
            const std::size_t next = code.find('|');
            ApplyFontFlag(code.substr(0, next));
            if (next == std::string_view::npos) {
                return;
            }
            code.remove_prefix(next + 1);
        }
        return;
    }
    // A code that never ends: its name reaches the next '|'.
    const std::size_t nameEnd = myBar.Find(myInput, myPosition);
    if (nameEnd == kNotFound) {
        // The name and its ';' pass on as text.
        return;
    }
    const std::string_view name = std::string_view(myInput).substr(myPosition, nameEnd - myPosition);
    myPosition = nameEnd + 1;
    AddModifier(ModelData_DrawingTextFontModifier(myCodePoints, OpenEnd, Base_UTF16String(std::string(name))));

    const std::string_view rest = Rest();
    if (rest.empty() || (rest.front() != 'b' && rest.front() != 'i')) {
        DropThrough(mySemicolon);
        return;
    }
    for (int flagIndex = 0; flagIndex < 2; ++flagIndex) {
        const std::size_t bar = myBar.Find(myInput, myPosition);
        if (bar == kNotFound) {
            // The flag before the ';' ends the code.
            const std::size_t semicolon = mySemicolon.Find(myInput, myPosition);
            if (semicolon == kNotFound) {
                return;
            }
            const std::string_view flag = std::string_view(myInput).substr(myPosition, semicolon - myPosition);
            myPosition = semicolon + 1;
            ApplyFontFlag(flag);
            return;
        }
        const std::string_view flag = std::string_view(myInput).substr(myPosition, bar - myPosition);
        myPosition = bar + 1;
        ApplyFontFlag(flag);
    }
    // The other settings of the code (code page, pitch) up to its ';'.
    DropThrough(mySemicolon);
}

void MTextFormatParser::ApplyFontFlag(std::string_view flag)
{
    if (flag == "b1") {
        AddMode(ModelData_DrawingTextModeModifier::Bold, true);
    } else if (flag == "b0") {
        AddMode(ModelData_DrawingTextModeModifier::Bold, false);
    } else if (flag == "i1") {
        AddMode(ModelData_DrawingTextModeModifier::Italic, true);
    } else if (flag == "i0") {
        AddMode(ModelData_DrawingTextModeModifier::Italic, false);
    }
}

void MTextFormatParser::ParseHeight()
{
    // "\H<v>x;" scales the height by v; "\H<v>;" sets it in drawing units.
    // The argument ends at the first ';': a search for "x;" beyond it would
    // swallow the text between the two.
    Drop(2);
    std::string_view argument;
    if (!ArgumentUpToSemicolon(argument)) {
        return;
    }
    if (argument.empty() || argument.back() != 'x') {
        // An absolute height: the parser knows only the base height, not the
        // drawing's length scale, so the run keeps the text's own height and
        // only the code leaves the text.
        return;
    }
    argument.remove_suffix(1);
    double factor = 0.0;
    if (TryParseDouble(argument, factor)) {
        AddModifier(
            ModelData_DrawingTextFontSizeModifier(myCodePoints, OpenEnd, static_cast<float>(factor * myBaseHeight)));
    }
}

void MTextFormatParser::ParseWidth()
{
    Drop(2);
    std::string_view argument;
    double factor = 0.0;
    if (ArgumentUpToSemicolon(argument) && TryParseDouble(argument, factor)) {
        AddModifier(ModelData_DrawingTextWidthModifier(myCodePoints, OpenEnd, static_cast<float>(factor)));
    }
}

void MTextFormatParser::ParseTracking()
{
    Drop(2);
    std::string_view argument;
    ArgumentUpToSemicolon(argument);
    double factor = 0.0;
    if (TryParseDouble(argument, factor)) {
        AddModifier(ModelData_DrawingTextSpacingModifier(myCodePoints, OpenEnd, static_cast<float>(factor)));
    }
}

void MTextFormatParser::ParseOblique()
{
    Drop(2);
    std::string_view argument;
    ArgumentUpToSemicolon(argument);
    double angle = 0.0;
    if (TryParseDouble(argument, angle)) {
        AddModifier(ModelData_DrawingTextSlantModifier(myCodePoints, OpenEnd, static_cast<float>(angle)));
    }
}

void MTextFormatParser::ParseLineSpacing()
{
    Drop(3);
    if (StartsWith("m")) {
        Drop(1);
        std::string_view argument;
        ArgumentUpToSemicolon(argument);
        double factor = 0.0;
        if (TryParseDouble(argument, factor)) {
            AddModifier(ModelData_DrawingTextLineSpacingModifier(myCodePoints, OpenEnd, static_cast<float>(factor)));
        }
        return;
    }
    DropThrough(mySemicolon);
    AddModifier(
        ModelData_DrawingTextLineSpacingModifier(myCodePoints, OpenEnd, static_cast<float>(kDefaultLineSpacing)));
}

void MTextFormatParser::ParseAlignment()
{
    ModelData_DrawingTextAlignModifier align;
    align.SetRange(myCodePoints, OpenEnd);
    if (myPosition < myInput.size()) {
        const char letter = myInput[myPosition];
        Drop(1);
        switch (letter) {
        case 'l': align.SetAlign(ModelData_DrawingTextAlignModifier::Left); break;
        case 'c': align.SetAlign(ModelData_DrawingTextAlignModifier::Center); break;
        case 'r': align.SetAlign(ModelData_DrawingTextAlignModifier::Right); break;
        case 'j': align.SetAlign(ModelData_DrawingTextAlignModifier::Justified); break;
        case 'd': align.SetAlign(ModelData_DrawingTextAlignModifier::Distributed); break;
        default: break;
        }
    }
    AddModifier(align);
    DropThrough(mySemicolon);
}

void MTextFormatParser::ParseAciColor()
{
    Drop(2);
    std::string_view argument;
    ArgumentUpToSemicolon(argument);
    int index = 0;
    if (!TryParseInt(argument, index) || static_cast<uint32_t>(index) > 255) {
        return;
    }
    const DWGSchema_RGBA rgba = AciColorToRGBA(static_cast<uint32_t>(index));
    const ModelData_Color color(rgba.r / 255.0f, rgba.g / 255.0f, rgba.b / 255.0f, rgba.a / 255.0f);
    AddModifier(ModelData_DrawingTextColorModifier(myCodePoints, OpenEnd, color));
}

void MTextFormatParser::ParseTrueColor()
{
    Drop(2);
    std::string_view argument;
    ArgumentUpToSemicolon(argument);
    int value = 0;
    if (!TryParseInt(argument, value)) {
        return;
    }
    const auto bits = static_cast<uint32_t>(value);
    const ModelData_Color color((bits & 0xFF) / 255.0f, ((bits >> 8) & 0xFF) / 255.0f, ((bits >> 16) & 0xFF) / 255.0f,
                                1.0f);
    AddModifier(ModelData_DrawingTextColorModifier(myCodePoints, OpenEnd, color));
}

void MTextFormatParser::ParseParagraph()
{
    // The argument keeps the code's own "\p"; without a ';' nothing is
    // consumed.
    std::string_view argument;
    if (!ArgumentUpToSemicolon(argument)) {
        return;
    }
    std::string searched(argument);
    searched += ';';
    std::string_view tabStop;
    if (!FindTabStop(searched, tabStop)) {
        return;
    }
    if (tabStop == "z") {
        myTabWidth = 1.0;
        return;
    }
    double width = 0.0;
    myTabWidth = TryParseDouble(tabStop, width) ? width : 1.0;
}

void MTextFormatParser::ParseTab()
{
    Drop(1);
    Append('\t');
    if (myTabWidth >= 0.0) {
        AddModifier(ModelData_DrawingTextWidthModifier(myCodePoints - 1, myCodePoints - 1,
                                                       static_cast<float>(myTabWidth)));
    }
}

void MTextFormatParser::ParseUnicode()
{
    // "\U+" and four hexadecimal digits: one UTF-16 unit, the form in which
    // R2000 files keep the characters outside their code page. Digits after
    // the fourth are text ("\U+220545" is the diameter sign and "45"). A high
    // surrogate followed at once by the code of a low one gives the character
    // of the pair.
    uint32_t unit = 0;
    if (!ReadUnicodeUnit(Rest(), unit)) {
        Drop(3);
        return;
    }
    Drop(7);
    uint32_t value = unit;
    uint32_t low = 0;
    if (unit >= 0xD800 && unit < 0xDC00 && ReadUnicodeUnit(Rest(), low) && low >= 0xDC00 && low < 0xE000) {
        value = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        Drop(7);
    }
    // No check: a lone surrogate keeps its three-byte form.
    char bytes[4];
    const char* end = utf8::unchecked::append(value, bytes);
    Append(std::string_view(bytes, static_cast<std::size_t>(end - bytes)));
}

bool MTextFormatParser::IsStack()
{
    const std::size_t semicolon = mySemicolon.Find(myInput, myPosition);
    if (semicolon == kNotFound) {
        return false;
    }
    const std::size_t caret = myCaret.Find(myInput, myPosition);
    if (caret < semicolon) {
        return caret != semicolon - 1;
    }
    return mySlash.Find(myInput, myPosition) < semicolon || myHash.Find(myInput, myPosition) < semicolon
        || myDecimalStack.Find(myInput, myPosition) < semicolon;
}

void MTextFormatParser::ParseStack()
{
    Drop(2);
    std::string_view argument;
    ArgumentUpToSemicolon(argument);
    ModelData_DrawingTextStackModifier stack;
    stack.SetRange(myCodePoints, OpenEnd);
    stack.SetScale(1.0f);
    stack.SetPosition(ModelData_DrawingTextStackModifier::Center);
    bool separated = false;
    for (std::size_t i = 0; i < argument.size(); ++i) {
        const char byte = argument[i];
        if (!separated) {
            if (byte == '/' || byte == '#' || byte == '^') {
                stack.SetStyle(byte == '/'   ? ModelData_DrawingTextStackModifier::Horizontal
                               : byte == '#' ? ModelData_DrawingTextStackModifier::Diagonal
                                             : ModelData_DrawingTextStackModifier::Tolerance);
                stack.SetDelimiter(myCodePoints);
                separated = true;
            } else if (byte == '~' && i + 1 < argument.size() && argument[i + 1] == ',') {
                stack.SetStyle(ModelData_DrawingTextStackModifier::Decimal);
                stack.SetDelimiter(myCodePoints);
                separated = true;
                continue; // the ',' that follows is appended
            }
        }
        Append(byte);
    }
    AddModifier(stack);
}

bool MTextFormatParser::IsUnknownCode()
{
    return StartsWith("\\") && mySemicolon.Find(myInput, myPosition) != kNotFound;
}

void MTextFormatParser::AddModifier(const ModelData_DrawingTextModifier& modifier)
{
    myModifiers.push_back(modifier);
    if (myGroups.empty()) {
        myGroups.emplace_back();
    }
    myGroups.back().push_back(modifier);
}

void MTextFormatParser::AddMode(ModelData_DrawingTextModeModifier::ModeType mode, bool isEnabled)
{
    ModelData_DrawingTextModeModifier modifier;
    modifier.SetRange(myCodePoints, OpenEnd);
    modifier.SetMode(mode);
    modifier.SetIsEnabled(isEnabled);
    AddModifier(modifier);
}

void MTextFormatParser::CloseGroup()
{
    if (myGroups.empty()) {
        return;
    }
    const std::size_t end = ClosingEnd();
    for (auto& modifier : myGroups.back()) {
        if (modifier.End() >= myCodePoints) {
            modifier.SetRange(modifier.Begin(), end);
        }
    }
    myGroups.pop_back();
}

void MTextFormatParser::CloseAll()
{
    const std::size_t end = ClosingEnd();
    for (auto& modifier : myModifiers) {
        if (modifier.End() >= myCodePoints) {
            modifier.SetRange(modifier.Begin(), end);
        }
    }
}

std::string_view MTextFormatParser::Rest() const noexcept
{
    return std::string_view(myInput).substr(myPosition);
}

bool MTextFormatParser::StartsWith(std::string_view prefix) const noexcept
{
    return Rest().substr(0, prefix.size()) == prefix;
}

void MTextFormatParser::Drop(std::size_t k) noexcept
{
    myPosition += std::min(k, myInput.size() - myPosition);
}

void MTextFormatParser::DropThrough(ForwardSearch& search)
{
    const std::size_t found = search.Find(myInput, myPosition);
    if (found != kNotFound) {
        myPosition = found + 1;
    }
}

bool MTextFormatParser::ArgumentUpToSemicolon(std::string_view& argument)
{
    const std::size_t semicolon = mySemicolon.Find(myInput, myPosition);
    if (semicolon == kNotFound) {
        argument = std::string_view();
        return false;
    }
    argument = std::string_view(myInput).substr(myPosition, semicolon - myPosition);
    myPosition = semicolon + 1;
    return true;
}

void MTextFormatParser::Append(char byte)
{
    myOutput += byte;
    if (IsCodePointStart(byte)) {
        ++myCodePoints;
    }
}

void MTextFormatParser::Append(std::string_view bytes)
{
    for (const char byte : bytes) {
        Append(byte);
    }
}

} // namespace morva::internal
