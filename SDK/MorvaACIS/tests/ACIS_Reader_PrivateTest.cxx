// The ACIS reader stand-in on small SAT and SAB bodies: what it accepts, what
// it counts, and that it refuses data that is not whole.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "ACISBase_Parser.hxx"
#include "ACISTestBodies.hxx"
#include "ACIS_Reader_Private.hxx"

using namespace morva;
using acistest::SabWriter;

namespace {

// A square plate: one face on a plane, bounded by four edges.
const char kPlateSAT[] =
    "700 0 1 0 \n"
    "16 Autodesk AutoCAD 19 ASM 221.0.0.1200 NT 24 Wed Sep 24 12:29:03 2025\n"
    "25.4 9.9999999999999995e-07 1e-10\n"
    "body $-1 -1 $-1 $1 $-1 $-1 #\n"
    "lump $-1 -1 $-1 $-1 $2 $0 #\n"
    "shell $-1 -1 $-1 $-1 $-1 $3 $-1 $1 #\n"
    "face $4 -1 $-1 $-1 $5 $2 $-1 $6 forward single #\n"
    "string_attrib-name_attrib-gen-attrib $-1 -1 $-1 $-1 $3 @6 a name #\n"
    "loop $-1 -1 $-1 $-1 $7 $3 #\n"
    "plane-surface $-1 -1 $-1 0 0 0 0 0 1 1 0 0 forward_v I I I I #\n"
    "coedge $-1 -1 $-1 $8 $9 $-1 $11 forward $5 $-1 #\n"
    "coedge $-1 -1 $-1 $7 $7 $-1 $11 forward $5 $-1 #\n"
    "coedge $-1 -1 $-1 $7 $7 $-1 $11 forward $5 $-1 #\n"
    "coedge $-1 -1 $-1 $7 $7 $-1 $11 forward $5 $-1 #\n"
    "edge $-1 -1 $-1 $12 0 $12 1 $7 $13 forward @7 unknown #\n"
    "vertex $-1 -1 $-1 $11 $14 #\n"
    "straight-curve $-1 -1 $-1 0 0 0 1 0 0 I I #\n"
    "point $-1 -1 $-1 0 0 0 #\n"
    "End-of-ACIS-data\n";

// Data whose header counts its records may end after the last of them.
const char kCountedSAT[] = "400 3 1 0 \n"
                           "16 Autodesk AutoCAD 20 ASM 230.7.0.65535 NT 24 Tue Dec  2 10:27:20 2025 \n"
                           "25.39999999999999858 9.999999999999999547e-07 1.000000000000000036e-10 \n"
                           "body $-1 $1 $-1 $-1 #\r\n"
                           "lump $-1 $-1 $2 $0 #\r\n"
                           "shell $-1 $-1 $-1 $-1 $-1 $1 #\r\n";

std::vector<uint8_t> Bytes(const std::string& s)
{
    return std::vector<uint8_t>(s.begin(), s.end());
}

// A body with one lump, one shell, one face on a plane and a vertex at a point.
std::vector<uint8_t> SmallSab(const char* signature, const std::string& terminator)
{
    SabWriter w(signature);
    w.Type("body").Ptr(-1).Int(-1).Ptr(-1).Ptr(1).Ptr(-1).Ptr(-1).End();
    w.Type("lump").Ptr(-1).Int(-1).Ptr(-1).Ptr(-1).Ptr(2).Ptr(0).End();
    w.Type("shell").Ptr(-1).Int(-1).Ptr(-1).Ptr(-1).Ptr(-1).Ptr(3).Ptr(-1).Ptr(1).End();
    w.Type("face").Ptr(-1).Int(-1).Ptr(-1).Ptr(-1).Ptr(-1).Ptr(2).Ptr(-1).Ptr(4).Tag(0x0B).Tag(0x0B).End();
    w.Type("plane-surface").Ptr(-1).Int(-1).Ptr(-1).Position(0, 0, 0).Tag(0x14);
    for (int i = 0; i < 3 * 8; ++i) {
        w.out.push_back(0);
    }
    w.Tag(0x0B).End();
    w.Type("vertex").Ptr(-1).Int(-1).Ptr(-1).Ptr(-1).Ptr(6).End();
    w.Type("point").Ptr(-1).Int(-1).Ptr(-1).Position(1, 2, 3).End();
    w.Type(terminator);
    return w.out;
}

Base_Handle<ACISBase_ParsedData> ReadBytes(const std::vector<uint8_t>& bytes, std::string* error = nullptr)
{
    std::istringstream stream(std::string(bytes.begin(), bytes.end()));
    ACIS_Reader_Private reader;
    const bool read = reader.ReadFile(stream);
    EXPECT_EQ(read, !reader.ParsedData().IsNull());
    if (error) {
        *error = reader.ErrorMessage();
    }
    return reader.ParsedData();
}

} // namespace

