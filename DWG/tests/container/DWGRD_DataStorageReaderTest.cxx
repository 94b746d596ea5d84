// The data-storage section over synthetic sections: its segments, records and
// blobs, and the damaged forms, each of which costs only what it touches.
#include <gtest/gtest.h>

#include <memory>

#include <Base_ProgressStatus.hxx>

#include "DWGBase_Exception.hxx"
#include "DWGRD_DataStorageReader.hxx"
#include "DWGTest_DataStorage.hxx"
#include "LogCapture.hxx"

using namespace morva;
using namespace morva::internal;
using dwgtest::DWGTest_DataStorage;
using Bytes = DWGTest_DataStorage::Bytes;

namespace {

Bytes Text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

DWGTest_DataStorage::Payload Plain(uint64_t handle, const Bytes& bytes)
{
    DWGTest_DataStorage::Payload p;
    p.handle = handle;
    p.bytes = bytes;
    return p;
}

Bytes Pattern(std::size_t n, uint8_t seed)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) {
        b[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 8));
    }
    return b;
}

// A section of one records segment (index 2) and its data index (index 1).
DWGTest_DataStorage PlainSection(const std::vector<DWGTest_DataStorage::Payload>& payloads)
{
    DWGTest_DataStorage ds;
    std::vector<std::pair<uint32_t, uint32_t>> entries;
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        entries.push_back({2, static_cast<uint32_t>(20 * i)});
    }
    DWGTest_DataStorage::Segment index;
    index.index = 1;
    index.name = "datidx";
    index.data = DWGTest_DataStorage::DataIndex(entries);
    ds.slots = {std::nullopt, index, DWGTest_DataStorage::Records(2, payloads)};
    ds.dataIndexSegment = 1;
    return ds;
}

struct Read
{
    std::shared_ptr<Bytes> section;
    DWGBase_Vector<DWGRD_DataStorageRecord> records;

    bool PointsInto(const DWGRD_DataStorageRecord& r) const
    {
        const DWGRD_ByteSpan d = r.data->GetData();
        return d.begin >= section->data() && d.end <= section->data() + section->size();
    }
};

Read ReadSection(const Bytes& bytes)
{
    Read r;
    r.section = std::make_shared<Bytes>(bytes);
    const DWGRD_ByteSpan span{r.section->data(), r.section->data() + r.section->size()};
    r.records = DWGRD_DataStorageReader::ReadBytes(span, r.section);
    return r;
}

Bytes RecordBytes(const DWGRD_DataStorageRecord& r)
{
    const DWGRD_ByteSpan d = r.data->GetData();
    return Bytes(d.begin, d.end);
}

} // namespace

TEST(DWGRD_DataStorageReaderTest, PlainRecordsInDataIndexOrderPointIntoTheSection)
{
    DWGTest_DataStorage ds = PlainSection({Plain(0x2A1, Text("ACIS BinaryFile one")), Plain(0x2B7, Text("two"))});
    // The data index lists the second record first.
    ds.slots[1]->data = DWGTest_DataStorage::DataIndex({{2, 20}, {2, 0}});
    const Read r = ReadSection(ds.Build());
    ASSERT_EQ(r.records.size(), 2u);
    EXPECT_EQ(r.records[0].handle, 0x2B7u);
    EXPECT_EQ(RecordBytes(r.records[0]), Text("two"));
    EXPECT_EQ(r.records[1].handle, 0x2A1u);
    EXPECT_EQ(RecordBytes(r.records[1]), Text("ACIS BinaryFile one"));
    EXPECT_TRUE(r.PointsInto(r.records[0]));
    EXPECT_TRUE(r.PointsInto(r.records[1]));
}

