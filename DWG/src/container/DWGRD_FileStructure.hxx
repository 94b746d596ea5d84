// The container structure of a file: its pages and its named sections.
#pragma once

#include <cstdint>

#include "DWGRD_FileView.hxx"
#include "DWGRD_PageMap.hxx"
#include "DWGRD_SectionMap.hxx"

namespace morva::internal {

struct DWGRD_FileStructure
{
    DWGRD_FileStructure() = default;
    DWGRD_FileStructure(DWGRD_FileStructure&&) = default;
    DWGRD_FileStructure& operator=(DWGRD_FileStructure&&) = default;
    DWGRD_FileStructure(const DWGRD_FileStructure&) = delete;
    DWGRD_FileStructure& operator=(const DWGRD_FileStructure&) = delete;

    DWGRD_PageMap pages;
    DWGRD_SectionMap sections;
};

//! Builds the structure of the file's layout: R2000 section locators, the
//! R2007 layout, or the paged layout of R2010 and later. Structural damage
//! throws DWGBase_Exception.
DWGRD_FileStructure DWGRD_ReadFileStructure(const DWGRD_FileView& file, int32_t version);

} // namespace morva::internal
