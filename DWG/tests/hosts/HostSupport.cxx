/*
 * Gives test hosts a C view of SDK objects: opaque pointers are cast to the base classes, and
 * flags travel as 0 or 1. A second part redirects the global logger into a list guarded by a
 * mutex, which the count and last-message functions read.
 */
#include "HostSupport.hxx"

#include <mutex>
#include <string>
#include <vector>

#include <Base_Logger.hxx>
#include <Base_Reader.hxx>
#include <Base_ReaderParameters.hxx>

using morva::Base_Reader;
using morva::Base_ReaderParameters;

namespace {

// A cast from void* neither checks nor adjusts the address, so the caller must pass the upcast
// pointer.
Base_ReaderParameters& Parameters(void* p)
{
    return *static_cast<Base_ReaderParameters*>(p);
}

std::mutex theLogMutex;
std::vector<std::string> theLog;
std::string theLastMessage;

} // namespace

extern "C" {

int HostSupport_ReadDrawing(void* p)
{
    return Parameters(p).ReadDrawing() ? 1 : 0;
}

void HostSupport_SetReadDrawing(void* p, int value)
{
    Parameters(p).SetReadDrawing(value != 0);
}

void HostSupport_SetDelayedConversion(void* p, int value)
{
    Parameters(p).SetDelayedConversion(value != 0);
}

double HostSupport_LengthScale(void* p)
{
    return Parameters(p).LengthScale();
}

void HostSupport_SetLengthScale(void* p, double value)
{
    Parameters(p).SetLengthScale(value);
}

int HostSupport_SameSettings(void* p, void* q)
{
    // Compares identity, not values: two separate objects with equal settings give 0.
    return Parameters(p).Impl() == Parameters(q).Impl() ? 1 : 0;
}

long HostSupport_ShareCount(void* p)
{
    return Parameters(p).Impl().use_count();
}

double HostSupport_ProgressWeight(void* reader)
{
    return static_cast<Base_Reader*>(reader)->Private()->ProgressWeight();
}

void HostSupport_StartLogCapture(void)
{
    morva::Base_Logger& logger = morva::Base_Logger::GlobalInstance();
    logger.SetThreshold(0);
    logger.SetSink([](const morva::Base_Logger::Record& record) {
        std::lock_guard<std::mutex> lock(theLogMutex);
        theLog.push_back(record.message);
    });
}

int HostSupport_CapturedLogCount(void)
{
    std::lock_guard<std::mutex> lock(theLogMutex);
    return static_cast<int>(theLog.size());
}

const char* HostSupport_LastLogMessage(void)
{
    std::lock_guard<std::mutex> lock(theLogMutex);
    // Copied under the lock, so the returned pointer survives growth of the list. It holds until
    // the next call of this function.
    theLastMessage = theLog.empty() ? std::string() : theLog.back();
    return theLastMessage.c_str();
}

} // extern "C"
