// The MText format codes: contents with backslash codes ("\H", "\f", "\S"
// ...), brace groups and percent codes become plain UTF-8 text and a list of
// run modifiers that say which characters are bold, underlined, coloured,
// stacked and so on. Single-line text values go through the same parser.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <string_view>
#include <system_error>

#include <Base_Memory.hxx>
#include <ModelData_DrawingTextModeModifier.hxx>
#include <ModelData_DrawingTextModifier.hxx>

#include "DWGBase_Types.hxx"
#include "DWGGGeom_CodePageRepair.hxx"

namespace morva::internal {

struct MTextParseResult
{
    //! Plain UTF-8 text.
    DWGBase_String text;
    //! Run modifiers in creation order; their ranges are code-point indices
    //! of the text, [begin, end] inclusive.
    DWGBase_Vector<ModelData_DrawingTextModifier> modifiers;
};

//! The contents as plain text and run modifiers. Contents in the GD&T symbol
//! font (holding "\fAIGDT") become text only, with the symbols mapped.
//! baseHeight is the text height in model units, the unit of relative heights;
//! codePage is the drawing's (DWGCodePage), in which texts that are not UTF-8
//! are stored.
MTextParseResult ParseMText(const DWGBase_String& contents, double baseHeight,
                            uint16_t codePage = DWGCodePage::kUndefined);

//! The leading number of text as the C library's strtod reads it in the "C"
//! locale, whatever locale the host has set: white space skipped, an optional
//! sign, the longest decimal (or "0x" hexadecimal) floating-point prefix, or
//! an infinity or NaN; the rest ignored. std::errc::invalid_argument when
//! there is no number, std::errc::result_out_of_range when it is out of
//! range; on either the value is untouched.
std::errc ReadLeadingDouble(std::string_view text, double& value) noexcept;

//! ReadLeadingDouble, false when it reads no number; infinities and NaN count
//! as out of range.
bool TryParseDouble(std::string_view text, double& value) noexcept;

//! The leading base-10 integer of text: white space skipped, an optional
//! sign, the rest ignored. False when there is no number or it does not fit
//! an int.
bool TryParseInt(std::string_view text, int& value) noexcept;

//! The scanner behind ParseMText. It consumes its input from the front, one
//! code or one byte per step, recognising codes by fixed prefixes tested in a
//! fixed order; the number of steps is bounded by the input length + 10.
class MTextFormatParser
{
public:
    //! The end of a range not closed yet.
    static constexpr std::size_t OpenEnd = std::numeric_limits<std::size_t>::max();

    MTextFormatParser(const DWGBase_String& input, double baseHeight, uint16_t codePage = DWGCodePage::kUndefined);

    //! Prepares the input and scans it; once per parser.
    void Run();

    const DWGBase_String& Output() const noexcept { return myOutput; }
    //! The steps the scan took: at most the length of the prepared input + 10.
    std::size_t StepCount() const noexcept { return mySteps; }
    const DWGBase_Vector<ModelData_DrawingTextModifier>& Modifiers() const noexcept { return myModifiers; }
    MTextParseResult TakeResult();

    //! The pre-pass over the whole input, in place: text that is not UTF-8
    //! is converted to UTF-8 from the drawing's code page (RepairCodePage);
    //! then "%%D", "%%d", "%%P", "%%p", "%%C" and "%%c" are replaced by the
    //! degree, plus-minus and diameter signs. The backslash codes, "\~" and
    //! "\P" among them, are the scanner's: it alone tells an escaped
    //! backslash from the start of a code.
    static void Preprocess(DWGBase_String& input, uint16_t codePage = DWGCodePage::kUndefined);

private:
    //! The first occurrence of a needle at or after the scan position,
    //! remembered while the position has not passed it: the position only
    //! moves forward and the input does not change, so every needle is
    //! searched over each byte at most once.
    class ForwardSearch
    {
    public:
        explicit ForwardSearch(std::string_view needle) noexcept : myNeedle(needle) {}
        std::size_t Find(const DWGBase_String& input, std::size_t position);

    private:
        std::string_view myNeedle;
        std::size_t myFrom = OpenEnd;
        std::size_t myFound = OpenEnd;
    };

    void Step();

    void ParseFont();
    void ApplyFontFlag(std::string_view flag);
    void ParseHeight();
    void ParseWidth();
    void ParseTracking();
    void ParseOblique();
    void ParseLineSpacing();
    void ParseAlignment();
    void ParseAciColor();
    void ParseTrueColor();
    void ParseParagraph();
    void ParseTab();
    void ParseUnicode();
    void ParseStack();
    bool IsStack();
    bool IsUnknownCode();

    void AddModifier(const ModelData_DrawingTextModifier& modifier);
    void AddMode(ModelData_DrawingTextModeModifier::ModeType mode, bool isEnabled);
    void CloseGroup();
    void CloseAll();

    std::string_view Rest() const noexcept;
    bool StartsWith(std::string_view prefix) const noexcept;
    //! Removes k bytes from the front, or all that is left.
    void Drop(std::size_t k) noexcept;
    //! Removes everything through the first occurrence of the needle;
    //! nothing when there is none.
    void DropThrough(ForwardSearch& search);
    //! The text before the first ';', which is dropped through the ';'; an
    //! empty argument and nothing dropped when there is no ';'. True when a
    //! ';' was found.
    bool ArgumentUpToSemicolon(std::string_view& argument);
    void Append(char byte);
    void Append(std::string_view bytes);
    //! The end a range gets when it closes at the current output.
    std::size_t ClosingEnd() const noexcept { return myCodePoints == 0 ? 0 : myCodePoints - 1; }

    DWGBase_String myInput;
    std::size_t mySteps = 0;
    //! The front of the input not consumed yet.
    std::size_t myPosition = 0;
    DWGBase_String myOutput;
    //! Code points of the output: its bytes that are not continuation bytes.
    std::size_t myCodePoints = 0;
    double myBaseHeight;
    uint16_t myCodePage;
    static constexpr double kDefaultLineSpacing = 1.0;
    //! Negative while no tab width is set.
    double myTabWidth = -1.0;
    DWGBase_Vector<ModelData_DrawingTextModifier> myModifiers;
    std::deque<DWGBase_Vector<ModelData_DrawingTextModifier>,
               Base_Allocator<DWGBase_Vector<ModelData_DrawingTextModifier>>>
        myGroups;

    ForwardSearch mySemicolon{";"};
    ForwardSearch myBar{"|"};
    ForwardSearch myCaret{"^"};
    ForwardSearch mySlash{"/"};
    ForwardSearch myHash{"#"};
    ForwardSearch myDecimalStack{"~,"};
};

} // namespace morva::internal
