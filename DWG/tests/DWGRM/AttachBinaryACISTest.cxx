// Attaching the records of the data-storage section to their objects, and
// the parse's data-storage step.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include <Base_ProgressStatus.hxx>

#include "DWGRD_FileStructure.hxx"
#include "DWGRD_SectionNames.hxx"
#include "DWGRM_AttachBinaryACIS.hxx"
#include "DWGRM_BuildModel.hxx"
#include "DWGRM_Parser.hxx"
#include "DWGSchema_3DSolid.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_PlaneSurface.hxx"
#include "DWGSchema_Region.hxx"
#include "DWGTest_DataStorage.hxx"
#include "LogCapture.hxx"

using namespace morva;
using namespace morva::internal;
using dwgtest::DWGTest_DataStorage;

namespace {

// Two bodies in SAT text: a body alone, and a body with a lump and a shell.
const char kBody[] = "700 0 1 0\n4 prod 3 ver 4 date\n1 1e-06 1e-10\nbody $-1 -1 $-1 $-1 $-1 $-1 #\nEnd-of-ACIS-data\n";
// The $n fields refer to records counted from 0: the body points to lump 1, the lump to shell 2
// and back to body 0, and the shell back to lump 1. $-1 refers to nothing. Adding or moving a
// record means renumbering these.
const char kBodyLumpShell[] = "700 0 1 0\n4 prod 3 ver 4 date\n1 1e-06 1e-10\n"
                              "body $-1 -1 $-1 $1 $-1 $-1 #\nlump $-1 -1 $-1 $-1 $2 $0 #\n"
                              "shell $-1 -1 $-1 $-1 $-1 $-1 $-1 $1 #\nEnd-of-ACIS-data\n";

// A SAB body of one record.
std::string SabBody()
{
    std::string b = "ACIS BinaryFile";
    // Writes the lowest byte first whatever the byte order of the machine running the test.
    auto u32 = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            b += static_cast<char>(v >> (8 * i));
        }
    };
    u32(700);
    u32(0);
    u32(1);
    u32(0);
    // A 0x07 byte and a one-byte length come before each string, so these must stay shorter than
    // 256 bytes.
    for (const char* s : {"prod", "ver", "date"}) {
        b += '\x07';
        b += static_cast<char>(std::strlen(s));
        b += s;
    }
    for (int i = 0; i < 3; ++i) {
        b += '\x06';
        b += std::string(8, '\0');
    }
    // The literal is split because the "b" of "body" is a hex digit and would be taken into the
    // \x04 escape. The closing marker below is split for the same reason.
    b += "\x0D\x04" "body";
    b += "\x0C";
    u32(0xFFFFFFFF);
    b += "\x11";
    b += "\x0E\x03" "End" "\x0E\x02" "of" "\x0E\x04" "ACIS" "\x0D\x04" "data";
    return b;
}

// The provider gets its own copy of the bytes, so the argument may be a temporary. Zero bytes
// survive because the range is copied by length.
DWGRD_DataStorageRecord Record(uint64_t handle, const std::string& bytes)
{
    return {handle, std::make_shared<DWGRD_OwnSourceProvider>(DWGBase_Bytes(bytes.begin(), bytes.end()))};
}

// A minimal set of objects keyed by handle, as the attaching step expects it. Add stores the
// handle both in the object and as the key so that the two agree. The returned reference stays
// usable because the map keeps a counted handle to the object; it must not be used after the
// Drawing is gone.
class Drawing
{
public:
    template <typename T>
    T& Add(uint64_t handle)
    {
        Base_Handle<T> object = Base_MakeHandled<T>();
        object->handle = handle;
        T& ref = *object;
        map.emplace(handle, Base_Handle<DWGSchema_BaseEntity>(object));
        return ref;
    }
    DWGRM_HandleMap map;
};

// The explicit length is needed because the data contains zero bytes, at the first of which the
// plain constructor would stop.
const std::string kPNG("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);

} // namespace

