#include "DWGRD_ReadFileStructureR2004Layout.hxx"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <unordered_set>

#include "DWGBase_Exception.hxx"
#include "DWGRD_ByteReader.hxx"
#include "DWGRD_Decompress2004.hxx"
#include "DWGRD_Decompress2007.hxx"
#include "DWGRD_HeaderMask.hxx"
#include "DWGRM_Version.hxx"

namespace morva::internal {

namespace {

constexpr uint64_t kPagesStart = 0x100;     // the page map counts file offsets from here
constexpr std::size_t kDataPageHeader = 32;
constexpr std::size_t kDescriptionSize = 96; // fixed part of a section description
constexpr std::size_t kPageRecordSize = 16;

std::string Hex(uint64_t v)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%llX", static_cast<unsigned long long>(v));
    return buf;
}

// What a page of the R2007 layout can deliver: the bytes it holds, or what
// its compressed bytes can decode to, never more than its stated size.
uint64_t PageCapacity2007(const DWGRD_SectionData::PageReference& ref, uint32_t compressed)
{
    const uint64_t held = std::min<uint64_t>(ref.compressedSize, ref.page->span.Size());
    if (compressed == 1 || ref.compressedSize >= ref.uncompressedSize) {
        return std::min<uint64_t>(ref.uncompressedSize, ref.page->span.Size());
    }
    return std::min(ref.uncompressedSize, DWGRD_MaxDecompressed2007(held));
}

} // namespace

uint64_t DWGRD_PageCapacity2004(uint64_t pageBytes, uint32_t compressed, uint64_t maxDecompressedPageSize)
{
    if (pageBytes < kDataPageHeader) {
        return 0;
    }
    const uint64_t data = pageBytes - kDataPageHeader;
    if (compressed == 1) {
        return data;
    }
    if (compressed == 2) {
        return std::min(maxDecompressedPageSize, DWGRD_MaxDecompressed2004(data));
    }
    return 0;
}

DWGBase_Bytes DWGRD_ReadSystemPage2004(DWGRD_ByteSpan file, uint64_t offset, const char* what,
                                       DWGRD_DecodeBudget& budget)
{
    if (offset > file.Size()) {
        throw DWGBase_Exception(std::string(what) + ": page at offset " + Hex(offset) + " lies beyond the end of the "
                                + std::to_string(file.Size()) + "-byte file");
    }
    DWGRD_ByteReader in({file.begin + offset, file.end}, what);
    in.Skip(4); // page type
    const uint32_t decompressedSize = in.ReadU32();
    const uint32_t compressedSize = in.ReadU32();
    const uint32_t compressionType = in.ReadU32();
    in.Skip(4); // checksum
    if (!in.CanRead(compressedSize)) {
        throw DWGBase_Exception(std::string(what) + ": " + std::to_string(compressedSize)
                                + " compressed bytes stated at offset " + Hex(offset) + ", only "
                                + std::to_string(in.Remaining()) + " left in the file");
    }
    const DWGRD_ByteSpan data = in.ReadSpan(compressedSize);
    if (compressionType == 1) {
        budget.Take(data.Size(), what);
        return DWGBase_Bytes(data.begin, data.end);
    }
    if (compressionType != 2) {
        return DWGBase_Bytes();
    }
    if (decompressedSize > DWGRD_MaxDecompressed2004(compressedSize)) {
        throw DWGBase_Exception(std::string(what) + ": decompressed size " + std::to_string(decompressedSize)
                                + " exceeds what " + std::to_string(compressedSize) + " compressed bytes can yield");
    }
    return DWGRD_DecodeSystemPage(data, decompressedSize, what, budget, DWGRD_Decompress2004);
}

DWGBase_Bytes DWGRD_DecodeSystemPage(DWGRD_ByteSpan data, uint64_t statedSize, const char* what,
                                     DWGRD_DecodeBudget& budget, DWGRD_GrowingDecompress decompress)
{
    // A size beyond what the file may decode to is refused, as a section's
    // is. Within it the output grows as it is decoded: a size that the data
    // does not decode to costs nothing, and only what was decoded is taken.
    if (statedSize > budget.Left()) {
        budget.Take(statedSize, what);
    }
    DWGRD_DecompressResult result;
    DWGBase_Bytes out = decompress(data, static_cast<std::size_t>(statedSize), result);
    if (result.IsCorrupt()) {
        throw DWGBase_Exception(std::string(what) + ": " + result.problem + " at compressed offset "
                                + std::to_string(result.inputOffset));
    }
    budget.Take(out.size(), what);
    return out;
}

