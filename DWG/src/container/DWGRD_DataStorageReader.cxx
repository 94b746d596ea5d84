#include "DWGRD_DataStorageReader.hxx"

#include <algorithm>
#include <cstring>

#include "DWGBase_Exception.hxx"
#include "DWGRD_ByteReader.hxx"
#include "DWGRD_CopyBytes.hxx"
#include "DWGRD_Warning.hxx"

namespace morva::internal {

namespace {

// A damaged section could name thousands of broken records; the first few are
// warned about one by one, the rest in one line.
constexpr std::size_t kWarnedRecords = 10;

uint32_t U32At(const uint8_t* p)
{
    return DWGRD_ByteReader::LoadU32(p);
}

uint64_t U64At(const uint8_t* p)
{
    return DWGRD_ByteReader::LoadU64(p);
}

DWGRD_ByteSpan Sub(DWGRD_ByteSpan span, std::size_t offset, std::size_t size)
{
    return {span.begin + offset, span.begin + offset + size};
}

std::string Hex(uint64_t v)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    do {
        s.insert(s.begin(), digits[v & 15]);
        v >>= 4;
    } while (v);
    return "0x" + s;
}

} // namespace

bool DWGRD_DataStorageReader::ReadHeader(DWGRD_ByteSpan bytes, Header& header)
{
    if (bytes.Size() < kHeaderSize) {
        return false;
    }
    header.segmentIndexOffset = U32At(bytes.begin + 0x18);
    header.segmentIndexCount = U32At(bytes.begin + 0x20);
    header.dataIndexSegment = U32At(bytes.begin + 0x28);
    return true;
}

DWGRD_DataStorageReader::Segment DWGRD_DataStorageReader::ReadSegmentHeader(DWGRD_ByteSpan span)
{
    Segment segment;
    if (span.Size() < kSegmentHeaderSize) {
        segment.whole = segment.data = {span.end, span.end};
        return segment;
    }
    const uint8_t* p = span.begin;
    segment.name.assign(reinterpret_cast<const char*>(p + 2), 6);
    segment.index = U32At(p + 8);
    segment.size = U32At(p + 16);
    segment.revision = U32At(p + 24);
    segment.dataAlignment = uint64_t(U32At(p + 32)) * 16;
    segment.objectDataAlignment = uint64_t(U32At(p + 36)) * 16;
    // The segment ends where its header says, but never past the bytes that
    // hold it.
    const std::size_t end = segment.size < span.Size() ? segment.size : span.Size();
    segment.whole = {span.begin, span.begin + (end > kSegmentHeaderSize ? end : kSegmentHeaderSize)};
    segment.data = {span.begin + kSegmentHeaderSize, segment.whole.end};
    return segment;
}

DWGRD_DataStorageReader::SegmentMap DWGRD_DataStorageReader::ReadSegmentMap(DWGRD_ByteSpan bytes, const Header& header)
{
    SegmentMap segments;
    const std::size_t size = bytes.Size();
    const uint64_t indexStart = uint64_t(header.segmentIndexOffset) + kSegmentIndexBase;
    uint64_t count = header.segmentIndexCount;
    if (!DWGRD_FitsIn(indexStart, 0, size)) {
        DWGRD_Warn("data-storage section: segment index at " + std::to_string(indexStart) + " lies past the "
                       + std::to_string(size) + " bytes of the section",
                   MORVA_SOURCE_LOCATION);
        return segments;
    }
    const uint64_t room = (size - indexStart) / 12;
    if (count > room) {
        DWGRD_Warn("data-storage section: " + std::to_string(count) + " segment-index entries, room for "
                       + std::to_string(room),
                   MORVA_SOURCE_LOCATION);
        count = room;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* entry = bytes.begin + indexStart + 12 * uint64_t(i);
        const uint64_t offset = U64At(entry);
        const uint32_t segmentSize = U32At(entry + 8);
        Segment segment;
        if (segmentSize == 0) {
            // An unused slot: known by its position, with no data.
            const std::size_t at = offset < size ? static_cast<std::size_t>(offset) : size;
            segment.index = i;
            segment.whole = segment.data = {bytes.begin + at, bytes.begin + at};
        } else if (segmentSize < kSegmentHeaderSize || !DWGRD_FitsIn(offset, kSegmentHeaderSize, size)) {
            DWGRD_Warn("data-storage section: segment-index entry " + std::to_string(i) + " (offset "
                           + std::to_string(offset) + ", " + std::to_string(segmentSize)
                           + " bytes) cannot hold a segment header within the " + std::to_string(size)
                           + " bytes of the section; left out",
                       MORVA_SOURCE_LOCATION);
            continue;
        } else {
            const std::size_t start = static_cast<std::size_t>(offset);
            const std::size_t fit = std::min<uint64_t>(segmentSize, size - start);
            segment = ReadSegmentHeader(Sub(bytes, start, fit));
        }
        const uint32_t key = segment.index;
        if (!segments.emplace(key, std::move(segment)).second) {
            throw DWGBase_Exception("Segment already exist");
        }
    }
    return segments;
}

