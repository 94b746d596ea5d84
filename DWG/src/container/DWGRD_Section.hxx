// A named section of the file and its bytes, decoded on first use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <Base_ProgressStatus.hxx>

#include "DWGBase_Types.hxx"
#include "DWGRD_Page.hxx"
#include "DWGRD_SourceProvider.hxx"

namespace morva::internal {

class DWGRD_SectionData
{
public:
    //! Where one page's bytes go in the section.
    struct PageReference
    {
        uint64_t startOffset = 0;      //!< offset of the page's bytes within the section
        uint64_t fileOffset = 0;       //!< file offset of the page (paged layout)
        uint64_t compressedSize = 0;   //!< R2007 layout
        uint64_t uncompressedSize = 0; //!< R2007 layout
        std::shared_ptr<DWGRD_Page> page;
    };

    //! What decoding the section needs; released once the bytes exist.
    struct LazyData
    {
        DWGBase_Vector<PageReference> pages;
        std::string name; //!< the section's name, for messages
        uint32_t compressed = 1; //!< 1 stored, 2 compressed
        uint32_t encrypted = 0;  //!< kept, never used
        uint64_t maxDecompressedPageSize = 0;
        //! Keeps the file's bytes alive for providers that point into them.
        std::shared_ptr<const void> fileOwner;

        //! Materialises the section: installs its provider and releases this.
        static void Load(DWGRD_SectionData& section, Base_ProgressStatus& status);
    };

    std::shared_ptr<LazyData> lazy;
    std::shared_ptr<DWGRD_SourceProvider> provider;
    uint64_t totalSize = 0;
    int32_t version = 0;
    //! Pages the section was made of (kept for reports after loading).
    std::size_t pageCount = 0;

    bool IsLoaded() const noexcept { return provider != nullptr; }
    //! Loads the section when needed (with status) and returns its bytes.
    DWGRD_ByteSpan Bytes(Base_ProgressStatus& status);
    //! The provider after loading (loads when needed).
    const std::shared_ptr<DWGRD_SourceProvider>& Provider(Base_ProgressStatus& status);
};

struct DWGRD_Section
{
    std::string name;
    DWGRD_SectionData data;
};

} // namespace morva::internal
