// Contents in the GD&T symbol font: whole-text symbol letters become their
// Unicode symbols, format codes and braces are removed.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "DWGGGeom_GdtSymbols.hxx"
#include "TextConv_ModifierDescription.hxx"

using namespace morva::internal;
using textconvtest::Bytes;
using textconvtest::Str;

namespace {

TEST(TextConvGdtSymbols, ConvertsWholeTextSymbolLetters)
{
    const struct
    {
        std::string contents;
        std::string text;
    } cases[] = {
        {"{\\fAIGDT|b0|i0;n}", "\xE2\x88\x85"},          // U+2205
        {"{\\fAIGDT|b0|i0;j}", "\xE2\x8C\x96"},          // U+2316
        {"{\\fAIGDT|b0|i0;g}", "\xE2\x8C\x96"},          // U+2316 as well
        {"{\\fAIGDT|b0|i0;h}", "h"},                     // no entry
        {"{\\fAIGDT|b0|i0;u}", "_"},
        {"{\\fAIGDT|b0|i0;\xA1}", "\xE2\x8C\xB0"},       // a byte key: U+2330
        {"{\\fAIGDT|b0|i0;nm}", "nm"},                   // only a whole-text key
        {"{\\fArial|b0;x}{\\fAIGDT|b0;n}", "xn"},        // the first font is not AIGDT
        {"{\\fAIGDT|b0;n}\\Pabc", "n\nabc"},
        {"a;b\\fAIGDT|x;c", "a;bc"},
        {"{\\L\\fAIGDT;\\~n}", " n"},                     // "\~" is a space: " n" is no key
        {"\\fAIGDT no codes end {here} \\Pnext", "\\fAIGDT no codes end here \nnext"},
        {"{\\fgdt-AIGDT-x|b0;n}", "\xE2\x88\x85"},       // the name contains AIGDT
        {"\\fAIGDT|b0;\\{n\\}", "\\n\\"},                // the braces of "\{" and "\}" go too
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Str(ConvertGdtText(Bytes(c.contents))), c.text) << testing::PrintToString(c.contents);
    }
}

TEST(TextConvGdtSymbols, TheMapHoldsItsEntries)
{
    const auto& map = AigdtSymbolMap();
    EXPECT_EQ(map.size(), 45u);
    for (const char* absent : {"h", "t", "x"}) {
        EXPECT_EQ(map.count(absent), 0u) << absent;
    }
    EXPECT_EQ(map.at("~"), "\xC2\xB0");
    EXPECT_EQ(map.at("\xC4"), "\xE2\xAD\xA2");
}

TEST(TextConvGdtSymbols, FirstUseFromManyThreadsGivesOneMap)
{
    std::vector<const void*> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = &AigdtSymbolMap(); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (const void* map : seen) {
        EXPECT_EQ(map, seen.front());
    }
}

TEST(TextConvGdtSymbols, SplitsParagraphsAtTheirMarks)
{
    const auto pieces = [](const std::string& text) {
        std::vector<std::string> out;
        for (const auto& piece : SplitParagraphs(Bytes(text))) {
            out.push_back(Str(piece));
        }
        return out;
    };
    EXPECT_EQ(pieces("a\\Pb\\P"), (std::vector<std::string>{"a", "\\Pb", "\\P"}));
    EXPECT_EQ(pieces("\\Pa"), (std::vector<std::string>{"", "\\Pa"}));
    EXPECT_EQ(pieces(""), (std::vector<std::string>{""}));
}

// The removal as written: from the first backslash (the next one when the
// first starts "\P") through the first ';' after it, over and over.
std::string StripByRepeating(std::string p)
{
    for (;;) {
        std::size_t b = p.find('\\');
        if (b != std::string::npos && p.compare(b, 2, "\\P") == 0) {
            b = p.find('\\', b + 1);
        }
        if (b == std::string::npos) {
            return p;
        }
        const std::size_t s = p.find(';', b + 1);
        if (s == std::string::npos) {
            return p;
        }
        p.erase(b, s - b + 1);
    }
}

TEST(TextConvGdtSymbols, StripFormatCodesMatchesRepeatedRemoval)
{
    const std::string fixed[] = {"\\fA;x", "\\Pa\\fB;c", "\\P\\P;x", "a\\b;c\\d;e", "\\\\x;P;y", "x\\", "\\P",
                                 ";\\a", "\\Pa\\b", "\\a\\P;b"};
    for (const auto& p : fixed) {
        DWGBase_String text = Bytes(p);
        StripFormatCodes(text);
        EXPECT_EQ(Str(text), StripByRepeating(p)) << p;
    }
    std::mt19937 random(20261226);
    const char alphabet[] = {'\\', 'P', ';', 'a', 'f'};
    for (int round = 0; round < 2000; ++round) {
        std::string p;
        const int length = static_cast<int>(random() % 16);
        for (int i = 0; i < length; ++i) {
            p += alphabet[random() % sizeof(alphabet)];
        }
        DWGBase_String text = Bytes(p);
        StripFormatCodes(text);
        ASSERT_EQ(Str(text), StripByRepeating(p)) << p;
    }
}

} // namespace