// Three object types and both formats go through one call. The solid 0x23 has no record and must
// stay without data, and success logs nothing.
TEST(AttachBinaryACISTest, EachRecordGoesToTheSolidRegionOrSurfaceOfItsHandle)
{
    Drawing d;
    auto& solid = d.Add<DWGSchema_3DSolid>(0x20);
    auto& region = d.Add<DWGSchema_Region>(0x21);
    auto& surface = d.Add<DWGSchema_PlaneSurface>(0x22);
    auto& untouched = d.Add<DWGSchema_3DSolid>(0x23);
    dwgtest::LogCapture log;
    DWGRM_AttachBinaryACIS({Record(0x20, SabBody()), Record(0x21, kBodyLumpShell), Record(0x22, kBody)}, d.map);
    ASSERT_FALSE(solid.acisData.IsNull());
    EXPECT_EQ(solid.acisData->format, ACISBase_ParsedData::Format::SAB);
    // SAT text in a data-storage record is ACIS data too.
    ASSERT_FALSE(region.acisData.IsNull());
    EXPECT_EQ(region.acisData->format, ACISBase_ParsedData::Format::SAT);
    EXPECT_EQ(region.acisData->Count("shell"), 1u);
    ASSERT_FALSE(surface.acisData.IsNull());
    EXPECT_TRUE(untouched.acisData.IsNull());
    EXPECT_TRUE(log.records.empty());
}

// Four ways to be passed over without a message: a layer, a block, a handle missing from the map,
// and a record for a solid whose provider is null. Only bytes that are there but cannot be read
// lead to a warning, as the next tests show.
TEST(AttachBinaryACISTest, RecordsOfOtherObjectsAndUnknownHandlesArePassedOver)
{
    Drawing d;
    auto& layer = d.Add<DWGSchema_Layer>(0x10);
    auto& block = d.Add<DWGSchema_BlockHeader>(0x11);
    auto& solid = d.Add<DWGSchema_3DSolid>(0x20);
    dwgtest::LogCapture log;
    DWGRM_AttachBinaryACIS(
        {Record(0x10, SabBody()), Record(0x11, kPNG), Record(0x99, SabBody()), {0x20, nullptr}}, d.map);
    EXPECT_TRUE(solid.acisData.IsNull());
    EXPECT_TRUE(layer.name.empty());
    EXPECT_TRUE(block.children.empty());
    EXPECT_TRUE(log.records.empty());
}

TEST(AttachBinaryACISTest, OfTwoRecordsForOneSolidTheLastWins)
{
    Drawing d;
    auto& solid = d.Add<DWGSchema_3DSolid>(0x20);
    {
        // The inner scope ends this capture before the second one starts, so the single message
        // counted below belongs to the second call.
        dwgtest::LogCapture log;
        DWGRM_AttachBinaryACIS({Record(0x20, kBody), Record(0x20, kBodyLumpShell)}, d.map);
        ASSERT_FALSE(solid.acisData.IsNull());
        // Just the second record contains a lump, so the count tells which of the two was kept.
        EXPECT_EQ(solid.acisData->Count("lump"), 1u);
        EXPECT_TRUE(log.records.empty());
    }
    // A last record that is not ACIS data leaves none, and says why.
    dwgtest::LogCapture log;
    DWGRM_AttachBinaryACIS({Record(0x20, kBody), Record(0x20, kPNG)}, d.map);
    // The good record read first is not a fallback: the unreadable last one clears the data.
    EXPECT_TRUE(solid.acisData.IsNull());
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_EQ(log.records[0].level, Base_Logger::Warning);
    // The message gives the handle in decimal, so 0x20 appears as 32.
    EXPECT_NE(log.records[0].message.find("DWG object 32"), std::string::npos) << log.records[0].message;
    EXPECT_NE(log.records[0].message.find("neither SAB nor SAT"), std::string::npos) << log.records[0].message;
}

TEST(AttachBinaryACISTest, TruncatedDataIsRefusedAndLoggedWithTheHandle)
{
    Drawing d;
    auto& solid = d.Add<DWGSchema_3DSolid>(0x2A1);
    const std::string whole = SabBody();
    dwgtest::LogCapture log;
    // Cutting five bytes removes the length and the text of the closing "data" and leaves its tag.
    // The body record itself is complete, so this shows that a missing end is enough for refusal.
    // Handle 0x2A1 is 673 in the message.
    DWGRM_AttachBinaryACIS({Record(0x2A1, whole.substr(0, whole.size() - 5))}, d.map);
    EXPECT_TRUE(solid.acisData.IsNull());
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_NE(log.records[0].message.find("DWG object 673"), std::string::npos) << log.records[0].message;
}

