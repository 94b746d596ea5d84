#include "Base_Logger.hxx"

#include <cstdio>

namespace morva {

namespace {

const char* LevelName(int level)
{
    static const char* const names[] = {"trace", "debug", "info", "warning", "error", "fatal"};
    return level >= 0 && level <= 5 ? names[level] : "log";
}

void WriteToStandardError(const Base_Logger::Record& r)
{
    std::fprintf(stderr, "[%s] %s\n", LevelName(r.level), r.message.c_str());
}

} // namespace

Base_Logger::Base_Logger() : myThreshold(Warning), mySink(WriteToStandardError) {}

Base_Logger& Base_Logger::GlobalInstance()
{
    static Base_Logger theLogger;
    return theLogger;
}

bool Base_Logger::CanAccept(int level) const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return level >= myThreshold;
}

void Base_Logger::ForcedLog(int level, const Base_UTF16String& message, const Base_SourceLocation& where)
{
    Record r{level, message.ToUTF8().Std(), where.file ? where.file : "", where.function ? where.function : "",
             where.line};
    Sink sink;
    {
        std::lock_guard<std::mutex> lock(myMutex);
        sink = mySink;
    }
    sink(r);
}

int Base_Logger::Threshold() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return myThreshold;
}

void Base_Logger::SetThreshold(int level)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myThreshold = level;
}

Base_Logger::Sink Base_Logger::SetSink(Sink sink)
{
    std::lock_guard<std::mutex> lock(myMutex);
    Sink previous = std::move(mySink);
    mySink = sink ? std::move(sink) : Sink(WriteToStandardError);
    return previous;
}

} // namespace morva
