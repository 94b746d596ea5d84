// Test-only writer of data-storage sections: segments at 16-byte steps after
// a 0x80-byte header, the segment index at the end, and helpers for the
// data-index, record and blob-piece segments. Every field that the reader
// takes from the file can be overridden to build damaged sections.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dwgtest {

class DWGTest_DataStorage
{
public:
    using Bytes = std::vector<uint8_t>;

    struct Segment
    {
        uint32_t index = 0;
        std::string name = "_data_";
        Bytes data;                      //!< what follows the 48-byte header
        uint32_t objectDataAlignment16 = 0;
        std::optional<uint32_t> headerSize; //!< the header's size field (default: 48 + data)
        std::optional<uint32_t> indexSize;  //!< the size in the segment index (default: 48 + data)
        std::optional<uint64_t> indexOffset; //!< the offset in the segment index
    };

    //! A payload of a records segment: plain bytes, or a blob reference.
    struct Payload
    {
        uint64_t handle = 0;
        Bytes bytes;                  //!< plain: written after its length word
        std::optional<uint32_t> length; //!< the length word as stored (plain)
        bool blob = false;
        uint64_t blobTotal = 0;
        std::vector<uint32_t> pieceSegments;
        std::optional<uint32_t> pieceCount; //!< the piece count as stored
    };

    //! Slots of the segment index in order; an empty slot is an entry of size 0.
    std::vector<std::optional<Segment>> slots;
    uint32_t dataIndexSegment = 0;
    std::optional<uint32_t> segmentIndexCount;

    //! The section's bytes; segmentOffsets (optional) receives each slot's offset.
    Bytes Build(std::vector<std::size_t>* segmentOffsets = nullptr) const;

    //! The data of a data-index segment: {segment, record offset} entries.
    static Bytes DataIndex(const std::vector<std::pair<uint32_t, uint32_t>>& entries,
                           std::optional<uint32_t> count = std::nullopt);
    //! A records segment: 20-byte records at offsets 0, 20, 40 ... of its data,
    //! their payloads after them (from the object-data alignment).
    static Segment Records(uint32_t index, const std::vector<Payload>& payloads);
    //! A blob-piece segment: the 32-byte piece header, then the bytes.
    static Segment Piece(uint32_t index, uint64_t blobOffset, const Bytes& bytes,
                         std::optional<uint64_t> statedSize = std::nullopt);

    static void PutU32(Bytes& b, std::size_t at, uint32_t v);
    static void PutU64(Bytes& b, std::size_t at, uint64_t v);
    static void AppendU32(Bytes& b, uint32_t v) { PutU32(b, b.size(), v); }
    static void AppendU64(Bytes& b, uint64_t v) { PutU64(b, b.size(), v); }
};

} // namespace dwgtest
