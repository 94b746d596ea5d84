// The drawing of a parsed model: one drawing layer per layer record and one
// sheet per layout whose view received elements, in the layouts' tab order.
// Model-space entities carry their place in the drawing order, taken from
// the sort tables of their blocks.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_Drawing.hxx>
#include <ModelData_DrawingSheet.hxx>

#include "DWGBase_Model.hxx"
#include "DWGModelG_DisplayOrderExtractor.hxx"
#include "DWGModelG_DrawingConverterState.hxx"

namespace morva::internal {

class DWGSchema_Layout;

//! What the transfer hands to the drawing build.
struct DWGModelG_DrawingBuildParameters
{
    //! The target model's repository, in which equal appearances share one
    //! object.
    ModelData_AppearanceRepository* repository = nullptr;
    double lengthScale = 1.0;
};

//! (tab order, sheet) of every layout whose view received elements.
using DWGModelG_SheetList = std::vector<std::pair<int32_t, ModelData_DrawingSheet>>;

//! Fills the drawing from the parsed model and returns it. Whatever a layout
//! conversion throws passes through.
ModelData_Drawing& DWGModelG_BuildDrawing(const DWGModelG_DrawingBuildParameters& parameters,
                                          ModelData_Drawing& drawing, const DWGBase_Model& model);

//! The entries of the first sort table of each block, over the parsed
//! objects in order.
DWGModelG_SortTableIndex DWGModelG_IndexSortTables(const DWGBase_Model& model);

//! Converts the object into a sheet when it is a layout: its view holds what
//! the layout's block draws; a sheet whose view received elements is added
//! to the sheet list and to the state's added sheets. Nothing for any other
//! object.
void DWGModelG_ConvertLayout(DWGModelG_DrawingConverterState& state, ModelData_AppearanceRepository& repository,
                             DWGModelG_SheetList& sheets, const DWGSchema_BaseEntity& object);

//! A new sheet named after the layout, of its paper size: a standard size
//! when width and height match one as stored, else a custom size.
ModelData_DrawingSheet DWGModelG_MakeDrawingSheet(const DWGSchema_Layout& layout);

//! (paper size code, orientation code) of a paper of width × height
//! millimetres: the first standard size within 0.1 of both, portrait (1)
//! when the plot rotation is 0, landscape (0) otherwise; 0 × 0 gives (0, 0)
//! and no match gives the custom size code 1000.
std::pair<int, int> DWGModelG_PaperSize(double width, double height, uint16_t plotRotation);

} // namespace morva::internal
