// What a read found on its way, beyond the parsed objects: the file's
// version, its sections and the counts that tools and tests look at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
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

    //! Where a read spent its time, in seconds.
    struct Timing
    {
        double structure = 0.0;      //!< the container's file header, page and section maps
        double smallSections = 0.0;  //!< header variables, measurement, object map, classes
        double objectsSection = 0.0; //!< decoding the objects section's pages
        double objectLoop = 0.0;     //!< indexing, reading and (R2000) cleaning the objects
        double dataStorage = 0.0;    //!< the data-storage section, decoded and read
        double model = 0.0;          //!< the parsed model, ACIS data attached
    };

    std::string versionString; //!< the six characters at the start of the file
    int32_t versionCode = 0;
    int32_t maintenance = -1;

    //! Consumption by schema class name.
    std::map<std::string, Consumption> consumption;
    //! Objects that no driver reads, by type (the class's DXF name for custom
    //! classes, the DXF name of a fixed type, "type " and the number for a
    //! number that names neither).
    std::map<std::string, uint64_t> skippedTypes;
    //! The first kKeptObjectIssues objects that could not be read whole (a
    //! file can make one of every few of its bytes such an object).
    std::vector<ObjectIssue> objectIssues;
    static constexpr std::size_t kKeptObjectIssues = 1000;
    //! Every object that could not be read whole.
    uint64_t objectIssueCount = 0;
    //! Every section of the container, in the order of the file's map.
    std::vector<Section> sections;
    //! What the header-variables and measurement sections gave.
    struct HeaderSummary
    {
        uint64_t modelSpace = 0;     //!< handle of the *MODEL_SPACE block record
        uint32_t insertionUnits = 0; //!< INSUNITS
        uint32_t measurement = 0;    //!< 0 imperial, 1 metric
    };
    //! One record of the classes section.
    struct ClassSummary
    {
        uint32_t number = 0;
        std::string name;
        uint32_t itemClassId = 0;
    };
    //! Each set once its section has been read.
    std::optional<HeaderSummary> header;
    std::optional<std::vector<ClassSummary>> classes;
    std::optional<std::size_t> objectMapCount; //!< offsets in the object map
    Timing timing;
};

} // namespace morva::internal
