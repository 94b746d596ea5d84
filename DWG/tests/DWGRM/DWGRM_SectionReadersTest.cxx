// The header-variables, classes, object-map and measurement readers over
// sections built in the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DWGBase_Exception.hxx"
#include "DWGRD_FileStructure.hxx"
#include "DWGRD_SectionNames.hxx"
#include "DWGRM_ClassesSectionReader.hxx"
#include "DWGRM_HeaderSectionReader.hxx"
#include "DWGRM_ObjectMapReader.hxx"
#include "DWGRM_Parser.hxx"
#include "DWGRM_Version.hxx"
#include "DWGTest_BitWriter.hxx"
#include "DWGTest_Drawing.hxx"
#include "DWGTest_Sections.hxx"

using namespace morva::internal;
using dwgtest::DWGTest_BitWriter;
using dwgtest::DWGTest_Sections;

namespace {

namespace V = DWGRM_Version;

std::vector<uint8_t> SizedSection(const std::vector<uint8_t>& data, std::size_t sizeWidth, uint64_t storedSize)
{
    return dwgtest::DWGTest_SizedSection(data, sizeWidth, storedSize);
}

std::vector<uint8_t> SizedSection(const std::vector<uint8_t>& data, std::size_t sizeWidth)
{
    return SizedSection(data, sizeWidth, data.size());
}

void WriteClass(DWGTest_BitWriter& data, DWGTest_BitWriter& strings, uint16_t number, const std::string& name,
                uint16_t itemClassId)
{
    dwgtest::DWGTest_WriteClassRecord(data, strings, {number, name, "DXF_" + name, itemClassId});
}

std::string Message(const std::function<void()>& f)
{
    try {
        f();
    } catch (const DWGBase_Exception& e) {
        return e.what();
    }
    return "no exception";
}

} // namespace

TEST(HeaderSection, DataOffsetAndSizeWidthByVersionAndMaintenance)
{
    struct Case
    {
        int32_t version;
        int32_t maintenance;
        std::size_t offset;
    };
    const Case cases[] = {
        {V::kR2000, 15, 20}, {V::kR2007, 50, 20}, {V::kR2010, 0, 20},  {V::kR2010, 3, 20},
        {V::kR2010, 4, 24},  {V::kR2010, -1, 24}, {V::kR2013, 3, 20},  {V::kR2013, 8, 24},
        {V::kR2013, -1, 24}, {V::kR2018, 0, 24},  {V::kR2018, 4, 24},
    };
    const std::vector<uint8_t> data = {1, 2, 3, 4, 5};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " maintenance " << c.maintenance);
        EXPECT_EQ(DWGRM_HeaderSectionReader::DataOffset(c.version, c.maintenance), c.offset);
        const std::vector<uint8_t> bytes = SizedSection(data, c.offset - 16);
        const DWGRD_ByteSpan span{bytes.data(), bytes.data() + bytes.size()};
        DWGRM_BitViewReader view = DWGRM_HeaderSectionReader::DataView(span, c.version, c.maintenance);
        EXPECT_EQ(view.Data(), bytes.data() + c.offset);
        EXPECT_EQ(view.BitsRemaining(), data.size() * 8);
        EXPECT_EQ(view.ReadRawChar(), 1);
    }
}

TEST(HeaderSection, StoredSizePastTheSectionIsCut)
{
    for (std::size_t width : {4u, 8u}) {
        const std::vector<uint8_t> bytes = SizedSection({9, 9, 9}, width, ~0ull);
        const DWGRD_ByteSpan span{bytes.data(), bytes.data() + bytes.size()};
        const int32_t version = width == 4 ? V::kR2000 : V::kR2018;
        const DWGRM_BitViewReader view = DWGRM_HeaderSectionReader::DataView(span, version, 0);
        EXPECT_EQ(view.BitsRemaining(), (bytes.size() - 16 - width) * 8);
        const DWGRM_BitViewReader classes = DWGRM_ClassesSectionReader::DataView(span, version, 0);
        EXPECT_EQ(classes.BitsRemaining(), (bytes.size() - 16 - width) * 8);
    }
}

