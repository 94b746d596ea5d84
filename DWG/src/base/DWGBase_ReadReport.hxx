// What a read found on its way, beyond the parsed objects: the file's
// version, its sections and the counts that tools and tests look at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morva::internal {

struct DWGBase_ReadReport
{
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
    //! Every section of the container, in the order of the file's map.
    std::vector<Section> sections;
};

} // namespace morva::internal
