// The R2007 layout: a Reed-Solomon protected, compressed file header, page
// map and section map (names in UTF-16), and data pages of Reed-Solomon
// codewords, compressed or stored.
#pragma once

#include <cstdint>

#include "DWGBase_Types.hxx"
#include "DWGRD_DecodeBudget.hxx"
#include "DWGRD_FileStructure.hxx"
#include "DWGRD_FileView.hxx"
#include "DWGRD_SectionDescriptor.hxx"

namespace morva::internal {

//! A system page (page map or section map) as the file header gives it.
struct DWGRD_SystemPageR2007
{
    uint64_t compressedSize = 0;
    uint64_t uncompressedSize = 0;
    uint64_t correctionFactor = 0;
};

struct DWGRD_FileHeaderR2007
{
    uint64_t pageMapOffset = 0;  //!< file offset of the page map
    uint64_t sectionMapId = 0;   //!< page id of the section map
    DWGRD_SystemPageR2007 pageMap;
    DWGRD_SystemPageR2007 sectionMap;
};

//! Structure of an R2007 file. Structural damage throws DWGBase_Exception.
DWGRD_FileStructure DWGRD_ReadFileStructureR2007(const DWGRD_FileView& file, int32_t version);

//! The decoded file header at 0x80.
DWGRD_FileHeaderR2007 DWGRD_ReadFileHeaderR2007(DWGRD_ByteSpan file);

//! The 0x110 header bytes from the 717 data bytes of the header's
//! codewords: a compressed size at 0x18 (negative: stored), the data from
//! 0x20, zero-padded.
DWGBase_Bytes DWGRD_DecodeFileHeaderDataR2007(DWGRD_ByteSpan data);

//! The decoded bytes of a system page stored at run.begin, taken from the
//! file's budget.
DWGBase_Bytes DWGRD_ReadSystemPageR2007(DWGRD_ByteSpan run, const DWGRD_SystemPageR2007& page, const char* what,
                                        DWGRD_DecodeBudget& budget);

//! Section records of a decoded R2007 section map.
DWGBase_Vector<DWGRD_SectionDescriptor> DWGRD_ReadSectionMap2007(DWGRD_ByteSpan data);

//! The page-map key of an R2007 page id: its low 32 bits, as a signed value.
constexpr uint64_t DWGRD_PageKeyR2007(uint64_t id) noexcept
{
    return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(id))));
}

} // namespace morva::internal
