// Word wrapping: lines break between tokens at the estimated width (half the
// font size per character), never inside a word.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "DWGGGeom_TextWrap.hxx"
#include "TextConv_ModifierDescription.hxx"

using namespace morva::internal;
using textconvtest::Bytes;
using textconvtest::Str;

namespace {

// At the default font size of 2 a character is estimated as one unit wide, so a width in the table
// below reads as a number of characters.
std::string Wrap(double width, const std::string& line, double fontSize = 2.0)
{
    return Str(WrapTextToWidth(TextWrapParameters{fontSize, width}, Bytes(line)));
}

// At width 6 the blank still fits behind "hello"; at 5 it fits neither there nor before "world"
// and gets a line of its own. A NaN width breaks between tokens just as 0 does, and a line of
// nothing but blanks becomes empty even when it would fit.
TEST(TextConvTextWrap, WrapsAtTokens)
{
    const struct
    {
        double width;
        std::string line;
        std::string wrapped;
    } cases[] = {
        {11, "hello world", "hello world"},
        {6, "hello world", "hello \nworld"},
        {5, "hello world", "hello\n \nworld"},
        {0, "hello  world", "hello\n  \nworld"},
        {3, "abcdef", "abcdef"},
        {4, "  ab", "  ab"},
        {3, "  ab", "  \nab"},
        {100, "   ", ""},
        {100, " \t ", ""},
        {100, "", ""},
        {5, "ab\tcd ef", "ab\tcd\n ef"},
        {2, "\xC3\xA9\xC3\xA9 x", "\xC3\xA9\xC3\xA9\n x"}, // two code points, not four bytes
        {std::numeric_limits<double>::quiet_NaN(), "a b", "a\n \nb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Wrap(c.width, c.line), c.wrapped) << c.width << " " << testing::PrintToString(c.line);
    }
}

// A text with n line feeds gives n + 1 pieces, so "a\nb\n" ends in an empty piece and an empty
// text still gives one.
TEST(TextConvTextWrap, SplitsLinesKeepingTheLastPiece)
{
    const auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        for (const auto& line : SplitTextLines(Bytes(text))) {
            out.push_back(Str(line));
        }
        return out;
    };
    EXPECT_EQ(lines("a\nb\n"), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(lines(""), (std::vector<std::string>{""}));
    EXPECT_EQ(lines("\n\n"), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(lines("one"), (std::vector<std::string>{"one"}));
}

TEST(TextConvTextWrap, LeadingBlanksAndTokenPlacing)
{
    DWGBase_String prefix;
    EXPECT_EQ(Str(SplitLeadingBlanks(Bytes(" \tab c"), prefix)), "ab c");
    EXPECT_EQ(Str(prefix), " \t");
    // With nothing behind the blanks, both the rest and the prefix come back empty: the blanks are
    // dropped.
    DWGBase_String none;
    EXPECT_EQ(Str(SplitLeadingBlanks(Bytes("  \t"), none)), "");
    EXPECT_EQ(Str(none), "");

    // Font size 2 and width 4 leave room for four characters, so "ab" and "cd" just share a line.
    const TextWrapParameters parameters{2.0, 4.0};
    DWGBase_String current = Bytes("ab");
    DWGBase_String result;
    AppendWrappedToken(parameters, Bytes("cd"), current, result);
    EXPECT_EQ(Str(current), "abcd");
    EXPECT_EQ(Str(result), "");
    // "abcde" would be five wide, so the full line moves to result with a line feed and "e" starts
    // the next one.
    AppendWrappedToken(parameters, Bytes("e"), current, result);
    EXPECT_EQ(Str(current), "e");
    EXPECT_EQ(Str(result), "abcd\n");
    DWGBase_String empty;
    // An empty current line accepts a token of any width and flushes nothing, so an overlong word
    // gets no blank line in front of it.
    AppendWrappedToken(parameters, Bytes("toolong"), empty, result);
    EXPECT_EQ(Str(empty), "toolong");
    EXPECT_EQ(Str(result), "abcd\n");
}

} // namespace
