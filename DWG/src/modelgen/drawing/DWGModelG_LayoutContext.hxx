// What the conversion of one layout works with: the state shared by all
// layouts of the build and the layout's own sheet.
#pragma once

#include <ModelData_DrawingSheet.hxx>

#include "DWGModelG_DrawingConverterState.hxx"

namespace morva::internal {

class DWGModelG_LayoutContext
{
public:
    DWGModelG_LayoutContext(DWGModelG_DrawingConverterState& state, const ModelData_DrawingSheet& sheet)
        : state(&state), sheet(sheet)
    {}

    DWGModelG_DrawingConverterState* state;
    ModelData_DrawingSheet sheet;
};

} // namespace morva::internal