TEST(DWGRD_DataStorageReaderTest, RecordsKeepTheSectionBytesAlive)
{
    const Bytes bytes = PlainSection({Plain(7, Text("payload"))}).Build();
    auto owner = std::make_shared<Bytes>(bytes);
    DWGBase_Vector<DWGRD_DataStorageRecord> records;
    {
        const DWGRD_ByteSpan span{owner->data(), owner->data() + owner->size()};
        records = DWGRD_DataStorageReader::ReadBytes(span, owner);
    }
    std::weak_ptr<Bytes> watch = owner;
    owner.reset();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(RecordBytes(records[0]), Text("payload"));
    records.clear();
    EXPECT_TRUE(watch.expired());
}

TEST(DWGRD_DataStorageReaderTest, ReadThroughASectionAndItsStatus)
{
    const Bytes bytes = PlainSection({Plain(7, Text("payload"))}).Build();
    DWGRD_Section section;
    section.name = "AcDb:AcDsPrototype_1b";
    section.data.provider = std::make_shared<DWGRD_OwnSourceProvider>(DWGBase_Bytes(bytes.begin(), bytes.end()));
    {
        Base_ProgressStatus status;
        const auto records = DWGRD_DataStorageReader::Read(status, section);
        ASSERT_EQ(records.size(), 1u);
        std::weak_ptr<DWGRD_SourceProvider> provider = section.data.provider;
        section.data.provider.reset();
        EXPECT_FALSE(provider.expired()); // the record holds the section's bytes
        EXPECT_EQ(RecordBytes(records[0]), Text("payload"));
    }
    section.data.provider = std::make_shared<DWGRD_OwnSourceProvider>(DWGBase_Bytes(bytes.begin(), bytes.end()));
    Base_ProgressStatus canceled;
    canceled.Cancel();
    EXPECT_TRUE(DWGRD_DataStorageReader::Read(canceled, section).empty());
}

TEST(DWGRD_DataStorageReaderTest, AnEmptySlotIsASegmentOfItsPositionWithoutAHeader)
{
    DWGTest_DataStorage ds = PlainSection({Plain(7, Text("x"))});
    ds.slots.resize(6);
    // Slot 5: size 0, and an offset that no header could be read from.
    std::vector<std::size_t> offsets;
    Bytes bytes = ds.Build(&offsets);
    const DWGRD_ByteSpan span{bytes.data(), bytes.data() + bytes.size()};
    DWGRD_DataStorageReader::Header header;
    ASSERT_TRUE(DWGRD_DataStorageReader::ReadHeader(span, header));
    const std::size_t entry5 = header.segmentIndexOffset + 0x30 + 12 * 5;
    DWGTest_DataStorage::PutU64(bytes, entry5, 0xFFFFFFFFFFull);
    const DWGRD_ByteSpan patched{bytes.data(), bytes.data() + bytes.size()};
    const auto segments = DWGRD_DataStorageReader::ReadSegmentMap(patched, header);
    ASSERT_EQ(segments.count(5), 1u);
    const auto& s = segments.at(5);
    EXPECT_EQ(s.index, 5u);
    EXPECT_TRUE(s.name.empty());
    EXPECT_EQ(s.size, 0u);
    EXPECT_EQ(s.objectDataAlignment, 0u);
    EXPECT_TRUE(s.data.Empty());
    // A record that names it does not fit.
    DWGBase_Vector<DWGRD_DataStorageRecord> records;
    EXPECT_NE(DWGRD_DataStorageReader::ReadRecord(segments, records, 5, 0, nullptr), "");
    EXPECT_TRUE(records.empty());
}

