// What the SDK's tests capture of the logger.
#pragma once

#include <vector>

#include "Base_Logger.hxx"

namespace morva {

//! Collects what the logger receives while it lives.
struct LogRecords
{
    LogRecords()
    {
        previous = Base_Logger::GlobalInstance().SetSink(
            [this](const Base_Logger::Record& r) { records.push_back(r); });
    }
    ~LogRecords() { Base_Logger::GlobalInstance().SetSink(previous); }
    LogRecords(const LogRecords&) = delete;
    LogRecords& operator=(const LogRecords&) = delete;

    std::vector<Base_Logger::Record> records;
    Base_Logger::Sink previous;
};

} // namespace morva
