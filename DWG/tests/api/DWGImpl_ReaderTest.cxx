#include <gtest/gtest.h>

#include <BaseError_UnsupportedVersion.hxx>
#include <Base_AnalyticsCollector.hxx>

#include "ByteView.hxx"
#include "DWGImpl_Reader.hxx"
#include "DWGRM_Parser.hxx"
#include "DWG_Reader.hxx"
#include "LogCapture.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

std::string Utf8(const Base_UTF16String& s)
{
    return s.ToUTF8().Std();
}

} // namespace

TEST(DWGRM_ParserTest, VersionCodeIsTheAtoiOfBytesTwoToFive)
{
    struct Case
    {
        std::string bytes;
        int32_t code;
        std::string name;
    };
    const Case cases[] = {
        {"AC1015", 1015, "DWG 2000"}, {"AC1018", 1018, "DWG 2004"}, {"AC1032", 1032, "DWG 2018"},
        {"AC10x5", 10, "10"},         {"ACABCD", 0, "0"},           {"AC 12x", 12, "12"},
        {"AC-123", -123, "123"},      {"AC+7", 7, "7"},             {"AC", 0, "0"},
        {"AC1009", 1009, "DWG R11/12"}, {"AC1019", 1019, "1019"},
    };
    for (const auto& c : cases) {
        const auto view = dwgtest::OwnedView(c.bytes);
        EXPECT_EQ(DWGRM_Parser::ReadVersionCode(view), c.code) << c.bytes;
        EXPECT_EQ(DWGRM_Parser::VersionName(c.code), c.name) << c.bytes;
    }
}

TEST(DWGRM_ParserTest, SupportedRangesAreTheRunsAroundR2004)
{
    const auto ranges = DWGRM_Parser::SupportedVersionRanges(DWGRM_Parser::SupportedVersionCodes());
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(Utf8(ranges[0].first), "DWG 2000");
    EXPECT_EQ(Utf8(ranges[0].second), "DWG 2000");
    EXPECT_EQ(Utf8(ranges[1].first), "DWG 2007");
    EXPECT_EQ(Utf8(ranges[1].second), "DWG 2018");
}

TEST(DWGRM_ParserTest, RefusedVersionCarriesItsNameAndTheRanges)
{
    const std::pair<std::string, std::string> refused[] = {
        {"AC1018", "DWG 2004"}, {"AC1014", "DWG R14"}, {"AC1012", "DWG R13"},
        {"AC1009", "DWG R11/12"}, {"AC10x5", "10"}, {"ACxxxx", "0"}};
    for (const auto& [bytes, name] : refused) {
        Base_ProgressStatus status;
        const auto view = dwgtest::OwnedView(bytes + std::string(64, '\0'));
        try {
            DWGRM_Parser::ParseView(status, view);
            ADD_FAILURE() << bytes << " was not refused";
        } catch (const BaseError_UnsupportedVersion& e) {
            EXPECT_EQ(Utf8(e.Version()), name);
            ASSERT_EQ(e.SupportedRanges().size(), 2u);
            EXPECT_EQ(Utf8(e.SupportedRanges()[1].second), "DWG 2018");
        }
    }
}

TEST(DWGRM_ParserTest, MaintenanceValueIsByteElevenWithoutReadingPastTheFile)
{
    std::vector<uint8_t> bytes = {'A', 'C', '1', '0', '1', '5', 0, 0, 0, 0, 0};
    EXPECT_EQ(DWGRM_Parser::ReadMaintenanceValue(dwgtest::OwnedView(bytes)), -1); // 11 bytes
    bytes.push_back(0xE2);
    EXPECT_EQ(DWGRM_Parser::ReadMaintenanceValue(dwgtest::OwnedView(bytes)), 0xE2); // 12 bytes
    for (std::size_t n = 0; n < 6; ++n) {
        std::vector<uint8_t> shortFile(bytes.begin(), bytes.begin() + n);
        const auto view = dwgtest::OwnedView(shortFile);
        EXPECT_EQ(DWGRM_Parser::ReadMaintenanceValue(view), -1);
        EXPECT_EQ(DWGRM_Parser::ReadVersionCode(view), n >= 3 ? (n == 3 ? 1 : n == 4 ? 10 : 101) : 0) << n;
    }
}