TEST(HeaderSection, SectionShorterThanItsDataOffsetIsRejected)
{
    auto header = DWGTest_Sections::Make(DWGRD_SectionNames::kHeader, std::vector<uint8_t>(19, 0), V::kR2000);
    EXPECT_EQ(Message([&] { DWGRM_HeaderSectionReader::Read(*header, V::kR2000, 15); }),
              "header-variables section of 19 bytes is shorter than its data offset 20");
    auto classes = DWGTest_Sections::Make(DWGRD_SectionNames::kClasses, std::vector<uint8_t>(23, 0), V::kR2018);
    EXPECT_EQ(Message([&] { DWGRM_ClassesSectionReader::Read(*classes, V::kR2018, 0); }),
              "classes section of 23 bytes is shorter than its data offset 24");
}

// A header whose data ends early reads as far as it goes, within its bytes,
// in every version: what is missing reads as zero.
TEST(HeaderSection, TruncatedDataReadsWithinTheSection)
{
    for (int32_t version : {V::kR2000, V::kR2007, V::kR2010, V::kR2013, V::kR2018}) {
        for (std::size_t size : {0u, 1u, 7u, 64u}) {
            SCOPED_TRACE(testing::Message() << version << ", " << size << " bytes");
            const std::size_t width = DWGRM_HeaderSectionReader::DataOffset(version, 0) - 16;
            std::vector<uint8_t> data(size, 0x55);
            std::vector<uint8_t> bytes(16, 0);
            for (std::size_t i = 0; i < width; ++i) {
                bytes.push_back(i == 0 ? static_cast<uint8_t>(size) : 0);
            }
            bytes.insert(bytes.end(), data.begin(), data.end());
            auto section = DWGTest_Sections::Make(DWGRD_SectionNames::kHeader, bytes, version);
            const DWGRM_HeaderVariables vars = DWGRM_HeaderSectionReader::Read(*section, version, 0);
            if (size == 0) {
                EXPECT_EQ(vars.modelSpaceBlockRecord, 0u);
                EXPECT_EQ(vars.insertionUnits, 0u);
            }
        }
    }
}

TEST(ClassesSection, R2000RecordsEndAtTheStoredSize)
{
    DWGTest_BitWriter w(V::kR2000);
    WriteClass(w, w, 500, "AcDbDictionaryWithDefault", 0x1F3);
    WriteClass(w, w, 501, "AcDbWipeout", 0x1F2);
    WriteClass(w, w, 502, "AcDbOdd", 0x1F4);
    const std::size_t storedSize = w.Bytes().size();
    // A fourth record lies in the section's range but after the stored size.
    WriteClass(w, w, 503, "AcDbBeyond", 0x1F3);
    auto section = DWGTest_Sections::Make(DWGRD_SectionNames::kClasses, SizedSection(w.Bytes(), 4, storedSize),
                                          V::kR2000);
    const auto classes = DWGRM_ClassesSectionReader::Read(*section, V::kR2000, 15);
    ASSERT_EQ(classes.size(), 3u);
    EXPECT_EQ(classes[0].classNumber, 500);
    EXPECT_EQ(std::string(classes[0].className.c_str()), "AcDbDictionaryWithDefault");
    EXPECT_EQ(std::string(classes[0].dxfName.c_str()), "DXF_AcDbDictionaryWithDefault");
    EXPECT_EQ(std::string(classes[0].applicationName.c_str()), "ObjectDBX Classes");
    EXPECT_EQ(classes[0].itemClassId, DWGRM_ClassRecord::kObjectClass);
    EXPECT_EQ(classes[1].itemClassId, DWGRM_ClassRecord::kEntityClass);
    EXPECT_EQ(classes[2].itemClassId, 0u); // 0x1F4 is neither
}

