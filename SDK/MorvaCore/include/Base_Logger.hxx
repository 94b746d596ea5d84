// The SDK's logger. Levels run from 0 (trace) to 5 (fatal); a message is
// accepted when its level is at least the threshold (3, warnings, by default).
#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "Base_Macros.hxx"
#include "Base_UTF16String.hxx"

namespace morva {

struct Base_SourceLocation
{
    const char* file;
    const char* function;
    int line;
};

#define MORVA_SOURCE_LOCATION (::morva::Base_SourceLocation{__FILE__, __func__, __LINE__})

class MORVACORE_EXPORT Base_Logger
{
public:
    enum Level { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Fatal = 5 };

    struct Record
    {
        int level;
        std::string message; //!< UTF-8
        std::string file;
        std::string function;
        int line;
    };
    using Sink = std::function<void(const Record&)>;

    static Base_Logger& GlobalInstance();

    bool CanAccept(int level) const;
    //! Logs without testing the level.
    void ForcedLog(int level, const Base_UTF16String& message, const Base_SourceLocation& where);

    int Threshold() const;
    void SetThreshold(int level);
    //! Replaces where records go; returns the previous sink. An empty sink
    //! restores the default (standard error).
    Sink SetSink(Sink sink);

private:
    Base_Logger();

    mutable std::mutex myMutex;
    int myThreshold;
    Sink mySink;
};

} // namespace morva
