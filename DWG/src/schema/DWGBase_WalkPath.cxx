#include "DWGBase_WalkPath.hxx"

#include <algorithm>
#include <string>

#include <Base_Logger.hxx>

#include "DWGSchema_BaseEntity.hxx"

namespace morva::internal {

DWGBase_WalkPath::DWGBase_WalkPath()
{
    myObjects.reserve(16);
}

bool DWGBase_WalkPath::Contains(const DWGSchema_BaseEntity* object) const noexcept
{
    return object && std::find(myObjects.begin(), myObjects.end(), object) != myObjects.end();
}

bool DWGBase_WalkPath::Enter(const DWGSchema_BaseEntity& object)
{
    if (myObjects.size() >= kMaxDepth) {
        if (!myDepthLogged) {
            myDepthLogged = true;
            Base_Logger& logger = Base_Logger::GlobalInstance();
            if (logger.CanAccept(Base_Logger::Warning)) {
                const std::string message = "DWG object " + std::to_string(object.handle) + " lies "
                                            + std::to_string(kMaxDepth)
                                            + " objects deep below the walk's start: it and what lies deeper"
                                              " are left out";
                logger.ForcedLog(Base_Logger::Warning, Base_UTF16String(message), MORVA_SOURCE_LOCATION);
            }
        }
        return false;
    }
    if (Contains(&object)) {
        return false;
    }
    myObjects.push_back(&object);
    return true;
}

void DWGBase_WalkPath::Leave() noexcept
{
    if (!myObjects.empty()) {
        myObjects.pop_back();
    }
}

} // namespace morva::internal
