#include "DWGRD_FileStructure.hxx"

#include <string>

#include "DWGBase_Exception.hxx"
#include "DWGRD_ByteReader.hxx"
#include "DWGRD_ReadFileStructureR2004Layout.hxx"
#include "DWGRD_ReadFileStructureR2007.hxx"
#include "DWGRD_SectionNames.hxx"
#include "DWGRM_Version.hxx"

namespace morva::internal {

namespace {

constexpr std::size_t kLocatorTable = 21;
constexpr std::size_t kLocatorSize = 9;

std::shared_ptr<DWGRD_Section> MakeSpanSection(const char* name, const std::shared_ptr<DWGRD_Page>& page,
                                               int32_t version, const std::shared_ptr<const void>& fileOwner)
{
    auto lazy = std::allocate_shared<DWGRD_SectionData::LazyData>(Base_Allocator<DWGRD_SectionData::LazyData>());
    lazy->name = name;
    lazy->compressed = 1;
    lazy->fileOwner = fileOwner;
    DWGRD_SectionData::PageReference ref;
    ref.page = page;
    lazy->pages.push_back(std::move(ref));
    auto section = std::allocate_shared<DWGRD_Section>(Base_Allocator<DWGRD_Section>());
    section->name = name;
    section->data.lazy = std::move(lazy);
    section->data.totalSize = page->span.Size();
    section->data.version = version;
    section->data.pageCount = 1;
    return section;
}

// R2000: a table of section locators {number, seeker, size} at offset 21;
// each section is a plain range of the file.
DWGRD_FileStructure ReadFileStructureR2000(const DWGRD_FileView& view, int32_t version)
{
    const DWGRD_ByteSpan file{view.begin, view.end};
    DWGRD_ByteReader in(file, "section locators");
    in.Seek(kLocatorTable < file.Size() ? kLocatorTable : file.Size());
    const uint32_t count = in.ReadU32();
    if (count > in.Remaining() / kLocatorSize) {
        throw DWGBase_Exception("section locators: " + std::to_string(count) + " records stated, the file holds at most "
                                + std::to_string(in.Remaining() / kLocatorSize));
    }
    DWGRD_FileStructure structure;
    structure.pages = DWGRD_PageMap(file);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t number = in.ReadU8();
        const uint32_t seeker = in.ReadU32();
        const uint32_t size = in.ReadU32();
        if (!DWGRD_FitsIn(seeker, size, file.Size())) {
            throw DWGBase_Exception("section locator " + std::to_string(number) + ": " + std::to_string(size)
                                    + " bytes at offset " + std::to_string(seeker) + " lie outside the "
                                    + std::to_string(file.Size()) + "-byte file");
        }
        structure.pages.AddPage(number, {file.begin + seeker, file.begin + seeker + size});
    }
    // Locators 0, 1, 2 and 4 are the header variables, the classes, the
    // object map and the measurement section.
    const std::pair<uint64_t, const char*> roles[] = {{0, DWGRD_SectionNames::kHeader},
                                                      {1, DWGRD_SectionNames::kClasses},
                                                      {2, DWGRD_SectionNames::kHandles},
                                                      {4, DWGRD_SectionNames::kTemplate}};
    for (const auto& [number, name] : roles) {
        if (const auto page = structure.pages.FindPage(number)) {
            structure.sections.Insert(MakeSpanSection(name, page, version, view.owner));
        }
    }
    // Object offsets of R2000 files are file offsets: the objects section is
    // the whole file.
    structure.sections.Insert(
        MakeSpanSection(DWGRD_SectionNames::kObjects, structure.pages.DefaultPage(), version, view.owner));
    return structure;
}

} // namespace

DWGRD_FileStructure DWGRD_ReadFileStructure(const DWGRD_FileView& file, int32_t version)
{
    if (DWGRM_Version::Is(version, DWGRM_Version::kR2000)) {
        return ReadFileStructureR2000(file, version);
    }
    if (DWGRM_Version::Before(version, DWGRM_Version::kR2010)) {
        return DWGRD_ReadFileStructureR2007(file, version);
    }
    return DWGRD_ReadFileStructureR2004Layout(file, version);
}

} // namespace morva::internal