DWGBase_Vector<DWGRD_PageMapEntry> DWGRD_ReadPageMapEntries(DWGRD_ByteSpan data, int32_t version)
{
    DWGBase_Vector<DWGRD_PageMapEntry> entries;
    DWGRD_ByteReader in(data, "page map");
    if (DWGRM_Version::Since(version, 1022)) {
        entries.reserve(data.Size() / 8);
        while (in.CanRead(8)) {
            DWGRD_PageMapEntry e;
            e.number = in.ReadI32();
            e.size = in.ReadU32();
            if (e.number <= 0) {
                in.Skip(16); // gap record: parent, left, right, zero
            }
            entries.push_back(e);
        }
    } else {
        entries.reserve(data.Size() / 16);
        while (in.CanRead(16)) {
            DWGRD_PageMapEntry e;
            e.size = static_cast<uint32_t>(in.ReadU64());
            e.number = static_cast<int32_t>(static_cast<uint32_t>(in.ReadU64()));
            entries.push_back(e);
        }
    }
    return entries;
}

DWGBase_Vector<DWGRD_SectionDescriptor> DWGRD_ReadSectionInfo2004(DWGRD_ByteSpan data)
{
    DWGBase_Vector<DWGRD_SectionDescriptor> descriptors;
    if (data.Empty()) {
        return descriptors; // a section map of an unknown compression type
    }
    DWGRD_ByteReader in(data, "section map");
    const uint32_t count = in.ReadU32();
    in.Skip(16);
    if (count > in.Remaining() / kDescriptionSize) {
        throw DWGBase_Exception("section map: " + std::to_string(count) + " sections stated, its "
                                + std::to_string(in.Remaining()) + " bytes hold at most "
                                + std::to_string(in.Remaining() / kDescriptionSize));
    }
    descriptors.resize(count);
    for (auto& d : descriptors) {
        d.dataSize = in.ReadU64();
        const uint32_t pageCount = in.ReadU32();
        d.maxDecompressedPageSize = in.ReadU32();
        in.Skip(4);
        d.compressed = in.ReadU32();
        in.Skip(4); // section id
        d.encrypted = in.ReadU32();
        const DWGRD_ByteSpan name = in.ReadSpan(64);
        const uint8_t* nul = std::find(name.begin, name.end, uint8_t(0));
        d.name.assign(reinterpret_cast<const char*>(name.begin), static_cast<std::size_t>(nul - name.begin));
        if (pageCount > in.Remaining() / kPageRecordSize) {
            throw DWGBase_Exception("section map: section '" + d.name + "' states " + std::to_string(pageCount)
                                    + " pages, the " + std::to_string(in.Remaining())
                                    + " bytes left hold at most " + std::to_string(in.Remaining() / kPageRecordSize));
        }
        d.pages.resize(pageCount);
        for (auto& p : d.pages) {
            p.number = in.ReadU32();
            p.size = in.ReadU32();
            p.startOffset = in.ReadU64();
        }
    }
    return descriptors;
}

void DWGRD_BuildPagedSections(int32_t version, DWGRD_SectionMap& sections,
                              const DWGBase_Vector<DWGRD_SectionDescriptor>& descriptors, const DWGRD_PageMap& pages,
                              const std::shared_ptr<const void>& fileOwner, DWGRD_DecodeBudget& budget)
{
    const bool paged = DWGRM_Version::Since(version, 1022);
    const DWGRD_ByteSpan file = pages.File();
    // Every page serves one section at most: what all pages of the file can
    // deliver bounds all sections together.
    uint64_t deliverableInFile = 0;
    for (const auto& entry : pages.Pages()) {
        const uint64_t size = entry.second->span.Size();
        deliverableInFile += paged ? DWGRD_MaxDecompressed2004(size) : DWGRD_MaxDecompressed2007(size);
    }
    uint64_t statedInFile = 0;
    for (const DWGRD_SectionDescriptor& d : descriptors) {
        auto lazy = std::allocate_shared<DWGRD_SectionData::LazyData>(Base_Allocator<DWGRD_SectionData::LazyData>());
        lazy->name = d.name;
        lazy->compressed = d.compressed;
        lazy->encrypted = d.encrypted;
        lazy->maxDecompressedPageSize = d.maxDecompressedPageSize;
        lazy->fileOwner = fileOwner;
        lazy->pages.reserve(d.pages.size());
        std::unordered_set<const DWGRD_Page*> seen;
        uint64_t deliverable = 0;
        for (const auto& e : d.pages) {
            DWGRD_SectionData::PageReference ref;
            ref.page = pages.FindPage(static_cast<uint64_t>(e.number));
            if (!ref.page) {
                throw DWGBase_Exception("section '" + d.name + "': page " + std::to_string(e.number)
                                        + " is not in the page map");
            }
            if (!seen.insert(ref.page.get()).second) {
                throw DWGBase_Exception("section '" + d.name + "': page " + std::to_string(e.number)
                                        + " is listed twice");
            }
            ref.startOffset = e.startOffset;
            uint64_t capacity = 0;
            if (paged) {
                ref.fileOffset = static_cast<uint64_t>(ref.page->span.begin - file.begin);
                capacity = DWGRD_PageCapacity2004(ref.page->span.Size(), d.compressed, d.maxDecompressedPageSize);
            } else {
                ref.compressedSize = e.compressedSize;
                ref.uncompressedSize = e.uncompressedSize;
                capacity = PageCapacity2007(ref, d.compressed);
            }
            deliverable += capacity;
            lazy->pages.push_back(std::move(ref));
        }
        // What the pages do not deliver stays zero; a section without pages
        // (some writers make them) may still state a few bytes, but never
        // more than the file holds.
        if (d.dataSize > std::max<uint64_t>(deliverable, file.Size())) {
            throw DWGBase_Exception("section '" + d.name + "': size " + std::to_string(d.dataSize) + " exceeds the "
                                    + std::to_string(deliverable) + " bytes its " + std::to_string(d.pages.size())
                                    + " pages can deliver");
        }
        statedInFile += d.dataSize;
        budget.Take(d.dataSize, "section '" + d.name + "'");
        if (statedInFile > deliverableInFile) {
            throw DWGBase_Exception("section '" + d.name + "': the sections up to it state "
                                    + std::to_string(statedInFile) + " bytes, the file's pages can deliver "
                                    + std::to_string(deliverableInFile));
        }
        auto section = std::allocate_shared<DWGRD_Section>(Base_Allocator<DWGRD_Section>());
        section->name = d.name;
        section->data.lazy = std::move(lazy);
        section->data.totalSize = d.dataSize;
        section->data.version = version;
        section->data.pageCount = d.pages.size();
        sections.Insert(std::move(section));
    }
}

