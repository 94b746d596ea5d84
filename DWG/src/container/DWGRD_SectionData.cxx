#include "DWGRD_Section.hxx"

namespace morva::internal {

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
