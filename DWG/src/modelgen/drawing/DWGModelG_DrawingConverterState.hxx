// What every layout conversion of one drawing build shares: the sheets that
// received elements of their own layout, the measurement value, the code page
// and the length scale, the drawing layer of each layer record, the display order of the
// model-space entity occurrences, and the paper-space viewports met, each
// with the sheet of its layout.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <ModelData_BaseObject.hxx>
#include <ModelData_DrawingLayer.hxx>
#include <ModelData_DrawingSheet.hxx>

#include "DWGGGeom_CodePageRepair.hxx"
#include "DWGModelG_DisplayOrderKey.hxx"

namespace morva::internal {

class DWGSchema_Layer;
class DWGSchema_Viewport;

class DWGModelG_DrawingConverterState
{
public:
    DWGModelG_DrawingConverterState(uint32_t measurement, double lengthScale)
        : measurement(measurement), lengthScale(lengthScale)
    {}

    std::unordered_set<ModelData_DrawingSheet, Base_HandleHash> addedSheets;
    //! 0 imperial, any other value metric.
    uint32_t measurement;
    //! The drawing's code page (DWGCodePage), in which its texts that are not
    //! UTF-8 are read.
    uint16_t codePage = DWGCodePage::kUndefined;
    double lengthScale;
    std::unordered_map<const DWGSchema_Layer*, ModelData_DrawingLayer> layerMap;
    DWGModelG_DisplayOrderMap displayOrder;
    //! In the order they were met.
    std::vector<std::pair<ModelData_DrawingSheet, const DWGSchema_Viewport*>> recordedViewports;
};

} // namespace morva::internal
