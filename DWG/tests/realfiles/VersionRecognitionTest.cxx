/*
 * Reads each file of the manifest with a fresh reader and sorts it by its listed version: one in
 * the refusal table must throw, and any other must load without an exception.
 */
#include <gtest/gtest.h>

#include <map>

#include <BaseError_UnsupportedVersion.hxx>

#include "DWG_Reader.hxx"
#include "LogCapture.hxx"
#include "TestData.hxx"

using namespace morva;

// Every file of the corpus: the refused versions raise the SDK's error with
// their name and the supported ranges; the others are accepted.
TEST(RealFiles, OnlyTheSupportedVersionsAreRead)
{
    DWGTEST_REQUIRE_DATA();
    const std::map<std::string, std::string> refusedNames = {
        {"AC1018", "DWG 2004"}, {"AC1014", "DWG R14"}, {"AC1012", "DWG R13"}, {"AC1009", "DWG R11/12"}};
    int refused = 0;
    for (const auto& file : dwgtest::Manifest()) {
        SCOPED_TRACE(file.path);
        DWG_Reader reader;
        const auto it = refusedNames.find(file.version);
        if (it == refusedNames.end()) {
            dwgtest::LogCapture log;
            EXPECT_NO_THROW(reader.ReadFile(Base_UTF16String(dwgtest::FullPath(file.path))));
            continue;
        }
        try {
            reader.ReadFile(Base_UTF16String(dwgtest::FullPath(file.path)));
            // Reached only when the read returned normally. The failure is recorded and the loop
            // goes on.
            ADD_FAILURE() << "not refused";
        } catch (const BaseError_UnsupportedVersion& e) {
            ++refused;
            EXPECT_EQ(e.Version().ToUTF8().Std(), it->second);
            // Asserted, since the lines below index both ranges. DWG 2004 falls in the gap between
            // them.
            ASSERT_EQ(e.SupportedRanges().size(), 2u);
            EXPECT_EQ(e.SupportedRanges()[0].first.ToUTF8().Std(), "DWG 2000");
            EXPECT_EQ(e.SupportedRanges()[0].second.ToUTF8().Std(), "DWG 2000");
            EXPECT_EQ(e.SupportedRanges()[1].first.ToUTF8().Std(), "DWG 2007");
            EXPECT_EQ(e.SupportedRanges()[1].second.ToUTF8().Std(), "DWG 2018");
        }
    }
    // Without this bound the test would pass on a corpus that holds no refused file.
    EXPECT_GE(refused, 8);
}
