#pragma once

#include <cstdint>

#include "DWGBase_Types.hxx"

namespace morva::internal {

//! One custom class of the classes section.
struct DWGRM_ClassRecord
{
    enum ItemClass : uint32_t { Other = 0, Entity = 0x1F2, NonEntity = 0x1F3 };

    uint16_t classNumber = 0;
    DWGBase_String className;
    DWGBase_String applicationName;
    DWGBase_String dxfName;
    uint32_t itemClassId = Other;
};

} // namespace morva::internal
