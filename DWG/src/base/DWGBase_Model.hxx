// The parsed drawing that a read leaves behind.
#pragma once

#include <cstdint>
#include <memory>

#include <Base_HandledObject.hxx>

#include "DWGBase_ReadReport.hxx"
#include "DWGBase_Types.hxx"
#include "DWGSchema_BaseEntity.hxx"

namespace morva::internal {

class DWGSchema_BlockHeader;

struct DWGBase_Model
{
    //! Block header of the model-space block; null when the header's handle
    //! names no block header.
    const DWGSchema_BlockHeader* modelSpace = nullptr;
    //! INSUNITS header variable.
    uint32_t insertionUnits = 0;
    //! The 16-bit value of the measurement section (0 imperial, 1 metric).
    uint32_t measurement = 0;
    //! The drawing's code page: the file header's 16-bit value at byte 0x13,
    //! in the DWG numbering of code pages (30 ANSI_1252, 39 ANSI_936; 0 when
    //! the file is too short to state one). R2000 texts are bytes of this
    //! code page; later versions store their texts as UTF-16.
    uint16_t codePage = 0;
    //! The size in bytes of the file the model was read from (0 for a model
    //! that no file gave). What the transfer may expand the model to is
    //! bounded by it.
    uint64_t fileSize = 0;
    //! Every parsed object, in ascending handle order.
    DWGBase_Vector<Base_Handle<DWGSchema_BaseEntity>> objects;

    //! What the read found on its way (for tools and tests).
    DWGBase_ReadReport report;
};

} // namespace morva::internal
