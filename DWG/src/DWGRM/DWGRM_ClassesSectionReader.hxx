// Reads the custom classes of the classes section.
#pragma once

#include <cstdint>

#include "DWGBase_Types.hxx"
#include "DWGRD_ByteSpan.hxx"
#include "DWGRD_Section.hxx"
#include "DWGRM_BitViewReader.hxx"
#include "DWGRM_ClassRecord.hxx"
#include "DWGRM_ObjectStreams.hxx"

namespace morva::internal {

class DWGRM_ClassesSectionReader
{
public:
    //! Loads the section when needed (with a status of its own) and reads its
    //! class records. A section shorter than its data offset throws
    //! DWGBase_Exception; an R2000 stored size past the section's end is cut
    //! to it.
    static DWGBase_Vector<DWGRM_ClassRecord> Read(DWGRD_Section& section, int32_t version, int32_t maintenance);

    //! The classes' bit data within the section's bytes: from the data offset
    //! to the stored size (R2000) or to the end of the bytes.
    static DWGRM_BitViewReader DataView(DWGRD_ByteSpan bytes, int32_t version, int32_t maintenance);
    //! Reads the records from split streams until the data stream runs out.
    static DWGBase_Vector<DWGRM_ClassRecord> ReadClasses(DWGRM_ObjectStreams& streams, int32_t version);
};

} // namespace morva::internal