std::shared_ptr<DWGRD_SourceProvider> DWGRD_DataStorageReader::AssembleBlob(DWGRD_ByteSpan reference,
                                                                            const SegmentMap& segments,
                                                                            const std::shared_ptr<const void>& owner,
                                                                            std::string& why)
{
    constexpr std::size_t kFixed = 8 + 4 + 20;
    if (reference.Size() < kFixed) {
        why = "blob reference of " + std::to_string(reference.Size()) + " bytes is cut off";
        return nullptr;
    }
    const uint64_t total = U64At(reference.begin);
    const uint32_t pieceCount = U32At(reference.begin + 8);
    if (pieceCount > (reference.Size() - kFixed) / 8) {
        why = "blob of " + std::to_string(pieceCount) + " pieces: its piece list runs past its segment";
        return nullptr;
    }
    struct Piece
    {
        uint64_t offset;
        DWGRD_ByteSpan bytes;
    };
    DWGBase_Vector<Piece> pieces;
    pieces.reserve(pieceCount);
    // What the pieces can fill counts each segment once: pieces that all name
    // one segment would otherwise let a few bytes state a blob of the square
    // of the section's size.
    DWGBase_Vector<std::pair<uint32_t, std::size_t>> segmentSizes;
    segmentSizes.reserve(pieceCount);
    for (uint32_t i = 0; i < pieceCount; ++i) {
        const uint32_t index = U32At(reference.begin + kFixed + 8 * uint64_t(i));
        const auto it = segments.find(index);
        if (it == segments.end()) {
            why = "blob piece " + std::to_string(i) + " names segment " + std::to_string(index) + ", which is missing";
            return nullptr;
        }
        const DWGRD_ByteSpan data = it->second.data;
        if (data.Size() < kPieceHeaderSize) {
            why = "blob piece " + std::to_string(i) + " in segment " + std::to_string(index)
                  + " cannot hold its 32-byte header";
            return nullptr;
        }
        const uint64_t offset = U64At(data.begin + 8);
        const uint64_t stated = U64At(data.begin + 24);
        // A piece holds at most the bytes of its segment.
        const std::size_t size = static_cast<std::size_t>(std::min<uint64_t>(stated, data.Size() - kPieceHeaderSize));
        pieces.push_back({offset, Sub(data, kPieceHeaderSize, size)});
        segmentSizes.emplace_back(index, size);
    }
    std::sort(segmentSizes.begin(), segmentSizes.end());
    uint64_t available = 0;
    for (std::size_t i = 0; i < segmentSizes.size(); ++i) {
        if (i == 0 || segmentSizes[i].first != segmentSizes[i - 1].first) {
            available += segmentSizes[i].second;
        }
    }
    // A blob is no larger than what its pieces can fill.
    const uint64_t blobSize = std::min(total, available);
    if (blobSize == 0) {
        why = "blob of " + std::to_string(total) + " bytes in " + std::to_string(pieceCount) + " pieces holds no bytes";
        return nullptr;
    }
    if (pieces.size() == 1 && pieces[0].offset == 0) {
        return std::make_shared<DWGRD_IndirectSourceProvider>(
            Sub(pieces[0].bytes, 0, static_cast<std::size_t>(blobSize)), owner);
    }
    DWGBase_Bytes buffer(static_cast<std::size_t>(blobSize), 0);
    for (const Piece& piece : pieces) {
        if (piece.offset >= blobSize) {
            continue;
        }
        const std::size_t at = static_cast<std::size_t>(piece.offset);
        const std::size_t n = std::min(piece.bytes.Size(), buffer.size() - at);
        DWGRD_CopyBytes(buffer.data() + at, piece.bytes.begin, n);
    }
    return std::make_shared<DWGRD_OwnSourceProvider>(std::move(buffer));
}

