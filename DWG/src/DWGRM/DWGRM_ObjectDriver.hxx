// Readers of the data that objects of every type share.
#pragma once

#include <cstdint>

#include "DWGRM_ObjectStreams.hxx"
#include "DWGSchema_Color.hxx"

namespace morva::internal {

class DWGRM_ObjectDriver
{
public:
    //! The encoded colour of an entity's common data (R2004 and later): a BS
    //! of flags and colour index, then an RGB value (BL) or a colour-book
    //! reference (H), then a transparency (BL), as the flags say.
    static DWGSchema_EntityColor ReadEncodedColor(DWGRM_ObjectStreams& streams);
    //! The line weight of a stored line-weight code.
    static DWGSchema_LineWeight LineWeightFromCode(uint8_t code) noexcept;
};

} // namespace morva::internal
