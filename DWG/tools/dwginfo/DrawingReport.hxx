// What dwginfo prints of the drawing a transfer built (--drawing): the
// layers, and the sheets in order with their size, views and elements by
// kind, and the range of the display order the elements carry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <ModelData_Drawing.hxx>

#include "JsonWriter.hxx"

namespace dwginfo {

struct DrawingLayerReport
{
    std::string name;
    bool visible = true;
    std::size_t elements = 0;
};

//! Elements of one sheet (all its views) by kind.
struct DrawingElementCounts
{
    std::size_t curveSets = 0;
    std::size_t curves = 0; //!< curves of the curve sets
    std::size_t contours = 0;
    std::size_t pointSets = 0;
    std::size_t points = 0;
    std::size_t texts = 0;
    std::size_t hatches = 0;
    std::size_t dimensions = 0;
    std::size_t leaders = 0;
};

struct DrawingSheetReport
{
    std::string name;
    bool custom = false;
    int sizeCode = 0;
    int orientation = 0;
    double width = 0.0;
    double height = 0.0;
    std::size_t views = 0;
    DrawingElementCounts counts;
};

struct DrawingReport
{
    //! False when the model holds no drawing.
    bool made = false;
    std::vector<DrawingLayerReport> layers;
    std::vector<DrawingSheetReport> sheets;
    //! Smallest and largest display order of the elements that carry one.
    std::optional<uint64_t> firstOrder;
    std::optional<uint64_t> lastOrder;
};

DrawingReport DescribeDrawing(const morva::ModelData_Drawing& drawing);

void WriteDrawingJson(const DrawingReport& report, JsonWriter& w);
void WriteDrawingText(const DrawingReport& report, std::string& out);

} // namespace dwginfo
