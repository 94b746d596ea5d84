// Turning a section's page references into its bytes.
#pragma once

#include <cstdint>
#include <memory>

#include <Base_ProgressStatus.hxx>

#include "DWGBase_Types.hxx"
#include "DWGRD_Section.hxx"
#include "DWGRD_SourceProvider.hxx"

namespace morva::internal {

//! What decoding a section needs.
struct DWGRD_SectionLoadParameters
{
    const DWGRD_SectionData::LazyData& lazy;
    uint64_t totalSize;
    int32_t version;
};

//! The provider of a section's bytes: for R2000 a view of its span of the
//! file, for R2007 and the paged layout a buffer of the section's full size
//! into which every page is decoded once. Page decoding reports one progress
//! step per 25 pages on status and stops early when it is cancelled; the
//! provider then holds the pages decoded so far and zeros elsewhere. A
//! damaged data page decodes as far as it is sound, and a warning is logged.
std::shared_ptr<DWGRD_SourceProvider> DWGRD_MakeSectionSourceProvider(const DWGRD_SectionLoadParameters& params,
                                                                      Base_ProgressStatus& status);

//! The section's bytes decoded from pages of the paged layout.
DWGBase_Bytes DWGRD_AssemblePages2004(const DWGRD_SectionLoadParameters& params, Base_ProgressStatus& status);
//! The section's bytes decoded from pages of the R2007 layout.
DWGBase_Bytes DWGRD_AssemblePages2007(const DWGRD_SectionLoadParameters& params, Base_ProgressStatus& status);

//! Decodes one data page of the paged layout into [out, out + room): its
//! 32-byte header masked with the page's file offset gives the size of the
//! data that follows it; compressed 2 decompresses it, 1 copies it, any other
//! value gives nothing. Returns the bytes written; damage is logged.
std::size_t DWGRD_DecodeDataPage(const DWGRD_SectionData::PageReference& ref, uint32_t compressed, uint8_t* out,
                                 std::size_t room, const std::string& sectionName);

} // namespace morva::internal
