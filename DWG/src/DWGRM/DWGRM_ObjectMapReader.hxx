// Reads the object map: where each object starts.
#pragma once

#include <cstdint>

#include "DWGBase_Types.hxx"
#include "DWGRD_ByteSpan.hxx"
#include "DWGRD_Section.hxx"

namespace morva::internal {

class DWGRM_ObjectMapReader
{
public:
    //! Loads the section when needed (with a status of its own) and reads the
    //! offsets of all objects, in map order: file offsets in R2000 files,
    //! offsets into the objects section in later ones.
    static DWGBase_Vector<uint32_t> Read(DWGRD_Section& section, int32_t version);
    //! The same over the section's bytes.
    static DWGBase_Vector<uint32_t> ReadOffsets(DWGRD_ByteSpan bytes, int32_t version);
};

} // namespace morva::internal
