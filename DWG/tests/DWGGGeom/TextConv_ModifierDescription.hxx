// A readable form of run modifiers for the text-conversion tests, so that a
// table can state the modifiers a text should give.
#pragma once

#include <string>
#include <vector>

#include <ModelData_DrawingTextModifier.hxx>

#include "DWGBase_Types.hxx"

namespace textconvtest {

//! "Kind(value)[begin,end]", e.g. "Mode(Underline,on)[0,2]",
//! "FontSize(10)[0,2]", "Color(1,0,0,1)[0,0]", "Stack(Horizontal,1)[0,2]".
std::string Describe(const morva::ModelData_DrawingTextModifier& modifier);

std::vector<std::string> Describe(const morva::internal::DWGBase_Vector<morva::ModelData_DrawingTextModifier>& list);

inline std::string Str(const morva::internal::DWGBase_String& s)
{
    return std::string(s.begin(), s.end());
}

inline morva::internal::DWGBase_String Bytes(const std::string& s)
{
    return morva::internal::DWGBase_String(s.begin(), s.end());
}

} // namespace textconvtest
