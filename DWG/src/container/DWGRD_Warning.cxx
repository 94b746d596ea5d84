#include "DWGRD_Warning.hxx"

namespace morva::internal {

void DWGRD_Warn(const std::string& message, const Base_SourceLocation& where)
{
    Base_Logger& logger = Base_Logger::GlobalInstance();
    if (logger.CanAccept(Base_Logger::Warning)) {
        logger.ForcedLog(Base_Logger::Warning, Base_UTF16String(message), where);
    }
}

} // namespace morva::internal