TEST(ClassesSection, LaterVersionsReadTextsFromTheStringStream)
{
    for (int32_t version : {V::kR2007, V::kR2010, V::kR2013, V::kR2018}) {
        SCOPED_TRACE(version);
        DWGTest_BitWriter data(version);
        DWGTest_BitWriter strings(version);
        data.WriteBitLong(501); // maximum class number
        data.WriteBit(false);
        WriteClass(data, strings, 500, "AcDbLayout", 0x1F3);
        WriteClass(data, strings, 501, "AcDbMLeader", 0x1F2);
        const DWGTest_BitWriter bits = dwgtest::DWGTest_SectionStreams(version, data, strings);
        const std::size_t width = DWGRM_HeaderSectionReader::DataOffset(version, 0) - 16;
        auto section = DWGTest_Sections::Make(DWGRD_SectionNames::kClasses, SizedSection(bits.Bytes(), width),
                                              version);
        const auto classes = DWGRM_ClassesSectionReader::Read(*section, version, 0);
        ASSERT_EQ(classes.size(), 2u);
        EXPECT_EQ(std::string(classes[0].className.c_str()), "AcDbLayout");
        EXPECT_EQ(std::string(classes[1].className.c_str()), "AcDbMLeader");
        EXPECT_EQ(classes[1].classNumber, 501);
        EXPECT_EQ(classes[1].itemClassId, DWGRM_ClassRecord::kEntityClass);
    }
}

TEST(ClassesSection, RecordCutOffByTheEndIsDropped)
{
    DWGTest_BitWriter w(V::kR2000);
    WriteClass(w, w, 500, "AcDbLayout", 0x1F3);
    const std::size_t whole = w.Bytes().size();
    WriteClass(w, w, 501, "AcDbSortentsTable", 0x1F3);
    std::vector<uint8_t> data = w.Bytes();
    data.resize(whole + 6); // the second record ends inside its class name
    auto section = DWGTest_Sections::Make(DWGRD_SectionNames::kClasses, SizedSection(data, 4), V::kR2000);
    const auto classes = DWGRM_ClassesSectionReader::Read(*section, V::kR2000, 15);
    ASSERT_EQ(classes.size(), 1u);
    EXPECT_EQ(std::string(classes[0].className.c_str()), "AcDbLayout");
}

namespace {

void AppendBlock(std::vector<uint8_t>& map, const std::vector<std::pair<int64_t, int32_t>>& pairs, int32_t version,
                 int sizeAdjust = 0)
{
    dwgtest::DWGTest_AppendObjectMapBlock(map, pairs, version, sizeAdjust);
}

void AppendEnd(std::vector<uint8_t>& map)
{
    dwgtest::DWGTest_AppendObjectMapEnd(map);
}

DWGBase_Vector<uint32_t> ReadMap(const std::vector<uint8_t>& map, int32_t version)
{
    auto section = DWGTest_Sections::Make(DWGRD_SectionNames::kHandles, map, version);
    return DWGRM_ObjectMapReader::Read(*section, version);
}

using Offsets = DWGBase_Vector<uint32_t>;

} // namespace

TEST(ObjectMap, BlocksAndPairs)
{
    for (int32_t version : {V::kR2000, V::kR2007, V::kR2010, V::kR2018}) {
        SCOPED_TRACE(version);
        std::vector<uint8_t> map;
        AppendEnd(map);
        EXPECT_TRUE(ReadMap(map, version).empty());

        map.clear();
        AppendBlock(map, {{1, 100}}, version);
        AppendBlock(map, {{1, 100}}, version);
        AppendEnd(map);
        EXPECT_EQ(ReadMap(map, version), (Offsets{100, 100})); // offsets restart in each block

        map.clear();
        AppendBlock(map, {{1, 0x2000}, {1, -0x100}, {0, 0}, {1, 7}}, version); // (0, 0) ends the block
        AppendBlock(map, {{5, 300}}, version);
        AppendEnd(map);
        EXPECT_EQ(ReadMap(map, version), (Offsets{0x2000, 0x1F00, 300}));

        EXPECT_TRUE(ReadMap({0x00}, version).empty());
        EXPECT_TRUE(ReadMap({0x00, 0x09}, version).empty());
    }
}