std::string DWGRD_DataStorageReader::ReadRecord(const SegmentMap& segments,
                                                DWGBase_Vector<DWGRD_DataStorageRecord>& records,
                                                uint32_t segmentIndex, uint32_t recordOffset,
                                                const std::shared_ptr<const void>& owner)
{
    const auto it = segments.find(segmentIndex);
    if (it == segments.end()) {
        return "names segment " + std::to_string(segmentIndex) + ", which is missing";
    }
    const Segment& segment = it->second;
    if (!DWGRD_FitsIn(recordOffset, 20, segment.data.Size())) {
        return "record offset " + std::to_string(recordOffset) + " lies past the " + std::to_string(segment.data.Size())
               + " data bytes of segment " + std::to_string(segmentIndex);
    }
    const uint8_t* record = segment.data.begin + recordOffset;
    DWGRD_DataStorageRecord out;
    out.handle = U64At(record + 8);
    const uint64_t payloadOffset = segment.objectDataAlignment + U32At(record + 16);
    const std::size_t segmentSize = segment.whole.Size();
    if (!DWGRD_FitsIn(payloadOffset, 4, segmentSize)) {
        return "payload of object " + Hex(out.handle) + " at " + std::to_string(payloadOffset)
               + " lies past the " + std::to_string(segmentSize) + " bytes of segment " + std::to_string(segmentIndex);
    }
    const uint8_t* payload = segment.whole.begin + payloadOffset;
    const uint32_t word = U32At(payload);
    const DWGRD_ByteSpan rest = {payload + 4, segment.whole.end};
    if (word == kBlobMarker) {
        std::string why;
        out.data = AssembleBlob(rest, segments, owner, why);
        if (!out.data) {
            return "object " + Hex(out.handle) + ": " + why;
        }
    } else if (word > rest.Size()) {
        return "payload of object " + Hex(out.handle) + " of " + std::to_string(word) + " bytes exceeds the "
               + std::to_string(rest.Size()) + " bytes left in segment " + std::to_string(segmentIndex);
    } else {
        out.data = std::make_shared<DWGRD_IndirectSourceProvider>(Sub(rest, 0, word), owner);
    }
    records.push_back(std::move(out));
    return std::string();
}

DWGBase_Vector<DWGRD_DataStorageRecord> DWGRD_DataStorageReader::ReadBytes(DWGRD_ByteSpan bytes,
                                                                            const std::shared_ptr<const void>& owner)
{
    DWGBase_Vector<DWGRD_DataStorageRecord> records;
    Header header;
    if (!ReadHeader(bytes, header)) {
        DWGRD_Warn("data-storage section of " + std::to_string(bytes.Size()) + " bytes is too short for its header",
                   MORVA_SOURCE_LOCATION);
        return records;
    }
    const SegmentMap segments = ReadSegmentMap(bytes, header);
    const auto dataIndex = segments.find(header.dataIndexSegment);
    if (dataIndex == segments.end()) {
        DWGRD_Warn("data-storage section: the data-index segment " + std::to_string(header.dataIndexSegment)
                       + " is missing; no records",
                   MORVA_SOURCE_LOCATION);
        return records;
    }
    const DWGRD_ByteSpan index = dataIndex->second.data;
    if (index.Size() < 8) {
        DWGRD_Warn("data-storage section: the data-index segment holds " + std::to_string(index.Size())
                       + " bytes, too few for its entry count",
                   MORVA_SOURCE_LOCATION);
        return records;
    }
    uint64_t count = U32At(index.begin);
    const uint64_t room = (index.Size() - 8) / 12;
    if (count > room) {
        DWGRD_Warn("data-storage section: " + std::to_string(count) + " data-index entries, room for "
                       + std::to_string(room),
                   MORVA_SOURCE_LOCATION);
        count = room;
    }
    records.reserve(static_cast<std::size_t>(count));
    std::size_t skipped = 0;
    for (uint64_t i = 0; i < count; ++i) {
        const uint8_t* entry = index.begin + 8 + 12 * i;
        const uint32_t segmentIndex = U32At(entry);
        if (segmentIndex == 0) {
            continue;
        }
        const std::string why = ReadRecord(segments, records, segmentIndex, U32At(entry + 4), owner);
        if (!why.empty() && ++skipped <= kWarnedRecords) {
            DWGRD_Warn("data-storage section: record " + std::to_string(i) + " skipped: " + why, MORVA_SOURCE_LOCATION);
        }
    }
    if (skipped > kWarnedRecords) {
        DWGRD_Warn("data-storage section: " + std::to_string(skipped - kWarnedRecords) + " more records skipped",
                   MORVA_SOURCE_LOCATION);
    }
    return records;
}

DWGBase_Vector<DWGRD_DataStorageRecord> DWGRD_DataStorageReader::Read(Base_ProgressStatus& status,
                                                                       DWGRD_Section& section)
{
    const std::shared_ptr<DWGRD_SourceProvider>& provider = section.data.Provider(status);
    if (status.WasCanceled() || !provider) {
        return {};
    }
    return ReadBytes(provider->GetData(), provider);
}

} // namespace morva::internal