TEST(DWGRD_DataStorageReaderTest, SegmentHeaderFields)
{
    DWGTest_DataStorage::Segment s = DWGTest_DataStorage::Records(9, {Plain(1, Text("abc"))});
    s.name = "_data_";
    DWGTest_DataStorage ds;
    ds.slots = {s};
    const Bytes bytes = ds.Build();
    const DWGRD_DataStorageReader::Segment h =
        DWGRD_DataStorageReader::ReadSegmentHeader({bytes.data() + 0x80, bytes.data() + bytes.size()});
    EXPECT_EQ(h.name, "_data_");
    EXPECT_EQ(h.index, 9u);
    EXPECT_EQ(h.size, 48 + s.data.size());
    EXPECT_EQ(h.revision, 1u);
    EXPECT_EQ(h.objectDataAlignment, 16u * s.objectDataAlignment16);
    EXPECT_EQ(h.data.begin, bytes.data() + 0x80 + 48);
    EXPECT_EQ(h.whole.Size(), h.size);
    // Cut to the bytes that hold it, and no header without its 48 bytes.
    const DWGRD_DataStorageReader::Segment cut =
        DWGRD_DataStorageReader::ReadSegmentHeader({bytes.data() + 0x80, bytes.data() + 0x80 + 60});
    EXPECT_EQ(cut.size, h.size);
    EXPECT_EQ(cut.data.Size(), 12u);
    const DWGRD_DataStorageReader::Segment none =
        DWGRD_DataStorageReader::ReadSegmentHeader({bytes.data() + 0x80, bytes.data() + 0x80 + 47});
    EXPECT_TRUE(none.data.Empty());
    EXPECT_TRUE(none.whole.Empty());
}

TEST(DWGRD_DataStorageReaderTest, TwoSegmentsOfOneIndexFailTheRead)
{
    DWGTest_DataStorage ds = PlainSection({Plain(7, Text("x"))});
    DWGTest_DataStorage::Segment twin = DWGTest_DataStorage::Records(3, {});
    ds.slots.push_back(twin);
    ds.slots.push_back(twin);
    const Bytes bytes = ds.Build();
    dwgtest::LogCapture quiet;
    try {
        ReadSection(bytes);
        FAIL() << "no exception";
    } catch (const DWGBase_Exception& e) {
        EXPECT_EQ(e.What().ToUTF8().Std(), "Segment already exist");
    }
}

TEST(DWGRD_DataStorageReaderTest, ADataIndexEntryOfSegmentZeroGivesNoRecord)
{
    DWGTest_DataStorage ds = PlainSection({Plain(7, Text("a")), Plain(8, Text("b"))});
    ds.slots[1]->data = DWGTest_DataStorage::DataIndex({{0, 0}, {2, 20}});
    const Read r = ReadSection(ds.Build());
    ASSERT_EQ(r.records.size(), 1u);
    EXPECT_EQ(r.records[0].handle, 8u);
}

TEST(DWGRD_DataStorageReaderTest, APlainPayloadMayFillItsSegmentExactly)
{
    for (const int extra : {0, 1}) {
        SCOPED_TRACE(extra);
        DWGTest_DataStorage::Payload p = Plain(0x33, Text("the last bytes of the segment"));
        p.length = static_cast<uint32_t>(p.bytes.size() + extra);
        dwgtest::LogCapture log;
        const Read r = ReadSection(PlainSection({p}).Build());
        EXPECT_EQ(r.records.size(), extra ? 0u : 1u);
        EXPECT_EQ(log.records.size(), extra ? 1u : 0u);
    }
}

TEST(DWGRD_DataStorageReaderTest, BlobOfTwoPiecesIsAssembledInOwnedBytes)
{
    const Bytes first = Pattern(4096, 1);
    const Bytes second = Pattern(4096, 2);
    DWGTest_DataStorage ds;
    DWGTest_DataStorage::Payload p;
    p.handle = 0x51;
    p.blob = true;
    p.blobTotal = 8192;
    p.pieceSegments = {4, 3};
    DWGTest_DataStorage::Segment index;
    index.index = 1;
    index.data = DWGTest_DataStorage::DataIndex({{2, 0}});
    ds.slots = {std::nullopt, index, DWGTest_DataStorage::Records(2, {p}), DWGTest_DataStorage::Piece(3, 4096, second),
                DWGTest_DataStorage::Piece(4, 0, first)};
    ds.dataIndexSegment = 1;
    const Read r = ReadSection(ds.Build());
    ASSERT_EQ(r.records.size(), 1u);
    EXPECT_EQ(r.records[0].handle, 0x51u);
    EXPECT_FALSE(r.PointsInto(r.records[0]));
    Bytes expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(RecordBytes(r.records[0]), expected);
}

