// A section as the section map of a paged file describes it, before its
// pages are looked up.
#pragma once

#include <cstdint>
#include <string>

#include "DWGBase_Types.hxx"

namespace morva::internal {

struct DWGRD_SectionDescriptor
{
    struct PageEntry
    {
        int64_t number = 0;            //!< page number (page id of R2007 files)
        uint64_t size = 0;             //!< stored size as the map gives it
        uint64_t startOffset = 0;      //!< offset of the page's bytes within the section
        uint64_t compressedSize = 0;   //!< R2007 layout
        uint64_t uncompressedSize = 0; //!< R2007 layout
    };

    std::string name;
    DWGBase_Vector<PageEntry> pages;
    uint64_t dataSize = 0;
    uint64_t maxDecompressedPageSize = 0;
    uint32_t compressed = 0; //!< 1 stored, 2 compressed
    uint32_t encrypted = 0;
};

} // namespace morva::internal
