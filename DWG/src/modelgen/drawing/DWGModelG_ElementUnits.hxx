// What an element of the drawing takes from the occurrence budget: a unit
// for each curve or point it holds (a leader's branches and contents), two
// for each curve of a hatch's contours (which take about twice the memory
// of a curve of a curve set), one for each 64 characters of its text, and
// at least one. One entity can draw as much as its record in the file holds
// (a hatch of thousands of paths, a text of a megabyte): counted so, what a
// block inserted many times draws is bounded by the budget, whatever the
// entities in it.
#pragma once

#include <cstddef>

#include <ModelData_DrawingDimension.hxx>
#include <ModelData_DrawingHatch.hxx>
#include <ModelData_DrawingLeader.hxx>
#include <ModelData_DrawingText.hxx>

namespace morva::internal {

std::size_t DWGModelG_ElementUnits(const ModelData_DrawingText& text);
std::size_t DWGModelG_ElementUnits(const ModelData_DrawingHatch& hatch);
std::size_t DWGModelG_ElementUnits(const ModelData_DrawingDimension& dimension);
std::size_t DWGModelG_ElementUnits(const ModelData_DrawingLeader& leader);

} // namespace morva::internal