TEST(ACIS_Reader_PrivateTest, ReadsSatTextAndCountsItsEntities)
{
    std::string error;
    const auto data = ReadBytes(Bytes(kPlateSAT), &error);
    ASSERT_FALSE(data.IsNull()) << error;
    EXPECT_EQ(data->format, ACISBase_ParsedData::Format::SAT);
    EXPECT_EQ(data->version, 700);
    EXPECT_EQ(data->storedEntityCount, 1);
    EXPECT_EQ(data->productId, "Autodesk AutoCAD");
    EXPECT_EQ(data->acisVersion, "ASM 221.0.0.1200 NT");
    EXPECT_EQ(data->date, "Wed Sep 24 12:29:03 2025");
    EXPECT_DOUBLE_EQ(data->unitsInMillimetres, 25.4);
    EXPECT_EQ(data->terminator, "End-of-ACIS-data");
    EXPECT_EQ(data->ByteCount(), std::strlen(kPlateSAT));
    EXPECT_EQ(data->records.size(), 15u);
    EXPECT_EQ(data->Count("body"), 1u);
    EXPECT_EQ(data->Count("face"), 1u);
    EXPECT_EQ(data->Count("coedge"), 4u);
    EXPECT_EQ(data->Count("edge"), 1u);
    EXPECT_EQ(data->Count("vertex"), 1u);
    EXPECT_EQ(data->CountKind("surface"), 1u);
    EXPECT_EQ(data->CountKind("curve"), 1u);
    EXPECT_EQ(data->CountKind("attrib"), 1u);
    EXPECT_EQ(data->CountsByType().at("string_attrib-name_attrib-gen-attrib"), 1u);
    // Each record's span starts with its type and ends with its "#".
    const auto& face = data->records[3];
    const std::string text(data->bytes.begin() + face.offset, data->bytes.begin() + face.offset + face.size);
    EXPECT_EQ(text.substr(0, 5), "face ");
    EXPECT_EQ(text.back(), '#');
}

TEST(ACIS_Reader_PrivateTest, SatCountedStringsMayHoldBlanksAndHashes)
{
    const std::string sat = "700 0 1 0\n4 prod 3 ver 4 date\n1 1e-06 1e-10\n"
                            "body $-1 -1 $-1 $-1 $-1 $-1 #\n"
                            "name_attrib-gen-attrib $-1 -1 $-1 $-1 $0 @7 a # b c #\n"
                            "End-of-ASM-data\n";
    const auto data = ReadBytes(Bytes(sat));
    ASSERT_FALSE(data.IsNull());
    EXPECT_EQ(data->records.size(), 2u);
    EXPECT_EQ(data->terminator, "End-of-ASM-data");
}

