#include "DWGRD_MakeSectionSourceProvider.hxx"

#include <algorithm>
#include <cstring>
#include <string>

#include <Base_ProgressScope.hxx>

#include "DWGRD_ByteReader.hxx"
#include "DWGRD_CopyBytes.hxx"
#include "DWGRD_Decompress2004.hxx"
#include "DWGRD_Decompress2007.hxx"
#include "DWGRD_DeinterleaveRSBlocks.hxx"
#include "DWGRD_Warning.hxx"
#include "DWGRM_Version.hxx"

namespace morva::internal {

namespace {

constexpr std::size_t kDataPageHeader = 32;
constexpr uint32_t kDataPageMask = 0x4164536B;
constexpr std::size_t kPagesPerStep = 25;

std::string PageName(const DWGRD_SectionData::PageReference& ref, const std::string& section)
{
    return "section '" + section + "', page " + std::to_string(ref.page->number);
}

void WarnCorrupt(const DWGRD_SectionData::PageReference& ref, const std::string& section,
                 const DWGRD_DecompressResult& result)
{
    DWGRD_Warn(PageName(ref, section) + ": " + result.problem + " at compressed offset "
                   + std::to_string(result.inputOffset) + "; " + std::to_string(result.written)
                   + " bytes decoded, the rest of the page left zero",
               MORVA_SOURCE_LOCATION);
}

// Runs decodePage(ref, out, room) for every page that lands in the buffer,
// in order, with a progress step per 25 pages and a cancel test before each.
template <typename DecodePage>
DWGBase_Bytes Assemble(const DWGRD_SectionLoadParameters& params, Base_ProgressStatus& status, DecodePage decodePage)
{
    const auto& refs = params.lazy.pages;
    Base_ProgressScope scope(status, -1.0);
    scope.SetRange(0.0, static_cast<double>(refs.size() / kPagesPerStep + 1));
    DWGBase_Bytes buffer(static_cast<std::size_t>(params.totalSize), 0);
    for (std::size_t i = 0; i < refs.size(); ++i) {
        if (status.WasCanceled()) {
            break;
        }
        const auto& ref = refs[i];
        if (ref.startOffset < buffer.size()) {
            const std::size_t start = static_cast<std::size_t>(ref.startOffset);
            decodePage(ref, buffer.data() + start, buffer.size() - start);
        }
        if ((i + 1) % kPagesPerStep == 0) {
            Base_ProgressScope step(scope, 1.0);
        }
    }
    return buffer;
}

} // namespace

std::size_t DWGRD_DecodeDataPage(const DWGRD_SectionData::PageReference& ref, uint32_t compressed, uint8_t* out,
                                 std::size_t room, const std::string& sectionName)
{
    const DWGRD_ByteSpan page = ref.page->span;
    if (page.Size() < kDataPageHeader) {
        DWGRD_Warn(PageName(ref, sectionName) + ": " + std::to_string(page.Size())
                       + " bytes, too few for its page header; the page is left zero",
                   MORVA_SOURCE_LOCATION);
        return 0;
    }
    const uint32_t mask = kDataPageMask ^ static_cast<uint32_t>(ref.fileOffset);
    uint64_t dataSize = DWGRD_ByteReader::LoadU32(page.begin + 8) ^ mask;
    const uint64_t available = page.Size() - kDataPageHeader;
    if (dataSize > available) {
        DWGRD_Warn(PageName(ref, sectionName) + ": data size " + std::to_string(dataSize) + " exceeds the "
                       + std::to_string(available) + " bytes of the page; only those are decoded",
                   MORVA_SOURCE_LOCATION);
        dataSize = available;
    }
    const DWGRD_ByteSpan data{page.begin + kDataPageHeader, page.begin + kDataPageHeader + dataSize};
    if (compressed == 2) {
        const DWGRD_DecompressResult result = DWGRD_Decompress2004(data, out, room);
        if (result.IsCorrupt()) {
            WarnCorrupt(ref, sectionName, result);
        }
        return result.written;
    }
    if (compressed == 1) {
        const std::size_t n = std::min<std::size_t>(data.Size(), room);
        DWGRD_CopyBytes(out, data.begin, n);
        return n;
    }
    return 0;
}

DWGBase_Bytes DWGRD_AssemblePages2004(const DWGRD_SectionLoadParameters& params, Base_ProgressStatus& status)
{
    const uint32_t compressed = params.lazy.compressed;
    const std::string& name = params.lazy.name;
    return Assemble(params, status, [&](const DWGRD_SectionData::PageReference& ref, uint8_t* out, std::size_t room) {
        DWGRD_DecodeDataPage(ref, compressed, out, room, name);
    });
}

DWGBase_Bytes DWGRD_AssemblePages2007(const DWGRD_SectionLoadParameters& params, Base_ProgressStatus& status)
{
    const std::string& name = params.lazy.name;
    const bool raw = params.lazy.compressed == 1;
    return Assemble(params, status, [&](const DWGRD_SectionData::PageReference& ref, uint8_t* out, std::size_t room) {
        const DWGRD_ByteSpan page = ref.page->span;
        if (raw) {
            // Pages of sections stored without encoding hold their bytes
            // as they are, without codewords.
            DWGRD_CopyBytes(out, page.begin, std::min<uint64_t>({ref.uncompressedSize, page.Size(), room}));
            return;
        }
        const bool stored = ref.compressedSize >= ref.uncompressedSize;
        const uint64_t runSize = stored ? ref.uncompressedSize : ref.compressedSize;
        const uint64_t aligned = (runSize + 7) & ~uint64_t(7);
        const uint64_t codewords = aligned / DWGRD_kRSPageData + (aligned % DWGRD_kRSPageData != 0 ? 1 : 0);
        uint64_t used = std::min<uint64_t>(runSize, codewords * DWGRD_kRSPageData);
        if (DWGRD_RSExtent(DWGRD_kRSPageData, codewords, used) > page.Size()) {
            // Keep the longest prefix whose bytes lie in the page.
            uint64_t lo = 0;
            uint64_t hi = used;
            while (lo < hi) {
                const uint64_t mid = lo + (hi - lo + 1) / 2;
                if (DWGRD_RSExtent(DWGRD_kRSPageData, codewords, mid) <= page.Size()) {
                    lo = mid;
                } else {
                    hi = mid - 1;
                }
            }
            DWGRD_Warn(PageName(ref, name) + ": " + std::to_string(used) + " bytes in " + std::to_string(codewords)
                           + " codewords do not fit in the page's " + std::to_string(page.Size())
                           + " bytes; only the first " + std::to_string(lo) + " are decoded",
                       MORVA_SOURCE_LOCATION);
            used = lo;
        }
        const DWGBase_Bytes data = DWGRD_DeinterleaveRSBlocks(DWGRD_kRSPageData, page, codewords, used);
        const std::size_t wanted = static_cast<std::size_t>(std::min<uint64_t>(ref.uncompressedSize, room));
        if (stored) {
            DWGRD_CopyBytes(out, data.data(), std::min(wanted, data.size()));
            return;
        }
        const std::size_t input = static_cast<std::size_t>(std::min<uint64_t>(ref.compressedSize, data.size()));
        const DWGRD_DecompressResult result =
            DWGRD_Decompress2007({data.data(), data.data() + input}, out, wanted);
        if (result.IsCorrupt()) {
            WarnCorrupt(ref, name, result);
        }
    });
}

std::shared_ptr<DWGRD_SourceProvider> DWGRD_MakeSectionSourceProvider(const DWGRD_SectionLoadParameters& params,
                                                                      Base_ProgressStatus& status)
{
    if (DWGRM_Version::Before(params.version, 1016)) {
        DWGRD_ByteSpan span;
        if (!params.lazy.pages.empty() && params.lazy.pages.front().page) {
            span = params.lazy.pages.front().page->span;
        }
        return std::allocate_shared<DWGRD_IndirectSourceProvider>(Base_Allocator<DWGRD_IndirectSourceProvider>(),
                                                                  span, params.lazy.fileOwner);
    }
    DWGBase_Bytes bytes = DWGRM_Version::Before(params.version, 1022) ? DWGRD_AssemblePages2007(params, status)
                                                                       : DWGRD_AssemblePages2004(params, status);
    return std::allocate_shared<DWGRD_OwnSourceProvider>(Base_Allocator<DWGRD_OwnSourceProvider>(), std::move(bytes));
}

} // namespace morva::internal
