// Test-only writers of the data every object starts with, so driver tests
// need to spell out only their type's own fields.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DWGTest_ObjectImage.hxx"

namespace dwgtest {

//! The common entity data of an entity, as stored.
struct DWGTest_EntityCommon
{
    uint8_t entityMode = 2; //!< 0 owned (owner follows), 1 paper space, 2 model space
    uint64_t owner = 0;
    std::vector<uint64_t> reactors;
    bool hasXDictionary = false;
    uint64_t xDictionary = 0;
    uint16_t colorIndex = 256; //!< by layer
    bool trueColor = false;
    uint32_t rgb = 0;
    uint64_t layer = 0;
    uint8_t lineTypeFlags = 0; //!< 3: explicit, the handle follows
    uint64_t lineType = 0;
    uint8_t materialFlags = 0; //!< 3: explicit (R2007+)
    uint64_t material = 0;
    uint16_t invisibility = 0;
    uint8_t lineWeight = 29; //!< by layer
};

//! Extended data (none), graphics (none) and the common entity data.
void DWGTest_WriteEntityPrelude(DWGTest_ObjectImage& image, const DWGTest_EntityCommon& common);
//! Extended data (none), owner, reactors and extension dictionary (none) of
//! a non-entity object.
void DWGTest_WriteObjectPrelude(DWGTest_ObjectImage& image, uint64_t owner = 0);
//! Extended data (none) and the common data of a table record.
void DWGTest_WriteTableEntryPrelude(DWGTest_ObjectImage& image, const std::string& name, uint64_t owner = 0);

} // namespace dwgtest
