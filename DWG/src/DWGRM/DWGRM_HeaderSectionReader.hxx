// Reads the header-variables section as far as the last variable the reader
// keeps.
#pragma once

#include <cstddef>
#include <cstdint>

#include "DWGRD_ByteSpan.hxx"
#include "DWGRD_Section.hxx"
#include "DWGRM_BitViewReader.hxx"
#include "DWGRM_HeaderVariables.hxx"
#include "DWGRM_ObjectStreams.hxx"

namespace morva::internal {

class DWGRM_HeaderSectionReader
{
public:
    //! Loads the section when needed (with a status of its own) and reads its
    //! variables. A section shorter than its data offset throws
    //! DWGBase_Exception; a stored size past the section's end is cut to it.
    static DWGRM_HeaderVariables Read(DWGRD_Section& section, int32_t version, int32_t maintenance);

    //! The variables' bit data within the section's bytes: from the data
    //! offset, as many bytes as the size at offset 16 says (cut to the bytes).
    static DWGRM_BitViewReader DataView(DWGRD_ByteSpan bytes, int32_t version, int32_t maintenance);
    //! Reads the variables in their stored order from split streams.
    static DWGRM_HeaderVariables ReadVariables(DWGRM_ObjectStreams& streams, int32_t version);

    //! Where the bit data of the header-variables and classes sections starts:
    //! 20 after a 32-bit size, or 24 after a 64-bit one (R2010 and R2013 files
    //! of maintenance releases above 3 or unknown, and R2018 files).
    static std::size_t DataOffset(int32_t version, int32_t maintenance) noexcept;
    //! The size at offset 16 of such a section, checked: throws
    //! DWGBase_Exception when the section is shorter than the data offset
    //! and cuts the size to the bytes after it.
    static uint64_t StoredDataSize(DWGRD_ByteSpan bytes, int32_t version, int32_t maintenance, const char* what);
};

} // namespace morva::internal
