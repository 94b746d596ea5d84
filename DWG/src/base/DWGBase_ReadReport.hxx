// What a read found on its way, beyond the parsed objects: the file's
// version, its sections and the counts that tools and tests look at.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace morva::internal {

struct DWGBase_ReadReport
{
    //! How one class's objects were consumed by their driver: exactly, with
    //! bits left over (short), or past the end of a stream (over).
    struct Consumption
    {
        uint64_t exact = 0;
        uint64_t shortRead = 0;
        uint64_t over = 0;
    };
    //! An object that could not be read whole.
    struct ObjectIssue
    {
        uint64_t handle = 0;
        uint32_t type = 0;
        std::string className;
        uint64_t bitOffset = 0;
        std::string what;
    };
    //! One section of the file's container.
    struct Section
    {
        std::string name;
        uint64_t size = 0;  //!< bytes the section decodes to
        uint64_t pages = 0; //!< pages it is made of
    };

    std::string versionString; //!< the six characters at the start of the file
    int32_t versionCode = 0;
    int32_t maintenance = -1;

    uint64_t objectMapEntries = 0;
    //! Consumption by schema class name.
    std::map<std::string, Consumption> consumption;
    //! Objects that no driver reads, by type (the class's DXF name for custom
    //! classes, the type number otherwise).
    std::map<std::string, uint64_t> skippedTypes;
    std::vector<ObjectIssue> objectIssues;
    //! Every section of the container, in the order of the file's map.
    std::vector<Section> sections;
};

} // namespace morva::internal
