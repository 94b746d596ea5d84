#include "DWGRD_SourceProvider.hxx"

namespace morva::internal {

DWGRD_SourceProvider::~DWGRD_SourceProvider() = default;

DWGRD_OwnSourceProvider::DWGRD_OwnSourceProvider(DWGBase_Bytes bytes) : myBytes(std::move(bytes)) {}

DWGRD_OwnSourceProvider::~DWGRD_OwnSourceProvider() = default;

DWGRD_ByteSpan DWGRD_OwnSourceProvider::GetData() const
{
    return {myBytes.data(), myBytes.data() + myBytes.size()};
}

DWGRD_IndirectSourceProvider::DWGRD_IndirectSourceProvider(DWGRD_ByteSpan span, std::shared_ptr<const void> owner)
    : mySpan(span), myOwner(std::move(owner))
{
}

DWGRD_IndirectSourceProvider::~DWGRD_IndirectSourceProvider() = default;

DWGRD_ByteSpan DWGRD_IndirectSourceProvider::GetData() const
{
    return mySpan;
}

} // namespace morva::internal
