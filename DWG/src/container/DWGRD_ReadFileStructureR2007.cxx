#include "DWGRD_ReadFileStructureR2007.hxx"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include <Base_UTF16String.hxx>

#include "DWGBase_Exception.hxx"
#include "DWGRD_ByteReader.hxx"
#include "DWGRD_CopyBytes.hxx"
#include "DWGRD_Decompress2007.hxx"
#include "DWGRD_DeinterleaveRSBlocks.hxx"
#include "DWGRD_ReadFileStructureR2004Layout.hxx"

namespace morva::internal {

namespace {

constexpr uint64_t kHeaderOffset = 0x80;
constexpr std::size_t kHeaderCodewords = 3;
constexpr std::size_t kHeaderDataStart = 0x20; // compressed header bytes follow 32 bytes of checks and sizes
constexpr std::size_t kHeaderSize = 0x110;
constexpr uint64_t kPagesStart = 0x480;
constexpr std::size_t kSectionRecordSize = 64;
constexpr std::size_t kPageRecordSize = 56;

constexpr uint64_t Align8(uint64_t x) noexcept
{
    return (x + 7) & ~uint64_t(7);
}

constexpr uint64_t CeilDiv(uint64_t a, uint64_t b) noexcept
{
    return a / b + (a % b != 0 ? 1 : 0);
}

} // namespace

DWGBase_Bytes DWGRD_DecodeFileHeaderDataR2007(DWGRD_ByteSpan data)
{
    DWGBase_Bytes header(kHeaderSize, 0);
    if (data.Size() < kHeaderDataStart) {
        throw DWGBase_Exception("R2007 file header: " + std::to_string(data.Size()) + " data bytes, "
                                + std::to_string(kHeaderDataStart) + " needed");
    }
    const int32_t stated = static_cast<int32_t>(DWGRD_ByteReader::LoadU32(data.begin + 0x18));
    const uint64_t available = data.Size() - kHeaderDataStart;
    const uint8_t* begin = data.begin + kHeaderDataStart;
    if (stated < 0) {
        // Stored, not compressed: the size is the negated value.
        const uint64_t n = std::min<uint64_t>({static_cast<uint64_t>(-static_cast<int64_t>(stated)), available,
                                               static_cast<uint64_t>(kHeaderSize)});
        DWGRD_CopyBytes(header.data(), begin, n);
        return header;
    }
    const uint64_t n = std::min<uint64_t>(static_cast<uint64_t>(stated), available);
    const DWGRD_DecompressResult result = DWGRD_Decompress2007({begin, begin + n}, header.data(), header.size());
    if (result.IsCorrupt()) {
        throw DWGBase_Exception(std::string("R2007 file header: ") + result.problem + " at compressed offset "
                                + std::to_string(result.inputOffset));
    }
    return header;
}

DWGRD_FileHeaderR2007 DWGRD_ReadFileHeaderR2007(DWGRD_ByteSpan file)
{
    const uint64_t needed =
        kHeaderOffset + DWGRD_RSExtent(DWGRD_kRSSystemData, kHeaderCodewords, kHeaderCodewords * DWGRD_kRSSystemData);
    if (file.Size() < needed) {
        throw DWGBase_Exception("R2007 file header: the file has " + std::to_string(file.Size())
                                + " bytes, the header ends at " + std::to_string(needed));
    }
    const DWGBase_Bytes data =
        DWGRD_DeinterleaveRSBlocks(DWGRD_kRSSystemData, {file.begin + kHeaderOffset, file.end}, kHeaderCodewords);
    const DWGBase_Bytes header = DWGRD_DecodeFileHeaderDataR2007({data.data(), data.data() + data.size()});
    auto at = [&](std::size_t offset) { return DWGRD_ByteReader::LoadU64(header.data() + offset); };
    DWGRD_FileHeaderR2007 h;
    const uint64_t pageMapOffset = at(0x38);
    if (pageMapOffset > std::numeric_limits<uint64_t>::max() - kPagesStart) {
        throw DWGBase_Exception("R2007 file header: page map offset " + std::to_string(pageMapOffset)
                                + " lies outside the file");
    }
    h.pageMapOffset = pageMapOffset + kPagesStart;
    h.sectionMapId = at(0xC0);
    h.pageMap.correctionFactor = at(0x18);
    h.pageMap.compressedSize = at(0x50);
    h.pageMap.uncompressedSize = at(0x58);
    h.sectionMap.compressedSize = at(0xB0);
    h.sectionMap.uncompressedSize = at(0xC8);
    h.sectionMap.correctionFactor = at(0xD8);
    return h;
}

DWGBase_Bytes DWGRD_ReadSystemPageR2007(DWGRD_ByteSpan run, const DWGRD_SystemPageR2007& page, const char* what,
                                        DWGRD_DecodeBudget& budget)
{
    const uint64_t available = run.Size();
    if (page.compressedSize > available) {
        throw DWGBase_Exception(std::string(what) + ": compressed size " + std::to_string(page.compressedSize)
                                + " exceeds the " + std::to_string(available) + " bytes that follow it");
    }
    const uint64_t aligned = Align8(page.compressedSize);
    uint64_t codewords = 0;
    if (page.correctionFactor != 0) {
        if (aligned != 0 && page.correctionFactor > std::numeric_limits<uint64_t>::max() / aligned) {
            throw DWGBase_Exception(std::string(what) + ": correction factor " + std::to_string(page.correctionFactor)
                                    + " is out of range");
        }
        codewords = CeilDiv(aligned * page.correctionFactor, DWGRD_kRSSystemData);
    } else {
        codewords = CeilDiv(aligned, DWGRD_kRSSystemData);
    }
    // The compressed bytes are the first of the codewords' data.
    const uint64_t compressed = std::min<uint64_t>(page.compressedSize, codewords * DWGRD_kRSSystemData);
    const uint64_t extent = DWGRD_RSExtent(DWGRD_kRSSystemData, codewords, compressed);
    if (extent > available) {
        throw DWGBase_Exception(std::string(what) + ": " + std::to_string(compressed) + " bytes in "
                                + std::to_string(codewords) + " codewords reach " + std::to_string(extent)
                                + " bytes, only " + std::to_string(available) + " present");
    }
    const DWGBase_Bytes data = DWGRD_DeinterleaveRSBlocks(DWGRD_kRSSystemData, run, codewords, compressed);
    if (page.uncompressedSize > DWGRD_MaxDecompressed2007(compressed)) {
        throw DWGBase_Exception(std::string(what) + ": uncompressed size " + std::to_string(page.uncompressedSize)
                                + " exceeds what " + std::to_string(compressed) + " compressed bytes can yield");
    }
    return DWGRD_DecodeSystemPage({data.data(), data.data() + compressed}, page.uncompressedSize, what, budget,
                                  DWGRD_Decompress2007);
}

DWGBase_Vector<DWGRD_SectionDescriptor> DWGRD_ReadSectionMap2007(DWGRD_ByteSpan data)
{
    DWGBase_Vector<DWGRD_SectionDescriptor> descriptors;
    DWGRD_ByteReader in(data, "section map");
    while (in.CanRead(kSectionRecordSize)) {
        DWGRD_SectionDescriptor d;
        d.dataSize = in.ReadU64();
        d.maxDecompressedPageSize = in.ReadU64();
        d.encrypted = static_cast<uint32_t>(in.ReadU64());
        in.Skip(8); // hash code
        const uint64_t nameBytes = in.ReadU64();
        in.Skip(8);
        d.compressed = static_cast<uint32_t>(in.ReadU64()); // encoding
        const uint64_t pageCount = in.ReadU64();
        if (nameBytes > in.Remaining()) {
            throw DWGBase_Exception("section map: a name of " + std::to_string(nameBytes) + " bytes, only "
                                    + std::to_string(in.Remaining()) + " left");
        }
        const DWGRD_ByteSpan name = in.ReadSpan(static_cast<std::size_t>(nameBytes));
        std::u16string units(name.Size() / 2, u'\0');
        for (std::size_t i = 0; i < units.size(); ++i) {
            units[i] = static_cast<char16_t>(name.begin[2 * i] | (name.begin[2 * i + 1] << 8));
        }
        // Names are stored with a terminating NUL unit; the section is found
        // by the name without it.
        while (!units.empty() && units.back() == u'\0') {
            units.pop_back();
        }
        d.name = Base_UTF16String(std::move(units)).ToUTF8().Std();
        if (pageCount > in.Remaining() / kPageRecordSize) {
            throw DWGBase_Exception("section map: section '" + d.name + "' states " + std::to_string(pageCount)
                                    + " pages, the " + std::to_string(in.Remaining())
                                    + " bytes left hold at most " + std::to_string(in.Remaining() / kPageRecordSize));
        }
        d.pages.resize(static_cast<std::size_t>(pageCount));
        for (auto& p : d.pages) {
            p.startOffset = in.ReadU64();
            p.size = in.ReadU64();
            p.number = static_cast<int64_t>(DWGRD_PageKeyR2007(in.ReadU64()));
            p.uncompressedSize = in.ReadU64();
            p.compressedSize = in.ReadU64();
            in.Skip(16); // checksum, CRC
        }
        descriptors.push_back(std::move(d));
    }
    return descriptors;
}

DWGRD_FileStructure DWGRD_ReadFileStructureR2007(const DWGRD_FileView& view, int32_t version)
{
    const DWGRD_ByteSpan file{view.begin, view.end};
    const DWGRD_FileHeaderR2007 header = DWGRD_ReadFileHeaderR2007(file);
    if (header.pageMapOffset > file.Size()) {
        throw DWGBase_Exception("page map: offset " + std::to_string(header.pageMapOffset) + " lies beyond the end of the "
                                + std::to_string(file.Size()) + "-byte file");
    }
    DWGRD_DecodeBudget budget(file.Size());
    const DWGBase_Bytes pageMapData = DWGRD_ReadSystemPageR2007({file.begin + header.pageMapOffset, file.end},
                                                                header.pageMap, "page map", budget);
    const auto entries = DWGRD_ReadPageMapEntries({pageMapData.data(), pageMapData.data() + pageMapData.size()}, version);

    DWGRD_FileStructure structure;
    structure.pages = DWGRD_PageMap(file);
    uint64_t offset = kPagesStart;
    for (const DWGRD_PageMapEntry& e : entries) {
        if (!DWGRD_FitsIn(offset, e.size, file.Size())) {
            throw DWGBase_Exception("page map: page " + std::to_string(e.number) + " at offset "
                                    + std::to_string(offset) + " with " + std::to_string(e.size)
                                    + " bytes lies outside the " + std::to_string(file.Size()) + "-byte file");
        }
        const uint8_t* begin = file.begin + offset;
        structure.pages.AddPage(static_cast<uint64_t>(e.number), {begin, begin + e.size});
        offset += e.size;
    }

    const auto sectionPage = structure.pages.FindPage(DWGRD_PageKeyR2007(header.sectionMapId));
    if (!sectionPage) {
        throw DWGBase_Exception("section map: page " + std::to_string(static_cast<int64_t>(
                                    DWGRD_PageKeyR2007(header.sectionMapId)))
                                + " is not in the page map");
    }
    const DWGBase_Bytes sectionMapData =
        DWGRD_ReadSystemPageR2007(sectionPage->span, header.sectionMap, "section map", budget);
    const auto descriptors =
        DWGRD_ReadSectionMap2007({sectionMapData.data(), sectionMapData.data() + sectionMapData.size()});
    DWGRD_BuildPagedSections(version, structure.sections, descriptors, structure.pages, view.owner, budget);
    return structure;
}

} // namespace morva::internal