TEST(ObjectMap, DamagedBlocksStayInTheSection)
{
    const int32_t version = V::kR2000;
    // A block size past the end of the section: the pairs that are there.
    std::vector<uint8_t> map;
    AppendBlock(map, {{1, 10}, {1, 20}}, version, 4000);
    EXPECT_EQ(ReadMap(map, version), (Offsets{10, 30}));

    // Block sizes below 2 end the map.
    for (uint8_t size : {0, 1}) {
        map = {0x00, size, 0x01, 0x0A, 0xAA, 0xBB};
        AppendBlock(map, {{1, 10}}, version);
        EXPECT_TRUE(ReadMap(map, version).empty());
    }

    // A pair cut off by the end of its block, and a block of one byte.
    map = {0x00, 0x04, 0x01, 0x8A, 0x00, 0x03, 0x01};
    EXPECT_TRUE(ReadMap(map, version).empty());

    // An offset that runs below zero names no object.
    map.clear();
    AppendBlock(map, {{1, -5}, {1, 105}}, version);
    EXPECT_EQ(ReadMap(map, version), (Offsets{100}));

    // A handle delta of ten all-ones bytes: no digit shifted out of 64 bits.
    map = {0x00, 0x0E};
    map.insert(map.end(), 9, 0xFF);
    map.insert(map.end(), {0x7F, 0x10, 0x00});
    map.insert(map.end(), {0xAA, 0xBB});
    EXPECT_EQ(ReadMap(map, version), (Offsets{0x10}));
}

TEST(ObjectMap, HandleDeltaIsSignedFromR2010)
{
    // 0x40 is -0 as a signed modular char and 64 as an unsigned one: with an
    // offset delta of 0 it ends the block only in the signed form.
    const std::vector<uint8_t> map = {0x00, 0x06, 0x40, 0x00, 0x01, 0x05, 0xAA, 0xBB, 0x00, 0x02};
    EXPECT_EQ(ReadMap(map, V::kR2007), (Offsets{0, 5}));
    EXPECT_TRUE(ReadMap(map, V::kR2010).empty());
}

namespace {

uint16_t Measurement(const std::vector<uint8_t>& bytes)
{
    DWGRD_FileStructure structure;
    structure.sections.Insert(DWGTest_Sections::Make(DWGRD_SectionNames::kTemplate, bytes, V::kR2010));
    return DWGRM_Parser::ReadValueAfterShortArray(structure);
}

} // namespace

TEST(MeasurementSection, ValueAfterTheShortArray)
{
    EXPECT_EQ(Measurement({0x00, 0x00, 0x01, 0x00}), 1);
    EXPECT_EQ(Measurement({0x02, 0x00, 0xFF, 0xFF, 0xEE, 0xEE, 0x01, 0x00}), 1);
    EXPECT_EQ(Measurement({0x00, 0x80, 0x01, 0x00}), 1); // 0x8000 is negative: nothing skipped
    EXPECT_EQ(Measurement({0xFF, 0xFF, 0x34, 0x12}), 0x1234);
    EXPECT_EQ(Measurement({0x03, 0x00, 0x01, 0x00, 0x01, 0x00}), 0); // too short for the value
    EXPECT_EQ(Measurement({0x01}), 0);
    EXPECT_EQ(Measurement({}), 0);

    DWGRD_FileStructure none;
    EXPECT_EQ(DWGRM_Parser::ReadValueAfterShortArray(none), 0);

    DWGRD_FileStructure pageless;
    auto section = std::make_shared<DWGRD_Section>();
    section->name = DWGRD_SectionNames::kTemplate;
    section->data.lazy = std::make_shared<DWGRD_SectionData::LazyData>();
    pageless.sections.Insert(section);
    EXPECT_EQ(DWGRM_Parser::ReadValueAfterShortArray(pageless), 0);
}
