#include "DWGTest_Sections.hxx"

#include "DWGRD_SectionNames.hxx"
#include "DWGRD_SourceProvider.hxx"
#include "DWGRM_Version.hxx"

namespace dwgtest {

using namespace morva::internal;

std::shared_ptr<DWGRD_Section> DWGTest_Sections::Make(const std::string& name, std::vector<uint8_t> bytes,
                                                      int32_t version)
{
    auto owned = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
    const DWGRD_ByteSpan span{owned->data(), owned->data() + owned->size()};
    return Over(name, span, owned, version);
}

std::shared_ptr<DWGRD_Section> DWGTest_Sections::Over(const std::string& name, DWGRD_ByteSpan span,
                                                      std::shared_ptr<const void> owner, int32_t version)
{
    auto section = std::make_shared<DWGRD_Section>();
    section->name = name;
    section->data.provider = std::make_shared<DWGRD_IndirectSourceProvider>(span, std::move(owner));
    section->data.totalSize = span.Size();
    section->data.version = version;
    section->data.pageCount = 1;
    return section;
}

DWGRD_FileStructure DWGTest_Sections::ReadR2000(const DWGRD_FileView& file)
{
    DWGRD_FileStructure structure;
    const std::size_t size = file.Size();
    auto u32At = [&](std::size_t at) -> uint32_t {
        if (at > size || size - at < 4) {
            return 0;
        }
        return uint32_t(file.begin[at]) | uint32_t(file.begin[at + 1]) << 8 | uint32_t(file.begin[at + 2]) << 16
               | uint32_t(file.begin[at + 3]) << 24;
    };
    const uint32_t count = u32At(21);
    for (uint32_t i = 0; i < count && 25 + 9 * std::size_t(i) + 9 <= size; ++i) {
        const std::size_t record = 25 + 9 * std::size_t(i);
        const uint8_t number = file.begin[record];
        const uint32_t offset = u32At(record + 1);
        uint32_t length = u32At(record + 5);
        const char* name = nullptr;
        switch (number) {
        case 0: name = DWGRD_SectionNames::kHeader; break;
        case 1: name = DWGRD_SectionNames::kClasses; break;
        case 2: name = DWGRD_SectionNames::kHandles; break;
        case 4: name = DWGRD_SectionNames::kTemplate; break;
        default: continue;
        }
        if (offset > size) {
            continue;
        }
        if (length > size - offset) {
            length = static_cast<uint32_t>(size - offset);
        }
        const DWGRD_ByteSpan span{file.begin + offset, file.begin + offset + length};
        structure.sections.Insert(Over(name, span, file.owner, DWGRM_Version::kR2000));
    }
    return structure;
}

} // namespace dwgtest
