#include "DWGRM_ObjectMapReader.hxx"

#include <algorithm>

#include <Base_ProgressStatus.hxx>

#include "DWGRM_BitViewReader.hxx"
#include "DWGRM_Version.hxx"

namespace morva::internal {

DWGBase_Vector<uint32_t> DWGRM_ObjectMapReader::Read(DWGRD_Section& section, int32_t version)
{
    Base_ProgressStatus freshStatus;
    return ReadOffsets(section.data.Bytes(freshStatus), version);
}

DWGBase_Vector<uint32_t> DWGRM_ObjectMapReader::ReadOffsets(DWGRD_ByteSpan bytes, int32_t version)
{
    DWGBase_Vector<uint32_t> offsets;
    const std::size_t total = bytes.Size();
    const bool signedHandleDelta = DWGRM_Version::Since(version, DWGRM_Version::kR2010);

    // Blocks of {RS size (big-endian, counting itself and the pairs), pairs
    // of modular chars, RS CRC}; a block of size 2 ends the map.
    std::size_t cursor = 0;
    while (total - cursor > 2) {
        const std::size_t size = std::size_t(bytes.begin[cursor]) << 8 | bytes.begin[cursor + 1];
        if (size <= 2) {
            break; // 2 ends the map; less is damage and ends it as well
        }
        const std::size_t pairBytes = std::min(size - 2, total - cursor - 2);
        DWGRM_BitViewReader pairs(bytes.begin + cursor + 2, bytes.end, 0, uint64_t(pairBytes) * 8, version);

        // Offsets restart from 0 in every block; deltas may be negative.
        int64_t offset = 0;
        while (pairs.BitsRemaining() >= 16) {
            const int64_t handleDelta = signedHandleDelta ? int64_t(pairs.ReadModularChar())
                                                          : int64_t(pairs.ReadUnsignedModularChar(10));
            const int32_t offsetDelta = pairs.ReadModularChar();
            if (pairs.Overrun()) {
                break; // a pair cut off by the end of its block
            }
            if (handleDelta == 0 && offsetDelta == 0) {
                break;
            }
            offset += offsetDelta;
            if (offset >= 0 && offset <= int64_t(UINT32_MAX)) {
                offsets.push_back(static_cast<uint32_t>(offset));
            }
        }
        if (size > total - cursor - 2) {
            break; // the block ran to the end of the section
        }
        cursor += size + 2;
    }
    return offsets;
}

} // namespace morva::internal