// The parsed data is the reader's own: the record's bytes may go.
TEST(AttachBinaryACISTest, TheDataOutlivesTheRecords)
{
    Drawing d;
    auto& solid = d.Add<DWGSchema_3DSolid>(0x20);
    {
        // The end is moved back by one to leave out the literal's terminating zero.
        auto bytes = std::make_shared<DWGBase_Bytes>(std::begin(kBodyLumpShell), std::end(kBodyLumpShell) - 1);
        DWGBase_Vector<DWGRD_DataStorageRecord> records;
        // This provider is a view of the bytes plus a shared owner. At the closing brace both the
        // vector and the local pointer go, so the comparison afterwards reads memory that belongs
        // to the parsed data.
        records.push_back({0x20, std::make_shared<DWGRD_IndirectSourceProvider>(
                                     DWGRD_ByteSpan{bytes->data(), bytes->data() + bytes->size()}, bytes)});
        DWGRM_AttachBinaryACIS(records, d.map);
    }
    ASSERT_FALSE(solid.acisData.IsNull());
    const auto& kept = solid.acisData->bytes;
    EXPECT_EQ(std::string(kept.begin(), kept.end()), kBodyLumpShell);
}

TEST(AttachBinaryACISTest, TheModelIsBuiltAfterTheRecordsAreAttached)
{
    Drawing d;
    auto& solid = d.Add<DWGSchema_3DSolid>(0x20);
    auto& model = d.Add<DWGSchema_BlockHeader>(0x1F);
    DWGRM_HeaderVariables header;
    header.modelSpaceBlockRecord = 0x1F;
    DWGBase_Vector<DWGRD_DataStorageRecord> records;
    records.push_back(Record(0x20, kBody));
    // The records are handed to the build and not attached by the test, so the data found on the
    // solid below was attached during the build. The model space is looked up through the header's
    // handle and must be the very object in the map.
    const auto built = DWGRM_BuildModel(header, d.map, records, 0);
    EXPECT_EQ(built->modelSpace, &model);
    EXPECT_EQ(built->objects.size(), 2u);
    EXPECT_FALSE(solid.acisData.IsNull());
}

// The parse's step: the records of the section, none without it, none after a
// cancel; the records keep the section's bytes alive.
TEST(AttachBinaryACISTest, TheDataStorageStepOfTheParse)
{
    DWGRD_FileStructure structure;
    Base_ProgressStatus status;
    // A structure without the section is no error and gives no records.
    EXPECT_TRUE(DWGRM_Parser::ReadDataStorageSection(structure, status).empty());

    DWGTest_DataStorage ds;
    DWGTest_DataStorage::Segment index;
    index.index = 1;
    index.data = DWGTest_DataStorage::DataIndex({{2, 0}});
    DWGTest_DataStorage::Payload p;
    p.handle = 0x20;
    p.bytes.assign(std::begin(kBody), std::end(kBody) - 1);
    // Slots are numbered by position: 0 stays empty, the index is in 1 and the records are in 2.
    // The segment numbers above and dataIndexSegment below must change together with this order.
    ds.slots = {std::nullopt, index, DWGTest_DataStorage::Records(2, {p})};
    ds.dataIndexSegment = 1;
    const DWGTest_DataStorage::Bytes bytes = ds.Build();
    auto section = std::make_shared<DWGRD_Section>();
    section->name = DWGRD_SectionNames::kDataStorage;
    section->data.provider = std::make_shared<DWGRD_OwnSourceProvider>(DWGBase_Bytes(bytes.begin(), bytes.end()));
    structure.sections.Insert(section);

    auto records = DWGRM_Parser::ReadDataStorageSection(structure, status);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].handle, 0x20u);
    // A weak pointer observes the provider without keeping it alive. Once the section lets go,
    // only the records can hold it, and clearing them must release it; this proves both that the
    // records own the bytes and that nothing else does.
    std::weak_ptr<DWGRD_SourceProvider> provider = section->data.provider;
    section->data.provider.reset();
    EXPECT_FALSE(provider.expired());
    records.clear();
    EXPECT_TRUE(provider.expired());

    // The provider is put back so that the empty result below is due to the cancel and not to
    // missing data.
    section->data.provider = std::make_shared<DWGRD_OwnSourceProvider>(DWGBase_Bytes(bytes.begin(), bytes.end()));
    Base_ProgressStatus canceled;
    canceled.Cancel();
    EXPECT_TRUE(DWGRM_Parser::ReadDataStorageSection(structure, canceled).empty());
}
