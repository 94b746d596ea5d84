#include "DWGRD_MakeSectionSourceProvider.hxx"
#include "DWGRD_Section.hxx"

namespace morva::internal {

void DWGRD_SectionData::LazyData::Load(DWGRD_SectionData& section, Base_ProgressStatus& status)
{
    // Keep the lazy data alive through the call: it is released below.
    const std::shared_ptr<LazyData> lazy = section.lazy;
    if (!lazy) {
        return;
    }
    section.provider = DWGRD_MakeSectionSourceProvider({*lazy, section.totalSize, section.version}, status);
    section.lazy.reset();
}

const std::shared_ptr<DWGRD_SourceProvider>& DWGRD_SectionData::Provider(Base_ProgressStatus& status)
{
    if (!provider && lazy) {
        LazyData::Load(*this, status);
    }
    return provider;
}

DWGRD_ByteSpan DWGRD_SectionData::Bytes(Base_ProgressStatus& status)
{
    const auto& p = Provider(status);
    return p ? p->GetData() : DWGRD_ByteSpan{};
}

} // namespace morva::internal