TEST(DWGRM_ParserTest, CodePageIsTheShortAtByte0x13WithoutReadingPastTheFile)
{
    std::vector<uint8_t> bytes = {'A', 'C', '1', '0', '1', '5', 0, 0, 0, 0, 0, 0x0F, 1, 0, 0, 0, 0, 0, 0x1F, 0x1E};
    EXPECT_EQ(DWGRM_Parser::ReadCodePage(dwgtest::OwnedView(bytes)), 0); // 20 bytes: one of the two is missing
    bytes.push_back(0x01);
    EXPECT_EQ(DWGRM_Parser::ReadCodePage(dwgtest::OwnedView(bytes)), 0x011E);
    EXPECT_EQ(DWGRM_Parser::ReadCodePage(dwgtest::OwnedView(std::vector<uint8_t>())), 0);
}

TEST(DWGImpl_ReaderTest, UnmappableFileFailsAndLogsOnceAtLevelFour)
{
    dwgtest::LogCapture log;
    DWG_Reader reader;
    const std::string path = "/nonexistent-folder/drawing.dwg";
    EXPECT_FALSE(reader.ReadFile(Base_UTF16String(path)));
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_EQ(log.records[0].level, 4);
    EXPECT_NE(log.records[0].message.find("Invalid file map ("), std::string::npos) << log.records[0].message;
    EXPECT_NE(log.records[0].message.find(path), std::string::npos) << log.records[0].message;
}

TEST(DWGImpl_ReaderTest, NothingIsLoggedWhenTheLoggerRefusesLevelFour)
{
    dwgtest::LogCapture log;
    Base_Logger::GlobalInstance().SetThreshold(5);
    DWG_Reader reader;
    EXPECT_FALSE(reader.ReadFile(Base_UTF16String("/nonexistent-folder/drawing.dwg")));
    EXPECT_TRUE(log.records.empty());
}

TEST(DWGImpl_ReaderTest, TransferWithoutAReadIsRefusedAndTouchesNothing)
{
    DWG_Reader reader;
    reader.Parameters().SetLengthUnit(9);
    EXPECT_FALSE(reader.ReadFile(Base_UTF16String("/nonexistent-folder/drawing.dwg")));
    ModelData_Model model;
    EXPECT_FALSE(reader.Transfer(model));
    EXPECT_FALSE(model.HasOriginalFileUnits());
    EXPECT_EQ(model.FinalizedImports(), 0);
    EXPECT_EQ(reader.Parameters().LengthUnit(), 9);
}

TEST(DWGImpl_ReaderTest, InsertionUnitsMapToLengthUnitCodes)
{
    const std::pair<uint32_t, int> table[] = {{0, 0}, {1, 3}, {2, 4},  {3, 10}, {4, 0},  {5, 1},  {6, 2}, {7, 8},
                                              {8, 0}, {9, 9}, {10, 5}, {11, 0}, {13, 0}, {14, 7}, {15, 0}, {99, 0}};
    for (const auto& [units, code] : table) {
        EXPECT_EQ(DWGImpl_Reader::LengthUnitOf(units), code) << units;
    }
}

TEST(DWGImpl_ReaderTest, ProgressWeightFollowsDelayedConversion)
{
    DWG_Reader reader;
    auto* impl = static_cast<DWGImpl_Reader*>(reader.Private());
    EXPECT_FLOAT_EQ(impl->ProgressWeight(), 10.0f);
    reader.Parameters().SetDelayedConversion(true);
    EXPECT_FLOAT_EQ(impl->ProgressWeight(), 95.0f);
    EXPECT_EQ(impl->CodeList(), (std::vector<uint32_t>{1, 112}));
}

TEST(DWGImpl_ReaderTest, ParameterCopiesShareOneObject)
{
    DWG_ReaderParameters a;
    DWG_ReaderParameters b = a;
    b.SetReadDrawing(true);
    b.SetLengthScale(25.4);
    EXPECT_TRUE(a.ReadDrawing());
    EXPECT_DOUBLE_EQ(a.LengthScale(), 25.4);
    DWG_ReaderParameters c;
    c = a;
    EXPECT_EQ(c.Impl(), a.Impl());
    EXPECT_NE(DWG_ReaderParameters().Impl(), a.Impl());
}

TEST(DWGImpl_ReaderTest, ReadRecordsFormatAndParametersOnly)
{
    Base_AnalyticsCollector::GlobalInstance().Clear();
    dwgtest::LogCapture log;
    DWG_Reader reader;
    reader.ReadFile(Base_UTF16String("/nonexistent-folder/drawing.dwg"));
    const auto entries = Base_AnalyticsCollector::GlobalInstance().Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].key, "format");
    EXPECT_EQ(entries[0].value, "dwg");
    for (const auto& e : entries) {
        EXPECT_EQ(e.context, entries[0].context);
        EXPECT_EQ(e.value.find("drawing.dwg"), std::string::npos);
    }
}
