#include "DWGTest_DataStorage.hxx"

namespace dwgtest {

void DWGTest_DataStorage::PutU32(Bytes& b, std::size_t at, uint32_t v)
{
    if (b.size() < at + 4) {
        b.resize(at + 4);
    }
    for (int i = 0; i < 4; ++i) {
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

void DWGTest_DataStorage::PutU64(Bytes& b, std::size_t at, uint64_t v)
{
    PutU32(b, at, static_cast<uint32_t>(v));
    PutU32(b, at + 4, static_cast<uint32_t>(v >> 32));
}

DWGTest_DataStorage::Bytes DWGTest_DataStorage::Build(std::vector<std::size_t>* segmentOffsets) const
{
    Bytes out(0x80, 0);
    PutU32(out, 0, 0x6472616A);
    std::vector<std::size_t> offsets;
    for (const auto& slot : slots) {
        if (!slot) {
            offsets.push_back(0);
            continue;
        }
        const Segment& s = *slot;
        const std::size_t at = out.size();
        offsets.push_back(at);
        out.resize(at + 48, 0);
        out[at] = 0xAC;
        out[at + 1] = 0xD5;
        for (std::size_t i = 0; i < 6; ++i) {
            out[at + 2 + i] = i < s.name.size() ? static_cast<uint8_t>(s.name[i]) : ' ';
        }
        PutU32(out, at + 8, s.index);
        PutU32(out, at + 16, s.headerSize.value_or(static_cast<uint32_t>(48 + s.data.size())));
        PutU32(out, at + 24, 1);
        PutU32(out, at + 36, s.objectDataAlignment16);
        for (std::size_t i = 40; i < 48; ++i) {
            out[at + i] = 0x55;
        }
        out.insert(out.end(), s.data.begin(), s.data.end());
        while (out.size() % 16) {
            out.push_back(0x70);
        }
    }
    const std::size_t index = out.size();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        if (!slot) {
            AppendU64(out, 0);
            AppendU32(out, 0);
            continue;
        }
        AppendU64(out, slot->indexOffset.value_or(offsets[i]));
        AppendU32(out, slot->indexSize.value_or(static_cast<uint32_t>(48 + slot->data.size())));
    }
    PutU32(out, 0x18, static_cast<uint32_t>(index - 0x30));
    PutU32(out, 0x20, segmentIndexCount.value_or(static_cast<uint32_t>(slots.size())));
    PutU32(out, 0x28, dataIndexSegment);
    if (segmentOffsets) {
        *segmentOffsets = offsets;
    }
    return out;
}

DWGTest_DataStorage::Bytes DWGTest_DataStorage::DataIndex(const std::vector<std::pair<uint32_t, uint32_t>>& entries,
                                                          std::optional<uint32_t> count)
{
    Bytes b;
    AppendU32(b, count.value_or(static_cast<uint32_t>(entries.size())));
    AppendU32(b, 0);
    for (const auto& e : entries) {
        AppendU32(b, e.first);
        AppendU32(b, e.second);
        AppendU32(b, 0);
    }
    return b;
}

DWGTest_DataStorage::Segment DWGTest_DataStorage::Records(uint32_t index, const std::vector<Payload>& payloads)
{
    Segment s;
    s.index = index;
    const std::size_t recordBytes = 20 * payloads.size();
    s.objectDataAlignment16 = static_cast<uint32_t>((48 + recordBytes + 15) / 16);
    const std::size_t area = s.objectDataAlignment16 * 16 - 48; // payload area, from the data start
    s.data.assign(area, 0);
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        const Payload& p = payloads[i];
        PutU64(s.data, 20 * i + 8, p.handle);
        PutU32(s.data, 20 * i + 16, static_cast<uint32_t>(s.data.size() - area));
        if (p.blob) {
            AppendU32(s.data, 0xBB106BB1);
            AppendU64(s.data, p.blobTotal);
            AppendU32(s.data, p.pieceCount.value_or(static_cast<uint32_t>(p.pieceSegments.size())));
            s.data.resize(s.data.size() + 20, 0);
            for (uint32_t piece : p.pieceSegments) {
                AppendU32(s.data, piece);
                AppendU32(s.data, 0);
            }
        } else {
            AppendU32(s.data, p.length.value_or(static_cast<uint32_t>(p.bytes.size())));
            s.data.insert(s.data.end(), p.bytes.begin(), p.bytes.end());
        }
    }
    return s;
}

DWGTest_DataStorage::Segment DWGTest_DataStorage::Piece(uint32_t index, uint64_t blobOffset, const Bytes& bytes,
                                                        std::optional<uint64_t> statedSize)
{
    Segment s;
    s.index = index;
    s.data.assign(32, 0);
    PutU64(s.data, 8, blobOffset);
    PutU64(s.data, 24, statedSize.value_or(bytes.size()));
    s.data.insert(s.data.end(), bytes.begin(), bytes.end());
    return s;
}

} // namespace dwgtest
