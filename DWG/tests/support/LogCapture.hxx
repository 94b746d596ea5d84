// Captures what the SDK's logger receives while it lives.
#pragma once

#include <string>
#include <vector>

#include <Base_Logger.hxx>

namespace dwgtest {

class LogCapture
{
public:
    LogCapture() : myThreshold(morva::Base_Logger::GlobalInstance().Threshold())
    {
        myPrevious = morva::Base_Logger::GlobalInstance().SetSink(
            [this](const morva::Base_Logger::Record& r) { records.push_back(r); });
    }
    ~LogCapture()
    {
        morva::Base_Logger::GlobalInstance().SetSink(myPrevious);
        morva::Base_Logger::GlobalInstance().SetThreshold(myThreshold);
    }

    std::vector<morva::Base_Logger::Record> records;

private:
    morva::Base_Logger::Sink myPrevious;
    int myThreshold;
};

} // namespace dwgtest
