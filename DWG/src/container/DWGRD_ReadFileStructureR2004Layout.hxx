// The paged layout of R2010 and later files: a masked file header, a page
// map, a section map, and data pages with a 32-byte header masked with their
// file offset. The section builder is shared with the R2007 layout.
#pragma once

#include <cstdint>

#include "DWGBase_Types.hxx"
#include "DWGRD_DecodeBudget.hxx"
#include "DWGRD_DecompressResult.hxx"
#include "DWGRD_FileStructure.hxx"
#include "DWGRD_FileView.hxx"
#include "DWGRD_SectionDescriptor.hxx"

namespace morva::internal {

//! A page-map entry: a page number (negative for a gap) and its stored size.
struct DWGRD_PageMapEntry
{
    int64_t number = 0;
    uint64_t size = 0;
};

//! Structure of a paged file. Structural damage throws DWGBase_Exception.
DWGRD_FileStructure DWGRD_ReadFileStructureR2004Layout(const DWGRD_FileView& file, int32_t version);

//! The data of the system page at offset of file: its 20-byte header, then
//! its compressed bytes, decompressed when its compression type is 2, as
//! stored when it is 1, and no bytes for any other type. What it decodes to
//! is taken from the file's budget. what names the page in messages.
DWGBase_Bytes DWGRD_ReadSystemPage2004(DWGRD_ByteSpan file, uint64_t offset, const char* what,
                                       DWGRD_DecodeBudget& budget);

//! A decompressor into a new buffer that grows as it is written.
using DWGRD_GrowingDecompress = DWGBase_Bytes (*)(DWGRD_ByteSpan, std::size_t, DWGRD_DecompressResult&);
//! Decodes a system page's compressed data, which states it decodes to
//! statedSize bytes, into output that grows as it is decoded, and takes what
//! it decoded from the budget. Corrupt data, and a stated size beyond what
//! the budget has left, throw DWGBase_Exception.
DWGBase_Bytes DWGRD_DecodeSystemPage(DWGRD_ByteSpan data, uint64_t statedSize, const char* what,
                                     DWGRD_DecodeBudget& budget, DWGRD_GrowingDecompress decompress);

//! Page-map entries: 8 bytes each {i32 number, u32 size} from version 1022
//! on, a gap (number 0 or below) followed by 16 bytes that are skipped;
//! 16 bytes {u64 size, u64 id} before.
DWGBase_Vector<DWGRD_PageMapEntry> DWGRD_ReadPageMapEntries(DWGRD_ByteSpan data, int32_t version);

//! The section descriptions of a decoded section map of the paged layout.
DWGBase_Vector<DWGRD_SectionDescriptor> DWGRD_ReadSectionInfo2004(DWGRD_ByteSpan data);

//! Makes one unloaded section per descriptor. Every page named must be in the
//! page map, a section's size must not exceed what its pages can deliver,
//! and the sizes of all sections are taken from the file's budget; otherwise
//! DWGBase_Exception.
void DWGRD_BuildPagedSections(int32_t version, DWGRD_SectionMap& sections,
                              const DWGBase_Vector<DWGRD_SectionDescriptor>& descriptors, const DWGRD_PageMap& pages,
                              const std::shared_ptr<const void>& fileOwner, DWGRD_DecodeBudget& budget);

//! The largest number of section bytes one data page of the paged layout can
//! deliver, given its bytes in the file (header included).
uint64_t DWGRD_PageCapacity2004(uint64_t pageBytes, uint32_t compressed, uint64_t maxDecompressedPageSize);

} // namespace morva::internal
