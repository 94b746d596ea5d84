// Code-page repair before the format codes are read: which texts count as
// UTF-8, which as code page 936, and what the conversions and the
// special-character replacements make of them.
#include <gtest/gtest.h>

#include <string>

#include "DWGGGeom_CodePageRepair.hxx"
#include "DWGGGeom_MTextFormatParser.hxx"
#include "TextConv_ModifierDescription.hxx"

using namespace morva::internal;
using textconvtest::Bytes;
using textconvtest::Str;

namespace {

std::string Preprocessed(const std::string& input)
{
    DWGBase_String text = Bytes(input);
    MTextFormatParser::Preprocess(text);
    return Str(text);
}

TEST(TextConvCodePageRepair, StructureTests)
{
    const struct
    {
        std::string bytes;
        bool utf8;
        bool cp936;
    } cases[] = {
        {"", true, true},
        {"plain ASCII", true, true},
        {"\xC3\xA9t\xC3\xA9", true, true},              // UTF-8 é: C3 A9 is also a code page 936 pair
        {"\xF0\x9F\x98\x80", true, true},               // four-byte UTF-8; F0 9F and 98 80 are pairs too
        {"\xC4\xE3\xBA\xC3", false, true},              // 你好 in code page 936
        {"\xDF\x65", false, true},                      // Latin-1 ß e: one code page 936 character
        {"\x80", false, false},
        {"\xFF", false, false},
        {"a\xB0", false, false},                        // lead byte at the end
        {"\xB0\x7F", false, false},                     // 0x7F is no trail byte
        {"\xB0\x39", false, false},                     // nor is a digit
        {"\xE4\xBD", false, true},                      // UTF-8 cut short
        {"\xC3\x28", false, false},
        {"\xED\xA0\x80", true, false},                  // a surrogate: not looked for
        {"\xC0\xAF", true, true},                       // overlong: not looked for
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasUtf8Structure(c.bytes), c.utf8) << testing::PrintToString(c.bytes);
        EXPECT_EQ(HasCp936Structure(c.bytes), c.cp936) << testing::PrintToString(c.bytes);
    }
}

TEST(TextConvCodePageRepair, PreprocessConvertsTextsThatAreNotUtf8)
{
    const struct
    {
        std::string input;
        std::string output;
    } cases[] = {
        {"ASCII stays", "ASCII stays"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},                     // valid UTF-8 is not converted
        {"\xC4\xE3\xBA\xC3", "\xE4\xBD\xA0\xE5\xA5\xBD"},               // U+4F60 U+597D
        {"\xDF\x65", "\xE9\x81\x9D"},                                   // U+905D
        {"\xD6\xD0\xCE\xC4 %%c5", "\xE4\xB8\xAD\xE6\x96\x87 \xC3\x98" "5"}, // converted, then replaced
        // Neither UTF-8 nor code page 936: code page 1252.
        {"\x80", "\xE2\x82\xAC"},                                       // the euro sign
        {"a\xFF", "a\xC3\xBF"},
        {"108\xB0", "108\xC2\xB0"},                                       // the lead byte ends the text
        {"\x81\x7F", "\xC2\x81\x7F"},                                       // an undefined byte
        {"\x93q\x94 \xB1 0.1", "\xE2\x80\x9Cq\xE2\x80\x9D \xC2\xB1 0.1"},
        {"%%d30", "\xC2\xB0" "30"},
        {"%%D30", "\xC2\xB0" "30"},
        {"%%P1", "\xC2\xB1" "1"},
        {"%%C25", "\xC3\x98" "25"},
        // The backslash codes are the scanner's, which tells an escaped
        // backslash from a code.
        {"10\\~mm", "10\\~mm"},
        {"a\\Pb", "a\\Pb"},
        {"%%%dx", "%\xC2\xB0x"},
        {"%%U stays for the parser", "%%U stays for the parser"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Preprocessed(c.input), c.output) << testing::PrintToString(c.input);
    }
}

