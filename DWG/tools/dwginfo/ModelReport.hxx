// What dwginfo prints of a parsed model: objects by class, blocks with their
// children, layers, line types and how each class's objects were consumed.
#pragma once

#include <string>

#include "DWGBase_Model.hxx"
#include "JsonWriter.hxx"

namespace dwginfo {

void WriteModelJson(const morva::internal::DWGBase_Model& model, JsonWriter& w);
void WriteModelText(const morva::internal::DWGBase_Model& model, std::string& out);

} // namespace dwginfo
