// One custom class of the classes section.
#pragma once

#include <cstdint>

#include "DWGBase_Types.hxx"

namespace morva::internal {

struct DWGRM_ClassRecord
{
    //! Item class ids the reader tells apart; any other stored id reads as 0.
    static constexpr uint32_t kEntityClass = 0x1F2;
    static constexpr uint32_t kObjectClass = 0x1F3;

    uint16_t classNumber = 0;    //!< the type number of the class's objects (500 and above)
    DWGBase_String className;    //!< C++ class name, e.g. "AcDbDictionaryWithDefault"
    DWGBase_String applicationName;
    DWGBase_String dxfName;
    uint32_t itemClassId = 0;    //!< kEntityClass, kObjectClass or 0
};

} // namespace morva::internal
