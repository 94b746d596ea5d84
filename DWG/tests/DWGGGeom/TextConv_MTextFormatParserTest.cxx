// The MText format codes: what text and which run modifiers each code gives,
// the ranges that groups and the end of the text close, and the bound on the
// work for malformed contents.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "DWGGGeom_MTextFormatParser.hxx"
#include "TextConv_ModifierDescription.hxx"

using namespace morva;
using namespace morva::internal;
using textconvtest::Bytes;
using textconvtest::Describe;
using textconvtest::Str;

namespace {

struct ParseCase
{
    const char* name;
    std::string contents;
    std::string text;
    std::vector<std::string> modifiers;
    double baseHeight = 1.0;
};

std::ostream& operator<<(std::ostream& os, const ParseCase& c)
{
    return os << c.name;
}

class MTextFormatCodes : public testing::TestWithParam<ParseCase>
{
};

TEST_P(MTextFormatCodes, GiveTextAndModifiers)
{
    const ParseCase& c = GetParam();
    const MTextParseResult result = ParseMText(Bytes(c.contents), c.baseHeight);
    EXPECT_EQ(Str(result.text), c.text);
    EXPECT_EQ(Describe(result.modifiers), c.modifiers);
}

const ParseCase kCases[] = {
    {"PlainText", "abc", "abc", {}},
    // Groups and the ranges they close.
    {"GroupClosesUnderline", "{\\Labc}def", "abcdef", {"Mode(Underline,on)[0,2]"}},
    {"InnerGroupLeavesOuterOpen", "{\\L{x}y}z", "xyz", {"Mode(Underline,on)[0,1]"}},
    {"SemicolonBraceCloses", "{\\C1;a;}b", "ab", {"Color(1,0,0,1)[0,0]"}},
    {"CloseWithoutGroupClosesTopLevel", "\\Labc}def", "abcdef", {"Mode(Underline,on)[0,2]"}},
    {"StrayCloseIsHarmless", "a}}b", "ab", {}},
    {"CodeAtEndEndsBeforeItBegins", "abc\\L", "abc", {"Mode(Underline,on)[3,2]"}},
    {"EmptyOutputClosesAtZero", "\\L", "", {"Mode(Underline,on)[0,0]"}},
    {"RangesCountCodePoints", "\xC3\xA9\\Lx\xE2\x82\xAC", "\xC3\xA9x\xE2\x82\xAC", {"Mode(Underline,on)[1,2]"}},
    {"EscapedBraces", "\\{a\\}", "{a}", {}},
    {"EscapedBackslash", "C:\\\\temp; x\\\\", "C:\\temp; x\\", {}},
    // What follows an escaped backslash is text, whatever it would start.
    {"EscapedBackslashBeforeP", "C:\\\\Program", "C:\\Program", {}},
    {"EscapedBackslashBeforeTilde", "a\\\\~b", "a\\~b", {}},
    {"EscapedBackslashBeforeUnicode", "\\\\U+00B0", "\\U+00B0", {}},
    {"EscapedBackslashThenParagraphBreak", "a\\\\\\Pb", "a\\\nb", {}},
    {"HardSpace", "10\\~mm", "10 mm", {}},
    {"ParagraphBreak", "a\\Pb", "a\nb", {}},
    // Modes.
    {"UnderlineOff", "a\\lb", "ab", {"Mode(Underline,off)[1,1]"}},
    {"PercentUnderline", "%%Uab", "ab", {"Mode(Underline,on)[0,1]"}},
    {"OverlineOnOff", "\\Oa\\ob", "ab", {"Mode(Overline,on)[0,1]", "Mode(Overline,off)[1,1]"}},
    {"StrikeOnOff", "\\Ka\\kb", "ab", {"Mode(StrikeThrough,on)[0,1]", "Mode(StrikeThrough,off)[1,1]"}},
    // Heights, widths, tracking, slant, line spacing.
    {"RelativeHeight", "\\H2.5x;abc", "abc", {"FontSize(10)[0,2]"}, 4.0},
    {"AbsoluteHeightLeavesTheText", "\\H2.5;abc", "abc", {}, 4.0},
    {"HeightArgumentEndsAtItsSemicolon", "\\H2.5;abc\\H2x;d", "abcd", {"FontSize(8)[3,3]"}, 4.0},
    {"HeightWithoutSemicolonDropsTheCode", "\\H2.5x", "2.5x", {}, 4.0},
    {"HeightWithoutNumber", "\\Habcx;d", "d", {}},
    {"HeightNotFinite", "\\Hinfx;d", "d", {}},
    {"Width", "\\W0.8;ab", "ab", {"Width(0.8)[0,1]"}},
    {"WidthWithoutSemicolon", "\\W0.8ab", "0.8ab", {}},
    {"Tracking", "\\T1.5;ab", "ab", {"Spacing(1.5)[0,1]"}},
    {"TrackingEmpty", "\\T;ab", "ab", {}},
    {"Oblique", "\\Q15;ab", "ab", {"Slant(15)[0,1]"}},
    {"LineSpacingMultiple", "\\psm1.5;ab", "ab", {"LineSpacing(1.5)[0,1]"}},
    {"LineSpacingAtLeast", "\\ps*,1.5;ab", "ab", {"LineSpacing(1)[0,1]"}},
    {"LineSpacingWithoutNumber", "\\psm;ab", "ab", {}},
    // Fonts.
    {"FontWithFlags", "\\fArial|b1|i0;x", "x", {"Font(Arial)[0,0]", "Mode(Bold,on)[0,0]", "Mode(Italic,off)[0,0]"}},
    {"FontWithMoreSettings", "\\fArial|b0|i1|c0|p34;x", "x",
     {"Font(Arial)[0,0]", "Mode(Bold,off)[0,0]", "Mode(Italic,on)[0,0]"}},
    {"FontOneFlag", "\\Fromans.shx|b1;x", "x", {"Font(romans.shx)[0,0]", "Mode(Bold,on)[0,0]"}},
    {"FontOtherSetting", "\\fArial|c0;x", "x", {"Font(Arial)[0,0]"}},
    {"FontWithoutSettings", "\\Ftxt.shx;x", "x", {"Font(txt.shx)[0,0]"}},
    {"FontBarOnlyInALaterCode", "\\fArial;x\\fCourier|b1;y", "xy",
     {"Font(Arial)[0,1]", "Font(Courier)[1,1]", "Mode(Bold,on)[1,1]"}},
    {"FontSettingsBeforeFlags", "\\fArial|c0|b1;x", "x", {"Font(Arial)[0,0]"}},
    {"FontFlagUnknown", "\\fArial|b2|i1;x", "x", {"Font(Arial)[0,0]", "Mode(Italic,on)[0,0]"}},
    {"FontFlagWithoutEndIsText", "a\\fArial|b1", "ab1", {"Font(Arial)[1,2]"}},
    // Stacks.
    {"StackFraction", "\\S1/2;", "1/2", {"Stack(Horizontal,1)[0,2]"}},
    {"StackDiagonal", "a\\S1#2;", "a1#2", {"Stack(Diagonal,2)[1,3]"}},
    {"StackTolerance", "\\S+0.1^-0.2;", "+0.1^-0.2", {"Stack(Tolerance,4)[0,8]"}},
    {"StackDecimal", "\\S1~,2;", "1,2", {"Stack(Decimal,1)[0,2]"}},
    {"StackOnlyFirstSeparator", "\\S1/2#3;", "1/2#3", {"Stack(Horizontal,1)[0,4]"}},
    {"StackCountsCodePoints", "\\S\xC3\xA9/2;", "\xC3\xA9/2", {"Stack(Horizontal,1)[0,2]"}},
    {"StackCaretLastIsNoStack", "\\S1^;", "1", {"Mode(NoStack,on)[0,0]"}},
    {"StackCaretFirst", "\\S^2;", "2;", {"Mode(CaretStack,on)[0,1]"}},
    {"StackWithoutSemicolon", "\\S1/2", "1/2", {"Mode(NoStack,on)[0,2]"}},
    {"StackWithoutSeparator", "\\S12;", "12;", {"Mode(NoStack,on)[0,2]"}},
    // Colours.
    {"AciColor", "\\C1;x", "x", {"Color(1,0,0,1)[0,0]"}},
    {"AciColorOutOfRange", "\\C256;x", "x", {}},
    {"AciColorNegative", "\\C-1;x", "x", {}},
    {"AciColorNotANumber", "\\Cred;x", "x", {}},
    {"TrueColor", "\\c16711680;x", "x", {"Color(0,0,1,1)[0,0]"}},
    {"TrueColorRedGreen", "\\c65535;x", "x", {"Color(1,1,0,1)[0,0]"}},
    {"TrueColorTooLarge", "\\c4294967295;x", "x", {}},
    // Unicode: four hexadecimal digits, the form R2000 files store.
    {"UnicodeDegree", "\\U+00B0", "\xC2\xB0", {}},
    {"UnicodeTooShort", "\\U+12", "12", {}},
    {"UnicodeNotHex", "\\U+12G4", "12G4", {}},
    {"UnicodeLowerCase", "\\U+00e9x", "\xC3\xA9x", {}},
    {"UnicodeFollowedByDigits", "\\U+220545,6", "\xE2\x88\x85" "45,6", {}},
    {"UnicodeFollowedByHexLetter", "30\\U+00B0C", "30\xC2\xB0" "C", {}},
    {"UnicodeFifthDigitIsText", "\\U+1F600", "\xE1\xBD\xA0" "0", {}},
    {"UnicodeSurrogatePair", "\\U+D83D\\U+DE00", "\xF0\x9F\x98\x80", {}},
    {"UnicodeLoneSurrogate", "\\U+D83Dx", "\xED\xA0\xBD" "x", {}},
    {"UnicodeCountsOneCodePoint", "\\U+2205\\Lx", "\xE2\x88\x85" "x", {"Mode(Underline,on)[1,1]"}},
    // Paragraph codes and tabs.
    {"TabWidth", "\\pxi-3,l3,t4;a\tb", "a\tb", {"Width(4)[1,1]"}},
    {"TabWidthZ", "\\ptz;\t", "\t", {"Width(1)[0,0]"}},
    {"TabWidthDecimal", "\\pt2.5,l1;\t", "\t", {"Width(2.5)[0,0]"}},
    {"TabWithoutWidth", "a\tb", "a\tb", {}},
    {"ParagraphWithoutTabStop", "\\pi1,l2;a\tb", "a\tb", {}},
    {"Alignment", "\\pxqc;abc", "abc", {"Align(Center)[0,2]"}},
    {"AlignmentShort", "\\pqr;abc", "abc", {"Align(Right)[0,2]"}},
    {"AlignmentUnknownLetter", "\\pqz;abc", "abc", {"Align(Undefined)[0,2]"}},
    {"ParagraphWithoutSemicolonEndsText", "x\\pabc", "x", {}},
    // Codes dropped and passed through.
    {"SkippedCode", "\\A1;abc", "abc", {}},
    {"SkippedCodeWithoutSemicolonEndsText", "\\A1 abc", "", {}},
    {"UnknownCode", "\\Xab;c", "c", {}},
    {"UnknownWithoutSemicolon", "\\X", "\\X", {}},
    {"CaretSemicolonDropped", "a^;b", "ab", {}},
    // Special characters of the pre-pass.
    {"Degree", "%%d30", "\xC2\xB0" "30", {}},
    {"Diameter", "%%C25", "\xC3\x98" "25", {}},
    {"PlusMinus", "%%p0.1", "\xC2\xB1" "0.1", {}},
};

INSTANTIATE_TEST_SUITE_P(Table, MTextFormatCodes, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(MTextFormatParser, GdtContentsGiveTextOnly)
{
    const MTextParseResult result = ParseMText(Bytes("{\\fAIGDT|b0|i0;n}"), 1.0);
    EXPECT_EQ(Str(result.text), "\xE2\x88\x85");
    EXPECT_TRUE(result.modifiers.empty());
}

TEST(MTextFormatParser, ModifiersOfOneCodeAreOneObjectEachInCreationOrder)
{
    const MTextParseResult result = ParseMText(Bytes("{\\C1;a{\\Lb}c}d\\Oe"), 1.0);
    EXPECT_EQ(Str(result.text), "abcde");
    EXPECT_EQ(Describe(result.modifiers),
              (std::vector<std::string>{"Color(1,0,0,1)[0,2]", "Mode(Underline,on)[1,1]", "Mode(Overline,on)[4,4]"}));
}

struct NumberCase
{
    const char* text;
    bool reads;
    double value;
};

TEST(MTextFormatParser, TryParseDoubleTakesTheLeadingNumber)
{
    const NumberCase cases[] = {
        {"2.5", true, 2.5},   {"  2.5x", true, 2.5}, {"+2.5", true, 2.5},   {"-.5", true, -0.5},
        {"1e3;", true, 1000}, {"5.", true, 5.0},     {"0x10", true, 16.0},  {"\t-7", true, -7.0},
        {"", false, 0},       {"abc", false, 0},     {"+-1", false, 0},     {"--1", false, 0},
        {"1e999", false, 0},  {"inf", false, 0},     {"nan", false, 0},     {".", false, 0},
    };
    for (const auto& c : cases) {
        double value = -123.0;
        EXPECT_EQ(TryParseDouble(c.text, value), c.reads) << c.text;
        EXPECT_EQ(value, c.reads ? c.value : -123.0) << c.text;
    }
}

TEST(MTextFormatParser, TryParseIntTakesTheLeadingInteger)
{
    const NumberCase cases[] = {
        {"42", true, 42},          {" +7", true, 7},           {"-3;", true, -3}, {"12abc", true, 12},
        {"2147483647", true, 2147483647.0}, {"2147483648", false, 0}, {"x1", false, 0}, {"", false, 0},
        {"+-1", false, 0},
    };
    for (const auto& c : cases) {
        int value = -123;
        EXPECT_EQ(TryParseInt(c.text, value), c.reads) << c.text;
        EXPECT_EQ(value, c.reads ? static_cast<int>(c.value) : -123) << c.text;
    }
}

// Malformed contents of every kind: each code repeated many times with no
// end for it. The scan stays within its step bound and quick.
TEST(MTextFormatParser, RepeatedUnterminatedCodesStayQuick)
{
    const std::size_t repeats = 100000;
    const struct
    {
        const char* unit;
        const char* tail;
    } inputs[] = {{"\\S", ";"}, {"\\H", ""}, {"\\f", ""}, {"\\f|", ""}, {"\\Q", ""}, {"\\", ";"},
                  {"\\A", ""},  {"{", ""},   {"\\S/", ";"}, {"\\fa|b", ";"}};
    for (const auto& input : inputs) {
        std::string contents;
        for (std::size_t i = 0; i < repeats; ++i) {
            contents += input.unit;
        }
        contents += input.tail;
        const auto start = std::chrono::steady_clock::now();
        const MTextParseResult result = ParseMText(Bytes(contents), 1.0);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 5.0) << input.unit;
        EXPECT_LE(result.text.size(), contents.size()) << input.unit;
    }
}

} // namespace