TEST(DWGRD_DataStorageReaderTest, BlobGapsAreZeroAndItsSizeIsBoundedByItsPieces)
{
    struct Case
    {
        const char* name;
        uint64_t total;
        std::vector<std::pair<uint64_t, std::size_t>> pieces; // blob offset, bytes
        std::size_t expectedSize;
    };
    const std::vector<Case> cases = {
        {"gap between the pieces", 200, {{0, 50}, {100, 100}}, 150},
        {"gap at the end, within the pieces' bytes", 120, {{0, 60}, {60, 40}, {110, 20}}, 120},
        {"a total far past the pieces", 0x7FFFFFFFFFFFFFFFull, {{0, 64}, {64, 64}}, 128},
        {"a piece beyond the total", 100, {{0, 100}, {5000, 50}}, 100},
        {"a piece running past the total", 80, {{0, 50}, {40, 50}}, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DWGTest_DataStorage ds;
        DWGTest_DataStorage::Payload p;
        p.handle = 0x60;
        p.blob = true;
        p.blobTotal = c.total;
        DWGTest_DataStorage::Segment index;
        index.index = 1;
        index.data = DWGTest_DataStorage::DataIndex({{2, 0}});
        ds.slots = {std::nullopt, index, std::nullopt};
        std::vector<Bytes> contents;
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            const uint32_t segment = static_cast<uint32_t>(10 + i);
            p.pieceSegments.push_back(segment);
            contents.push_back(Pattern(c.pieces[i].second, static_cast<uint8_t>(i + 1)));
            ds.slots.push_back(DWGTest_DataStorage::Piece(segment, c.pieces[i].first, contents.back()));
        }
        ds.slots[2] = DWGTest_DataStorage::Records(2, {p});
        ds.dataIndexSegment = 1;
        const Read r = ReadSection(ds.Build());
        ASSERT_EQ(r.records.size(), 1u);
        const Bytes blob = RecordBytes(r.records[0]);
        ASSERT_EQ(blob.size(), c.expectedSize);
        Bytes expected(c.expectedSize, 0);
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            for (std::size_t k = 0; k < contents[i].size() && c.pieces[i].first + k < expected.size(); ++k) {
                expected[c.pieces[i].first + k] = contents[i][k];
            }
        }
        EXPECT_EQ(blob, expected);
    }
}

TEST(DWGRD_DataStorageReaderTest, PiecesNamingOneSegmentFillItOnce)
{
    // Every piece names the same segment: the blob holds at most that
    // segment's bytes, however many pieces and whatever total it states.
    const Bytes content = Pattern(64, 7);
    DWGTest_DataStorage ds;
    DWGTest_DataStorage::Payload p;
    p.handle = 0x61;
    p.blob = true;
    p.blobTotal = 0x7FFFFFFFFFFFFFFFull;
    p.pieceSegments.assign(500, 10);
    DWGTest_DataStorage::Segment index;
    index.index = 1;
    index.data = DWGTest_DataStorage::DataIndex({{2, 0}});
    ds.slots = {std::nullopt, index, DWGTest_DataStorage::Records(2, {p}), DWGTest_DataStorage::Piece(10, 0, content)};
    ds.dataIndexSegment = 1;
    const Read r = ReadSection(ds.Build());
    ASSERT_EQ(r.records.size(), 1u);
    EXPECT_EQ(RecordBytes(r.records[0]), content);
}

