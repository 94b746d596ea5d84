// The parsed model of a real drawing, for the tests over ../shared/dwg.
#pragma once

#include <memory>
#include <string>

#include "DWGBase_Model.hxx"

namespace dwgtest {

//! Parses the drawing at a path relative to the data folder; what the read
//! logs goes to the logger as usual. Null when the file cannot be read.
std::shared_ptr<morva::internal::DWGBase_Model> ParseFile(const std::string& relative);

//! The same with the log captured and dropped.
std::shared_ptr<morva::internal::DWGBase_Model> ParseFileQuietly(const std::string& relative);

} // namespace dwgtest
