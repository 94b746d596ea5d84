// What a read found on its way, beyond the parsed objects: the file's
// version, its sections and the counts that tools and tests look at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morva::internal {

struct DWGBase_ReadReport
{
    std::string versionString; //!< the six characters at the start of the file
    int32_t versionCode = 0;
    int32_t maintenance = -1;
};

} // namespace morva::internal
