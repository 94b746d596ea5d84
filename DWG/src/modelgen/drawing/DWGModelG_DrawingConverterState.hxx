// What every layout conversion of one drawing build shares: the sheets that
// received elements of their own layout, the measurement value, the code page
// and the length scale, the drawing layer of each layer record, the display
// order of the model-space entity occurrences, the paper-space viewports met,
// each with the sheet of its layout, the budget of entity occurrences that all
// layouts together may place, and the count of entities left out.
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
#include "DWGModelG_OccurrenceBudget.hxx"

namespace morva::internal {

class DWGSchema_Layer;
class DWGSchema_Viewport;

class DWGModelG_DrawingConverterState
{
public:
    //! objectCount and fileSize: the number of parsed objects and the size
    //! of their file, which size the budget.
    DWGModelG_DrawingConverterState(uint32_t measurement, double lengthScale, std::size_t objectCount = 0,
                                    uint64_t fileSize = 0)
        : measurement(measurement), lengthScale(lengthScale), occurrences(objectCount, fileSize)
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
    DWGModelG_OccurrenceBudget occurrences;
    //! Entities left out because the SDK refused their geometry.
    std::size_t entitiesLeftOut = 0;
};

} // namespace morva::internal
