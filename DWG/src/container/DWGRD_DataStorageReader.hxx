// The data-storage section of R2013 and later files: a small segmented store
// whose records carry the ACIS data (and the thumbnails) of objects, each with
// the handle of its object.
//
// Layout, offsets from the section's start (little-endian):
//   header      fourteen u32; 0x18 segment-index offset, 0x20 its entry count,
//               0x28 the index of the data-index segment
//   segment index  at 0x18-word + 0x30: entries {u64 offset, u32 size}
//   segment     a 48-byte header {2 signature, 6 name, u32 index, 4, u32 size,
//               4, u32 revision, 4, u32 data alignment / 16, u32 object-data
//               alignment / 16, 8 padding}, then its data
//   data index  {u32 count, 4, count x {u32 segment, u32 record offset, 4}}
//   record      at segment data + offset: u64 handle at 8, u32 payload offset
//               at 16 (from segment start + object-data alignment)
//   payload     u32 length and the bytes, or 0xBB106BB1 and a blob reference
//               {u64 total size, u32 pieces, 20, pieces x {u32 segment, 4}}
//   blob piece  at its segment's data: {8, u64 blob offset, 8, u64 size}, the
//               bytes from 32
//
// Damage costs the records it touches: a segment that cannot hold its header
// is left out, a record or piece that does not fit the bytes that hold it is
// skipped with a warning, and nothing is read or written outside the section
// or a blob's buffer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include <Base_ProgressStatus.hxx>

#include "DWGBase_Types.hxx"
#include "DWGRD_ByteSpan.hxx"
#include "DWGRD_DataStorageRecord.hxx"
#include "DWGRD_Section.hxx"

namespace morva::internal {

class DWGRD_DataStorageReader
{
public:
    static constexpr uint32_t kBlobMarker = 0xBB106BB1;
    static constexpr std::size_t kHeaderSize = 14 * 4;
    static constexpr std::size_t kSegmentIndexBase = 0x30;
    static constexpr std::size_t kSegmentHeaderSize = 48;
    static constexpr std::size_t kPieceHeaderSize = 32;

    //! The three header words the reader uses.
    struct Header
    {
        uint32_t segmentIndexOffset = 0; //!< word 0x18
        uint32_t segmentIndexCount = 0;  //!< word 0x20
        uint32_t dataIndexSegment = 0;   //!< word 0x28
    };

    //! One segment as its header describes it.
    struct Segment
    {
        std::string name; //!< the six name bytes as they stand
        uint32_t index = 0;
        uint32_t size = 0;
        uint32_t revision = 0;
        uint64_t dataAlignment = 0;       //!< in bytes
        uint64_t objectDataAlignment = 0; //!< in bytes
        //! The segment from its header to its end, within the section.
        DWGRD_ByteSpan whole;
        //! The data after the 48-byte header.
        DWGRD_ByteSpan data;
    };
    using SegmentMap = std::unordered_map<uint32_t, Segment>;

    //! The records of the section in data-index order. Loads the section with
    //! status; a cancel gives no records. A structure that is damaged as a
    //! whole (two segments of one index) throws DWGBase_Exception.
    static DWGBase_Vector<DWGRD_DataStorageRecord> Read(Base_ProgressStatus& status, DWGRD_Section& section);
    //! The same over loaded bytes; owner keeps them alive for the records
    //! that point into them.
    static DWGBase_Vector<DWGRD_DataStorageRecord> ReadBytes(DWGRD_ByteSpan bytes,
                                                              const std::shared_ptr<const void>& owner);

    //! False when the section is too short for its header.
    static bool ReadHeader(DWGRD_ByteSpan bytes, Header& header);
    //! Every segment of the segment index by its index. A segment that does
    //! not fit the section or cannot hold its header is left out (warned).
    static SegmentMap ReadSegmentMap(DWGRD_ByteSpan bytes, const Header& header);
    //! The segment whose bytes are span: its header, and its data up to the
    //! size the header gives, cut to the span. A span shorter than the header
    //! gives a segment of index 0 without data.
    static Segment ReadSegmentHeader(DWGRD_ByteSpan span);
    //! Appends the record at recordOffset of the segment's data. Returns why it
    //! was skipped, or an empty string when it was read.
    static std::string ReadRecord(const SegmentMap& segments, DWGBase_Vector<DWGRD_DataStorageRecord>& records,
                                  uint32_t segmentIndex, uint32_t recordOffset,
                                  const std::shared_ptr<const void>& owner);
    //! The bytes of a blob whose reference (after the marker word) is
    //! reference, or null with why set. One piece at offset 0 is handed out in
    //! place; several are copied into a buffer of the blob's size, which is
    //! bounded by the bytes its pieces hold.
    static std::shared_ptr<DWGRD_SourceProvider> AssembleBlob(DWGRD_ByteSpan reference, const SegmentMap& segments,
                                                              const std::shared_ptr<const void>& owner,
                                                              std::string& why);
};

} // namespace morva::internal
