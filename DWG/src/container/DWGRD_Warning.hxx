// Warnings of the container: damage that costs part of a section, not the file.
#pragma once

#include <string>

#include <Base_Logger.hxx>

namespace morva::internal {

//! Logs message at the warning level (3) when the logger accepts it.
void DWGRD_Warn(const std::string& message, const Base_SourceLocation& where);

} // namespace morva::internal