TEST(DWGRD_DataStorageReaderTest, ASinglePieceBlobIsNotCopied)
{
    DWGTest_DataStorage ds;
    DWGTest_DataStorage::Payload p;
    p.handle = 0x70;
    p.blob = true;
    p.blobTotal = 300;
    p.pieceSegments = {3};
    DWGTest_DataStorage::Segment index;
    index.index = 1;
    index.data = DWGTest_DataStorage::DataIndex({{2, 0}});
    ds.slots = {std::nullopt, index, DWGTest_DataStorage::Records(2, {p}),
                DWGTest_DataStorage::Piece(3, 0, Pattern(300, 9))};
    ds.dataIndexSegment = 1;
    const Read r = ReadSection(ds.Build());
    ASSERT_EQ(r.records.size(), 1u);
    EXPECT_TRUE(r.PointsInto(r.records[0]));
    EXPECT_EQ(RecordBytes(r.records[0]), Pattern(300, 9));
}

// Each damaged form costs the record it touches; the section still reads and
// yields the sound records.
TEST(DWGRD_DataStorageReaderTest, DamageCostsOnlyTheRecordsItTouches)
{
    using Edit = void (*)(DWGTest_DataStorage&);
    struct Case
    {
        const char* name;
        Edit edit;
        std::vector<uint64_t> handles; // of the records that remain
        bool warned = true;            // clamping to the bytes that exist is silent
    };
    // The base section: records 0xA (plain) and 0xB (a blob of piece 5), and a
    // third segment (4) that the edits damage or point at.
    auto base = [] {
        DWGTest_DataStorage::Payload a = Plain(0xA, Text("first"));
        DWGTest_DataStorage::Payload b;
        b.handle = 0xB;
        b.blob = true;
        b.blobTotal = 16;
        b.pieceSegments = {5};
        DWGTest_DataStorage ds;
        DWGTest_DataStorage::Segment index;
        index.index = 1;
        index.data = DWGTest_DataStorage::DataIndex({{2, 0}, {2, 20}, {4, 0}});
        DWGTest_DataStorage::Payload c = Plain(0xC, Text("third"));
        ds.slots = {std::nullopt, index, DWGTest_DataStorage::Records(2, {a, b}), std::nullopt,
                    DWGTest_DataStorage::Records(4, {c}), DWGTest_DataStorage::Piece(5, 0, Pattern(16, 3))};
        ds.dataIndexSegment = 1;
        return ds;
    };
    const std::vector<Case> cases = {
        {"sound", [](DWGTest_DataStorage&) {}, {0xA, 0xB, 0xC}},
        {"segment shorter than its header", [](DWGTest_DataStorage& ds) { ds.slots[4]->indexSize = 20; }, {0xA, 0xB}},
        {"segment header past the section",
         [](DWGTest_DataStorage& ds) { ds.slots[4]->indexOffset = 0xFFFFFFFFFFFFFFF0ull; }, {0xA, 0xB}},
        {"segment running past the section", [](DWGTest_DataStorage& ds) { ds.slots[4]->indexSize = 0x7FFFFFFF; },
         {0xA, 0xB, 0xC}, false},
        {"header size past the segment", [](DWGTest_DataStorage& ds) { ds.slots[4]->headerSize = 0xFFFFFFF0; },
         {0xA, 0xB, 0xC}, false},
        {"header size below its header", [](DWGTest_DataStorage& ds) { ds.slots[4]->headerSize = 8; }, {0xA, 0xB}},
        {"data-index segment missing", [](DWGTest_DataStorage& ds) { ds.dataIndexSegment = 77; }, {}},
        {"data-index count of 0x7FFFFFFF",
         [](DWGTest_DataStorage& ds) {
             ds.slots[1]->data = DWGTest_DataStorage::DataIndex({{2, 0}, {2, 20}, {4, 0}}, 0x7FFFFFFF);
         },
         {0xA, 0xB, 0xC}},
        {"segment-index count of 0xFFFFFFFF", [](DWGTest_DataStorage& ds) { ds.segmentIndexCount = 0xFFFFFFFF; },
         {0xA, 0xB, 0xC}},
        {"segment index past the section",
         [](DWGTest_DataStorage& ds) { ds.segmentIndexCount = 0; }, {}},
        {"record offset past its segment",
         [](DWGTest_DataStorage& ds) { ds.slots[1]->data = DWGTest_DataStorage::DataIndex({{2, 0}, {2, 1000}, {4, 0}}); },
         {0xA, 0xC}},
        {"record offset at the last bytes of its segment",
         [](DWGTest_DataStorage& ds) {
             const uint32_t last = static_cast<uint32_t>(ds.slots[4]->data.size() - 10);
             ds.slots[1]->data = DWGTest_DataStorage::DataIndex({{2, 0}, {2, 20}, {4, last}});
         },
         {0xA, 0xB}},
        {"record naming a missing segment",
         [](DWGTest_DataStorage& ds) { ds.slots[1]->data = DWGTest_DataStorage::DataIndex({{2, 0}, {9, 0}, {4, 0}}); },
         {0xA, 0xC}},
        {"payload offset past its segment",
         [](DWGTest_DataStorage& ds) { DWGTest_DataStorage::PutU32(ds.slots[4]->data, 16, 0xFFFFFF00); }, {0xA, 0xB}},
        {"object-data alignment past its segment",
         [](DWGTest_DataStorage& ds) { ds.slots[4]->objectDataAlignment16 = 0x10000000; }, {0xA, 0xB}},
        {"plain length of 0xFFFFFFF0",
         [](DWGTest_DataStorage& ds) {
             DWGTest_DataStorage::Payload c = Plain(0xC, Text("third"));
             c.length = 0xFFFFFFF0;
             ds.slots[4] = DWGTest_DataStorage::Records(4, {c});
         },
         {0xA, 0xB}},
        {"blob piece naming a missing segment", [](DWGTest_DataStorage& ds) { ds.slots[5]->index = 6; }, {0xA, 0xC}},
        {"blob piece without its header",
         [](DWGTest_DataStorage& ds) { ds.slots[5]->data.resize(20); }, {0xA, 0xC}},
        {"blob piece longer than its segment",
         [](DWGTest_DataStorage& ds) { ds.slots[5] = DWGTest_DataStorage::Piece(5, 0, Pattern(16, 3), 1u << 30); },
         {0xA, 0xB, 0xC}, false},
        {"blob piece count past its segment",
         [](DWGTest_DataStorage& ds) {
             DWGTest_DataStorage::Payload a = Plain(0xA, Text("first"));
             DWGTest_DataStorage::Payload b;
             b.handle = 0xB;
             b.blob = true;
             b.blobTotal = 16;
             b.pieceSegments = {5};
             b.pieceCount = 0x10000000;
             ds.slots[2] = DWGTest_DataStorage::Records(2, {a, b});
         },
         {0xA, 0xC}},
        {"blob of zero bytes",
         [](DWGTest_DataStorage& ds) { ds.slots[5] = DWGTest_DataStorage::Piece(5, 0, {}); }, {0xA, 0xC}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DWGTest_DataStorage ds = base();
        c.edit(ds);
        dwgtest::LogCapture log;
        const Read r = ReadSection(ds.Build());
        std::vector<uint64_t> handles;
        for (const auto& record : r.records) {
            handles.push_back(record.handle);
            const DWGRD_ByteSpan d = record.data->GetData();
            EXPECT_LE(d.begin, d.end);
        }
        EXPECT_EQ(handles, c.handles);
        EXPECT_EQ(!log.records.empty(), c.warned && std::string(c.name) != "sound");
    }
}

TEST(DWGRD_DataStorageReaderTest, SectionsTooShortForTheirHeaderGiveNoRecords)
{
    for (std::size_t n : {0, 1, 55}) {
        dwgtest::LogCapture log;
        const Read r = ReadSection(Bytes(n, 0));
        EXPECT_TRUE(r.records.empty());
        EXPECT_EQ(log.records.size(), 1u);
    }
}
