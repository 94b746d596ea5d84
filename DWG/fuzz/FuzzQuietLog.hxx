// Fuzz targets read damaged input by the million: the warnings the library
// logs about it would only slow them down. Included once per target.
#pragma once

#include <Base_Logger.hxx>

namespace {

const bool theLogIsQuiet = [] {
    morva::Base_Logger::GlobalInstance().SetThreshold(morva::Base_Logger::Fatal + 1);
    return true;
}();

} // namespace
