#include "DWGModelG_OccurrenceBudget.hxx"

#include <algorithm>
#include <limits>
#include <string>

#include <Base_Logger.hxx>

namespace morva::internal {

DWGModelG_OccurrenceBudget::DWGModelG_OccurrenceBudget(std::size_t objectCount, uint64_t fileSize)
{
    const uint64_t objects = objectCount;
    const uint64_t most = std::numeric_limits<uint64_t>::max() / kPerObject;
    const uint64_t byObjects = std::min(objects, most) * kPerObject;
    myLimit = std::max(kMinimum, std::min(byObjects, fileSize / kFileBytes));
}

bool DWGModelG_OccurrenceBudget::TakeAtDepth(std::size_t count, std::size_t insertDepth, uint64_t handle)
{
    // Within the limit, neither product can wrap.
    const uint64_t left = myLimit - myUsed;
    const uint64_t each = static_cast<uint64_t>(insertDepth) + 1;
    if (!mySpent && (count == 0 || (each <= left && count <= left / each))) {
        myUsed += count * each;
        return true;
    }
    if (!mySpent) {
        mySpent = true;
        Base_Logger& logger = Base_Logger::GlobalInstance();
        if (logger.CanAccept(Base_Logger::Warning)) {
            const std::string message = "DWG object " + std::to_string(handle)
                                        + " is left out of the drawing, with all the drawing would place after it:"
                                          " it has placed "
                                        + std::to_string(myUsed) + " of the " + std::to_string(myLimit)
                                        + " units of entity occurrences it allows";
            logger.ForcedLog(Base_Logger::Warning, Base_UTF16String(message), MORVA_SOURCE_LOCATION);
        }
    }
    return false;
}

} // namespace morva::internal