namespace {

// Random contents built from code fragments and bytes: whatever they hold,
// the scan ends within its bound and every range lies inside the text.
TEST(MTextFormatParser, RandomContentsKeepRangesInsideTheText)
{
    const std::string fragments[] = {"\\f", "\\F", "|", "b1", "i0", ";", "\\H", "x;", "\\W", "{", "}", ";}",
                                     "\\S", "^", "/", "#", "~,", "\\p", "xq", "s*", "sm", "t4", "\\C", "\\c",
                                     "\\U+", "00B0", "D83D", "\\A", "\\L", "%%U", "%%d", "\\P", "\\~", "\t", "\\",
                                     "a", "1", ".", "\xC3\xA9", "\xC4\xE3", "\x80", "\xFF", std::string(1, '\0')};
    std::mt19937 random(122026);
    for (int round = 0; round < 3000; ++round) {
        std::string contents;
        const int pieces = static_cast<int>(random() % 24);
        for (int i = 0; i < pieces; ++i) {
            contents += fragments[random() % (sizeof(fragments) / sizeof(fragments[0]))];
        }
        DWGBase_String prepared = Bytes(contents);
        MTextFormatParser::Preprocess(prepared);
        MTextFormatParser parser(Bytes(contents), 2.0);
        parser.Run();
        ASSERT_LE(parser.StepCount(), prepared.size() + 10) << testing::PrintToString(contents);
        std::size_t length = 0;
        for (const char byte : parser.Output()) {
            length += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        }
        for (const auto& modifier : parser.Modifiers()) {
            ASSERT_FALSE(modifier.IsNull());
            ASSERT_LE(modifier.Begin(), length) << testing::PrintToString(contents);
            ASSERT_LE(modifier.End(), length == 0 ? 0 : length - 1) << testing::PrintToString(contents);
        }
    }
}

} // namespace
