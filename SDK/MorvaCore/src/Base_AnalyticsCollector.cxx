/*
 * Collects key and value entries in a list, each marked with the id of the context it was added
 * under. The list grows until Clear, and a mutex guards it so that threads can add and read
 * concurrently.
 */
#include "Base_AnalyticsCollector.hxx"

#include <atomic>
#include <sstream>

#include "Base_ReaderParameters.hxx"

namespace morva {

namespace {
// Atomic, so contexts constructed on different threads draw different ids.
std::atomic<uint64_t> theNextContext{1};
}

Base_AnalyticsContext::Base_AnalyticsContext() : myId(theNextContext.fetch_add(1)) {}

Base_AnalyticsCollector& Base_AnalyticsCollector::GlobalInstance()
{
    static Base_AnalyticsCollector theCollector;
    return theCollector;
}

void Base_AnalyticsCollector::AddParam(const Base_AnalyticsContext& context, const std::string& key,
                                       const std::string& value)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myEntries.push_back({context.Id(), key, value});
}

void Base_AnalyticsCollector::AddReaderParameters(const Base_AnalyticsContext& context,
                                                  const Base_ReaderParameters& parameters)
{
    // Default stream format keeps six significant digits: 0.0254 stays as it is, 1234567 becomes
    // 1.23457e+06.
    auto number = [](double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    };
    // AddParam locks for each entry. The mutex must not be held here, as it is not recursive;
    // entries from other threads may fall in between.
    AddParam(context, "ReadDrawing", parameters.ReadDrawing() ? "true" : "false");
    AddParam(context, "DelayedConversion", parameters.DelayedConversion() ? "true" : "false");
    AddParam(context, "LengthUnit", std::to_string(parameters.LengthUnit()));
    AddParam(context, "LengthScale", number(parameters.LengthScale()));
    AddParam(context, "AngleUnit", number(parameters.AngleUnit()));
}

std::vector<Base_AnalyticsCollector::Entry> Base_AnalyticsCollector::Entries() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return myEntries;
}

void Base_AnalyticsCollector::Clear()
{
    std::lock_guard<std::mutex> lock(myMutex);
    myEntries.clear();
}

} // namespace morva
