#include <gtest/gtest.h>

#include <Base_ReaderFileFormatRecognizer.hxx>

using namespace morva;

namespace {

class TwoExtensions : public Base_ReaderFileFormatRecognizer
{
public:
    bool NeedsContent() const override { return false; }
    ExtensionList Extensions() const override { return {Base_UTF16String(".ab"), Base_UTF16String(u".\u00e9x", 3)}; }
    ExtensionList WriteExtensions() const override { return {}; }
};

Base_UTF16String U(const char16_t* s)
{
    return Base_UTF16String(std::u16string(s));
}

} // namespace

TEST(Base_ReaderFileFormatRecognizerTest, ExtensionIsTheTailFromTheLastDotOfTheLastComponent)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a.ab", ".ab"},   {"a.b.ab", ".ab"},  {"dir.x/a", ""},  {"dir.x\\a", ""}, {"a.", "."},
        {".ab", ".ab"},    {"", ""},           {"a", ""},        {"d/.ab", ".ab"}, {"d\\e/f.AB", ".AB"},
    };
    for (const auto& [name, extension] : cases) {
        EXPECT_EQ(Base_ReaderFileFormatRecognizer::ExtensionOf(Base_UTF16String(name)).ToUTF8().Std(), extension)
            << name;
    }
}

TEST(Base_ReaderFileFormatRecognizerTest, OnlyAsciiLettersCompareWithoutCase)
{
    const TwoExtensions recognizer;
    EXPECT_TRUE(recognizer.Recognize(Base_UTF16String("x.AB")));
    EXPECT_TRUE(recognizer.Recognize(Base_UTF16String("x.aB")));
    EXPECT_TRUE(recognizer.Recognize(U(u"x.\u00e9X")));
    // U+00C9 is the capital of U+00E9, but only A to Z fold.
    EXPECT_FALSE(recognizer.Recognize(U(u"x.\u00c9x")));
    EXPECT_FALSE(recognizer.Recognize(Base_UTF16String("x.a")));
    EXPECT_FALSE(recognizer.Recognize(Base_UTF16String("x.abc")));
    EXPECT_FALSE(recognizer.Recognize(Base_UTF16String("x.ab/y")));
    // '@' and '`' sit next to 'A' and 'a'; they must not fold into letters.
    EXPECT_FALSE(recognizer.Recognize(Base_UTF16String("x.@b")));
    EXPECT_FALSE(recognizer.Recognize(Base_UTF16String("x.`b")));
}
