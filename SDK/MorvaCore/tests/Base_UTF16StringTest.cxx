#include <gtest/gtest.h>

#include "Base_UTF16String.hxx"

using namespace morva;

TEST(Base_UTF16StringTest, RoundTripsEveryPlane)
{
    const std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z"; // A é € 😀 z
    const Base_UTF16String s(text);
    ASSERT_EQ(s.Length(), 6u);
    EXPECT_EQ(s.String()[1], u'\u00E9');
    EXPECT_EQ(s.String()[3], 0xD83D);
    EXPECT_EQ(s.ToUTF8().Std(), text);
}

TEST(Base_UTF16StringTest, BrokenInputBecomesReplacementCharacters)
{
    const char16_t lone[] = {0xD800, u'a', 0xDC00};
    EXPECT_EQ(Base_UTF16String(lone, 3).ToUTF8().Std(), "\xEF\xBF\xBD" "a" "\xEF\xBF\xBD");
    const Base_UTF16String fromBad(std::string("x\xC3"));     // truncated sequence
    ASSERT_EQ(fromBad.Length(), 2u);
    EXPECT_EQ(fromBad.String()[1], 0xFFFD);
    const Base_UTF16String overlong(std::string("\xC0\xAF")); // overlong '/'
    EXPECT_EQ(overlong.String()[0], 0xFFFD);
}