DWGRD_FileStructure DWGRD_ReadFileStructureR2004Layout(const DWGRD_FileView& view, int32_t version)
{
    const DWGRD_ByteSpan file{view.begin, view.end};
    if (file.Size() < DWGRD_kFileHeaderOffset + DWGRD_kFileHeaderSize) {
        throw DWGBase_Exception("file header: the file has " + std::to_string(file.Size())
                                + " bytes, the header ends at "
                                + std::to_string(DWGRD_kFileHeaderOffset + DWGRD_kFileHeaderSize));
    }
    const DWGRD_FileHeaderBytes header = DWGRD_DecodeFileHeader({file.begin + DWGRD_kFileHeaderOffset, file.end});
    const uint64_t pageMapAddress = DWGRD_ByteReader::LoadU32(header.data() + 0x54);
    const uint32_t sectionMapPage = DWGRD_ByteReader::LoadU32(header.data() + 0x5C);

    DWGRD_DecodeBudget budget(file.Size());
    const DWGBase_Bytes pageMapData =
        DWGRD_ReadSystemPage2004(file, pageMapAddress + kPagesStart, "page map", budget);
    const auto entries = DWGRD_ReadPageMapEntries({pageMapData.data(), pageMapData.data() + pageMapData.size()}, version);

    DWGRD_FileStructure structure;
    structure.pages = DWGRD_PageMap(file);
    uint64_t offset = kPagesStart;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const DWGRD_PageMapEntry& e = entries[i];
        if (e.number >= 0) {
            const bool last = i + 1 == entries.size();
            if (offset > file.Size() || (!last && e.size > file.Size() - offset)) {
                throw DWGBase_Exception("page map: page " + std::to_string(e.number) + " at offset " + Hex(offset)
                                        + " with " + std::to_string(e.size) + " bytes lies outside the "
                                        + std::to_string(file.Size()) + "-byte file");
            }
            const uint8_t* begin = file.begin + offset;
            structure.pages.AddPage(static_cast<uint64_t>(e.number), {begin, last ? file.end : begin + e.size});
        }
        offset = e.size > std::numeric_limits<uint64_t>::max() - offset ? std::numeric_limits<uint64_t>::max()
                                                                          : offset + e.size;
    }

    const auto sectionPage = structure.pages.FindPage(sectionMapPage);
    if (!sectionPage) {
        throw DWGBase_Exception("section map: page " + std::to_string(sectionMapPage) + " is not in the page map");
    }
    const DWGBase_Bytes sectionMapData = DWGRD_ReadSystemPage2004(sectionPage->span, 0, "section map", budget);
    const auto descriptors =
        DWGRD_ReadSectionInfo2004({sectionMapData.data(), sectionMapData.data() + sectionMapData.size()});
    DWGRD_BuildPagedSections(version, structure.sections, descriptors, structure.pages, view.owner, budget);
    return structure;
}

} // namespace morva::internal
