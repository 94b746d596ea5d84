// What a read found on its way, beyond the parsed objects: the file's
// version, its sections and the counts that tools and tests look at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morva::internal {

struct DWGBase_ReadReport
{
    std::string versionString; //!< the six characters at the start of the file
    int32_t versionCode = 0;
    int32_t maintenance = -1;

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
};

} // namespace morva::internal