// Texts that are not UTF-8 read in the code page the drawing states (the DWG
// numbers: 30 ANSI_1252, 29 ANSI_1251, 39 ANSI_936, 38 ANSI_932, 2 and 3
// ISO 8859-1 and -2, 24 Big5); the structure test decides only for code page
// 936 and for a code page that is missing or unknown.
TEST(TextConvCodePageRepair, TextsReadInTheDrawingsCodePage)
{
    constexpr uint16_t kIso8859_1 = 2;
    constexpr uint16_t kIso8859_2 = 3;
    constexpr uint16_t kBig5 = 24;
    constexpr uint16_t kAnsi932 = 38;
    const struct
    {
        uint16_t codePage;
        std::string input;
        std::string output;
    } cases[] = {
        // Western texts that have the structure of code page 936 too.
        {DWGCodePage::kAnsi1252, "H\xF6he", "H\xC3\xB6he"},
        {DWGCodePage::kAnsi1252, "Temp\xE9rature", "Temp\xC3\xA9rature"},
        {DWGCodePage::kAnsi1252, "Ma\xDF" "e", "Ma\xC3\x9F" "e"},
        {DWGCodePage::kAnsi1252, "45\xB0N", "45\xC2\xB0N"},
        {DWGCodePage::kAnsi1252, "\x93" "Fl\xE4" "che\x94 \x80", "\xE2\x80\x9C" "Fl\xC3\xA4" "che\xE2\x80\x9D \xE2\x82\xAC"},
        {DWGCodePage::kAnsi1252, "108\xB0", "108\xC2\xB0"},
        {DWGCodePage::kAnsi1252, "a\x81" "b", "a\xEF\xBF\xBD" "b"}, // a byte the code page leaves undefined
        {DWGCodePage::kAnsi1252, "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},  // valid UTF-8 stays
        {DWGCodePage::kAnsi1251, "\xCF\xF0\xE8\xE2\xE5\xF2", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
        {kAnsi932, "\x93\xFA\x96\x7B", "\xE6\x97\xA5\xE6\x9C\xAC"},
        {kIso8859_1, "H\xF6he", "H\xC3\xB6he"},
        {kIso8859_2, "\xA3\xF3" "d\xBC", "\xC5\x81\xC3\xB3" "d\xC5\xBA"},
        {kBig5, "\xA4\xA4\xA4\xE5", "\xE4\xB8\xAD\xE6\x96\x87"},
        // Code page 936, and code pages missing or not looked up: the
        // structure test.
        {DWGCodePage::kAnsi936, "\xD6\xD0\xCE\xC4", "\xE4\xB8\xAD\xE6\x96\x87"},
        {DWGCodePage::kAnsi936, "H\xF6he", "H\xE9\xB0\x84" "e"},
        {DWGCodePage::kAnsi936, "108\xB0", "108\xC2\xB0"},
        {DWGCodePage::kUndefined, "45\xB0N", "45\xE7\x99\x97"},
        {DWGCodePage::kUndefined, "108\xB0", "108\xC2\xB0"},
        {200, "\xD6\xD0\xCE\xC4", "\xE4\xB8\xAD\xE6\x96\x87"},
    };
    for (const auto& c : cases) {
        DWGBase_String text = Bytes(c.input);
        RepairCodePage(text, c.codePage);
        EXPECT_EQ(Str(text), c.output) << c.codePage << " " << testing::PrintToString(c.input);
    }

    // Through the parser, whose positions count the converted characters.
    const MTextParseResult result = ParseMText(Bytes("\\LH\xF6he"), 1.0, DWGCodePage::kAnsi1252);
    EXPECT_EQ(Str(result.text), "H\xC3\xB6he");
    ASSERT_EQ(result.modifiers.size(), 1u);
    EXPECT_EQ(result.modifiers[0].End(), 3u);
}

TEST(TextConvCodePageRepair, EveryNamedCodePageConvertsThroughIconv)
{
    for (uint32_t number = 0; number <= 0xFFFF; ++number) {
        const CodePageCharset* charset = FindCodePageCharset(static_cast<uint16_t>(number));
        const bool named = (number >= 2 && number <= 30) || (number >= 32 && number <= 42 && number != 39)
                           || number == 44;
        ASSERT_EQ(charset != nullptr, named) << number;
        if (charset) {
            DWGBase_String text;
            EXPECT_TRUE(ConvertToUtf8Iconv(Bytes("Ab1"), *charset, text)) << charset->name;
            EXPECT_EQ(Str(text), "Ab1") << charset->name;
        }
    }
}

TEST(TextConvCodePageRepair, ConversionOfEmptyAndUnmappedTexts)
{
    DWGBase_String destination = Bytes("old");
    EXPECT_TRUE(ConvertCp936ToUtf8(DWGBase_String(), destination));
    EXPECT_TRUE(destination.empty());

    // A pair in the user-defined area has no character of its own here: it
    // stands as U+FFFD, and the rest is converted.
    EXPECT_TRUE(ConvertCp936ToUtf8(Bytes("\xAA\xA1\xC4\xE3"), destination));
    EXPECT_EQ(Str(destination), "\xEF\xBF\xBD\xE4\xBD\xA0");

    // The platform conversion takes the text up to its first NUL.
    EXPECT_TRUE(ConvertCp936ToUtf8Iconv(Bytes(std::string("\xC4\xE3\0\xBA\xC3", 5)), destination));
    EXPECT_EQ(Str(destination), "\xE4\xBD\xA0");
}

TEST(TextConvCodePageRepair, LocaleAttemptLeavesTheLocaleWhenItFails)
{
    std::locale locale = std::locale::classic();
    if (HasCp936Locale(locale)) {
        EXPECT_NE(locale, std::locale::classic());
    } else {
        EXPECT_EQ(locale, std::locale::classic());
    }
}

TEST(TextConvCodePageRepair, ChineseContentsThroughTheParser)
{
    // 中文 in code page 936, underlined: the positions count the converted
    // characters.
    const MTextParseResult result = ParseMText(Bytes("\\L\xD6\xD0\xCE\xC4"), 1.0);
    EXPECT_EQ(Str(result.text), "\xE4\xB8\xAD\xE6\x96\x87");
    ASSERT_EQ(result.modifiers.size(), 1u);
    EXPECT_EQ(result.modifiers[0].Begin(), 0u);
    EXPECT_EQ(result.modifiers[0].End(), 1u);
}

} // namespace