TEST(ACIS_Reader_PrivateTest, SatSequenceNumbersAndHistoryAreNotEntities)
{
    const std::string sat = "700 0 1 1\n4 prod 3 ver 4 date\n1 1e-06 1e-10\n"
                            "-0 body $-1 -1 $-1 $-1 $-1 $-1 #\n"
                            "-1 point $-1 -1 $-1 0 0 0 #\n"
                            "Begin-of-ACIS-History-Data\n"
                            "history_stream $-1 1 #\n"
                            "delta_state $-1 $-1 #\n"
                            "End-of-ACIS-History-Section\n"
                            "End-of-ACIS-data\n";
    const auto data = ReadBytes(Bytes(sat));
    ASSERT_FALSE(data.IsNull());
    EXPECT_EQ(data->records.size(), 4u);
    EXPECT_EQ(data->Count("body"), 1u);
    EXPECT_EQ(data->Count("point"), 1u);
    EXPECT_EQ(data->Count("delta_state"), 0u);
    EXPECT_EQ(data->CountsByType().size(), 2u);
}

TEST(ACIS_Reader_PrivateTest, SatMayEndAfterTheRecordsItsHeaderCounts)
{
    std::string error;
    const auto data = ReadBytes(Bytes(kCountedSAT), &error);
    ASSERT_FALSE(data.IsNull()) << error;
    EXPECT_EQ(data->version, 400);
    EXPECT_EQ(data->records.size(), 3u);
    EXPECT_TRUE(data->terminator.empty());
    // A record more or less than the header counts is not whole.
    EXPECT_TRUE(ReadBytes(Bytes(std::string(kCountedSAT) + "point $-1 0 0 0 #\n"), &error).IsNull());
    EXPECT_NE(error.find("announces 3"), std::string::npos) << error;
    std::string two(kCountedSAT);
    two.replace(0, 5, "400 2");
    EXPECT_TRUE(ReadBytes(Bytes(two)).IsNull());
}

TEST(ACIS_Reader_PrivateTest, OldSatHasNoProductLine)
{
    const auto data = ReadBytes(Bytes("106 3 1 0\nbody $-1 $1 $-1 $-1 #\nlump $-1 $-1 $-1 $0 #\n"
                                      "shell $-1 $-1 $-1 $-1 $1 #\nEnd-of-ACIS-data\n"));
    ASSERT_FALSE(data.IsNull());
    EXPECT_EQ(data->version, 106);
    EXPECT_TRUE(data->productId.empty());
    EXPECT_EQ(data->records.size(), 3u);
}

TEST(ACIS_Reader_PrivateTest, ReadsSabOfBothHeadersAndBothTerminators)
{
    for (const char* signature : {"ACIS BinaryFile", "ASM BinaryFile4"}) {
        for (const char* terminator : {"End-of-ACIS-data", "End-of-ASM-data"}) {
            SCOPED_TRACE(std::string(signature) + " / " + terminator);
            const std::vector<uint8_t> bytes = SmallSab(signature, terminator);
            const auto data = ReadBytes(bytes);
            ASSERT_FALSE(data.IsNull());
            EXPECT_EQ(data->format, ACISBase_ParsedData::Format::SAB);
            EXPECT_EQ(data->version, 21800);
            EXPECT_EQ(data->productId, "Autodesk AutoCAD");
            EXPECT_EQ(data->terminator, terminator);
            EXPECT_EQ(data->ByteCount(), bytes.size());
            EXPECT_EQ(data->records.size(), 7u);
            EXPECT_EQ(data->Count("body"), 1u);
            EXPECT_EQ(data->Count("lump"), 1u);
            EXPECT_EQ(data->Count("shell"), 1u);
            EXPECT_EQ(data->Count("face"), 1u);
            EXPECT_EQ(data->Count("plane-surface"), 1u);
            EXPECT_EQ(data->CountKind("surface"), 1u);
            EXPECT_EQ(data->Count("vertex"), 1u);
        }
    }
}

