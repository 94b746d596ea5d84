// Where a section's bytes come from, once they exist.
#pragma once

#include <cstddef>
#include <memory>

#include "DWGBase_Types.hxx"
#include "DWGRD_ByteSpan.hxx"

namespace morva::internal {

class DWGRD_SourceProvider
{
public:
    virtual ~DWGRD_SourceProvider();
    //! The bytes; valid as long as the provider lives.
    virtual DWGRD_ByteSpan GetData() const = 0;
    std::size_t Size() const { return GetData().Size(); }
};

//! Owns its bytes (decoded pages, assembled blobs).
class DWGRD_OwnSourceProvider : public DWGRD_SourceProvider
{
public:
    explicit DWGRD_OwnSourceProvider(DWGBase_Bytes bytes);
    ~DWGRD_OwnSourceProvider() override;
    DWGRD_ByteSpan GetData() const override;

private:
    DWGBase_Bytes myBytes;
};

//! A view into bytes that owner keeps alive (the file mapping, or another
//! provider's buffer).
class DWGRD_IndirectSourceProvider : public DWGRD_SourceProvider
{
public:
    DWGRD_IndirectSourceProvider(DWGRD_ByteSpan span, std::shared_ptr<const void> owner);
    ~DWGRD_IndirectSourceProvider() override;
    DWGRD_ByteSpan GetData() const override;

private:
    DWGRD_ByteSpan mySpan;
    std::shared_ptr<const void> myOwner;
};

} // namespace morva::internal
