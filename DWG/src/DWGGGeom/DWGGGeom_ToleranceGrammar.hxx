// The tolerances written in a dimension's MText: stacked deviations
// ("\S+0.1^-0.05;") and plus-minus values ("%%p0.1") become tolerance
// attributes of the drawing dimension. The rest of the contents is read past
// and dropped.
#pragma once

#include <string_view>

#include <ModelData_DrawingDimension.hxx>

#include "DWGBase_Types.hxx"

namespace morva::internal {
namespace DWGGGeom_ToleranceGrammar {

//! Parses MText contents as far as they match and adds one
//! ModelData_DrawingDimensionToleranceAttribute (lower, upper) to the
//! dimension for each tolerance found, in order. Numbers that do not read
//! and invalid code points are logged (level 3) and parsing goes on.
void AddTolerances(std::string_view contents, ModelData_DrawingDimension& dimension);

//! A tolerance number: "12.5", or degrees and minutes "1D30" (1.5; "12D"
//! gives 0). Each number reads as ReadLeadingDouble reads it (as the C
//! library's strtod in the "C" locale, whatever the host's): leading white
//! space skipped, the longest numeric prefix taken, the rest ignored. Throws
//! std::invalid_argument when there is no number and std::out_of_range
//! when it is out of range.
double ParseDegreesMinutes(const DWGBase_String& text);

} // namespace DWGGGeom_ToleranceGrammar
} // namespace morva::internal
