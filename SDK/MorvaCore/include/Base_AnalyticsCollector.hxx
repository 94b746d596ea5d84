// Collects what readers report about their use. Nothing leaves the process:
// the collector keeps the entries for whoever asks.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "Base_Macros.hxx"

namespace morva {

class Base_ReaderParameters;

//! The token under which one reader's events are recorded.
class MORVACORE_EXPORT Base_AnalyticsContext
{
public:
    Base_AnalyticsContext();
    uint64_t Id() const noexcept { return myId; }

private:
    uint64_t myId;
};

class MORVACORE_EXPORT Base_AnalyticsCollector
{
public:
    struct Entry
    {
        uint64_t context;
        std::string key;
        std::string value;
    };

    static Base_AnalyticsCollector& GlobalInstance();

    void AddParam(const Base_AnalyticsContext& context, const std::string& key, const std::string& value);
    //! Records every setting of the parameters as its own entry.
    void AddReaderParameters(const Base_AnalyticsContext& context, const Base_ReaderParameters& parameters);

    std::vector<Entry> Entries() const;
    void Clear();

private:
    Base_AnalyticsCollector() = default;

    mutable std::mutex myMutex;
    std::vector<Entry> myEntries;
};

} // namespace morva