TEST(ACIS_Reader_PrivateTest, RefusesEveryTruncationOfWholeData)
{
    const std::vector<std::vector<uint8_t>> whole = {Bytes(kPlateSAT), Bytes(kCountedSAT),
                                                     SmallSab("ACIS BinaryFile", "End-of-ACIS-data"),
                                                     SmallSab("ASM BinaryFile4", "End-of-ASM-data")};
    for (const auto& bytes : whole) {
        ASSERT_FALSE(ReadBytes(bytes).IsNull());
        // The SAT texts end with a line break after their last token.
        std::size_t end = bytes.size();
        while (end > 0 && (bytes[end - 1] == '\n' || bytes[end - 1] == '\r')) {
            --end;
        }
        for (std::size_t n = 0; n < end; ++n) {
            std::string error;
            const auto data = ReadBytes(std::vector<uint8_t>(bytes.begin(), bytes.begin() + n), &error);
            EXPECT_TRUE(data.IsNull()) << "accepted the first " << n << " of " << bytes.size() << " bytes";
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(ACIS_Reader_PrivateTest, RefusesWhatIsNotACIS)
{
    std::vector<uint8_t> badTag = SmallSab("ACIS BinaryFile", "End-of-ACIS-data");
    // The body record's first pointer tag becomes the unknown tag 0x16.
    const std::size_t headerEnd = badTag.size() - 0;
    (void)headerEnd;
    std::vector<uint8_t> sab = SmallSab("ACIS BinaryFile", "End-of-ACIS-data");
    const std::size_t body = std::string(sab.begin(), sab.end()).find("body");
    ASSERT_NE(body, std::string::npos);
    badTag[body + 4] = 0x16;

    std::vector<uint8_t> noType = SmallSab("ASM BinaryFile4", "End-of-ASM-data");
    noType[body - 2] = 0x04; // the body record starts with an integer

    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"empty", {}, "0 bytes"},
        {"PNG", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'}, "89 50 4E 47"},
        {"SAT pointer past the records",
         Bytes("700 0 1 0\n4 prod 3 ver 4 date\n1 1e-06 1e-10\nbody $-1 -1 $-1 $7 $-1 $-1 #\nEnd-of-ACIS-data\n"),
         "$7"},
        {"SAT record without a type",
         Bytes("700 0 1 0\n4 prod 3 ver 4 date\n1 1e-06 1e-10\n$-1 -1 $-1 #\nEnd-of-ACIS-data\n"), "entity type"},
        {"SAT product line cut short", Bytes("700 0 1 0\n40 prod\n"), "product"},
        {"SAT text of another kind", Bytes("hello world, this is not ACIS\n"), "neither"},
        {"SAB unknown tag", badTag, "0x16"},
        {"SAB record without a type", noType, "entity type"},
        {"SAB signature alone", Bytes("ASM BinaryFile4"), "cut off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_TRUE(ReadBytes(c.bytes, &error).IsNull());
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(ACIS_Reader_PrivateTest, AFailedReadDropsThePreviousData)
{
    ACIS_Reader_Private reader;
    std::istringstream good(kPlateSAT);
    ASSERT_TRUE(reader.ReadFile(good));
    const Base_Handle<ACISBase_ParsedData> kept = reader.ParsedData();
    std::istringstream bad("not acis");
    EXPECT_FALSE(reader.ReadFile(bad));
    EXPECT_TRUE(reader.ParsedData().IsNull());
    // What a caller kept stays whole.
    ASSERT_FALSE(kept.IsNull());
    EXPECT_EQ(kept->Count("face"), 1u);
}

TEST(ACISBase_ParserTest, TellsBinaryFromTextAndLeavesTheStreamWhereItWas)
{
    struct Case
    {
        std::string bytes;
        bool binary;
        bool text;
    };
    const std::vector<Case> cases = {
        {"ACIS BinaryFile(U\0\0", true, false},
        {"ASM BinaryFile4\x1CW\0\0", true, false},
        {"ASM BinaryFile8", false, false},
        {"ACIS BinaryFil", false, false},
        {"700 0 1 0\n16 Autodesk", false, true},
        {"21800 0 2 12\r\n", false, true},
        {"700 0\n1 0", false, false},
        {"\x89PNG\r\n\x1A\n", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        std::istringstream stream(c.bytes);
        EXPECT_EQ(ACISBase_Parser::IsBinaryACIS(stream), c.binary);
        EXPECT_EQ(stream.tellg(), std::streampos(0));
        EXPECT_EQ(ACISBase_Parser::IsTextACIS(stream), c.text);
        EXPECT_EQ(stream.tellg(), std::streampos(0));
    }
}
