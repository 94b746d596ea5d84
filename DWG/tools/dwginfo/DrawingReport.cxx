/*
 * Boils a drawing down to a plain DrawingReport and prints that as JSON or as text.
 * DescribeDrawing walks sheets, views and elements, passing each element to a Counter for the
 * sheet's tallies and to NoteOrders for the display order range of the whole drawing. The two
 * writers read only the report, so they need no access to the drawing, and both handle a report
 * whose made flag is false.
 */
#include "DrawingReport.hxx"

#include <algorithm>
#include <cstdio>

#include <ModelData_DrawingCurveSet.hxx>
#include <ModelData_DrawingDisplayOrderAttribute.hxx>
#include <ModelData_DrawingElementVoidVisitor.hxx>
#include <ModelData_DrawingPointSet.hxx>
#include <ModelData_DrawingSheet.hxx>
#include <ModelData_DrawingView.hxx>

namespace dwginfo {

using namespace morva;

namespace {

// Tallies elements by kind into the counts of one sheet. Accept picks the overload, and a kind
// without an override here changes no count.
class Counter : public ModelData_DrawingElementVoidVisitor
{
public:
    explicit Counter(DrawingElementCounts& counts) : myCounts(counts) {}

    void operator()(ModelData_DrawingCurveSet& element) override
    {
        ++myCounts.curveSets;
        // Sets and their curves are counted separately: two sets of 3 and 5 curves give 2 curve
        // sets and 8 curves.
        myCounts.curves += element.NumberOfCurves();
    }
    void operator()(ModelData_DrawingPiecewiseContour&) override { ++myCounts.contours; }
    void operator()(ModelData_DrawingPointSet& element) override
    {
        ++myCounts.pointSets;
        myCounts.points += element.NumberOfPoints();
    }
    void operator()(ModelData_DrawingText&) override { ++myCounts.texts; }
    void operator()(ModelData_DrawingHatch&) override { ++myCounts.hatches; }
    // The five dimension kinds share one total, so the report does not tell them apart.
    void operator()(ModelData_DrawingLinearDimension&) override { ++myCounts.dimensions; }
    void operator()(ModelData_DrawingAngularDimension&) override { ++myCounts.dimensions; }
    void operator()(ModelData_DrawingRadialDimension&) override { ++myCounts.dimensions; }
    void operator()(ModelData_DrawingDiametricDimension&) override { ++myCounts.dimensions; }
    void operator()(ModelData_DrawingArcLengthDimension&) override { ++myCounts.dimensions; }
    void operator()(ModelData_DrawingLeader&) override { ++myCounts.leaders; }

private:
    // A reference, not a copy: the counts must outlive the counter.
    DrawingElementCounts& myCounts;
};

// Widens the report's order range by the orders found on one element. An element without such an
// attribute leaves the range as it was.
void NoteOrders(const ModelData_DrawingElement& element, DrawingReport& report)
{
    for (const ModelData_DrawingElementAttribute& attribute : element.Attributes()) {
        const ModelData_DrawingDisplayOrderAttribute order(attribute);
        if (order.IsNull()) {
            continue;
        }
        const uint64_t value = order.Order();
        // The test is for presence, not value, so an order of 0 counts like any other. Orders 7,
        // 3, 9 take first through 7, 3, 3 and last through 7, 7, 9. Both ends are set together,
        // which is why the writers test only firstOrder.
        report.firstOrder = report.firstOrder ? std::min(*report.firstOrder, value) : value;
        report.lastOrder = report.lastOrder ? std::max(*report.lastOrder, value) : value;
    }
}

// Writes one complete object, so the caller must have written its key already. The casts settle on
// one integer type for Value, since size_t and uint64_t are distinct types on some platforms.
void CountsJson(const DrawingElementCounts& c, JsonWriter& w)
{
    w.BeginObject();
    w.Key("curve_sets").Value(static_cast<uint64_t>(c.curveSets));
    w.Key("curves").Value(static_cast<uint64_t>(c.curves));
    w.Key("contours").Value(static_cast<uint64_t>(c.contours));
    w.Key("point_sets").Value(static_cast<uint64_t>(c.pointSets));
    w.Key("points").Value(static_cast<uint64_t>(c.points));
    w.Key("texts").Value(static_cast<uint64_t>(c.texts));
    w.Key("hatches").Value(static_cast<uint64_t>(c.hatches));
    w.Key("dimensions").Value(static_cast<uint64_t>(c.dimensions));
    w.Key("leaders").Value(static_cast<uint64_t>(c.leaders));
    w.EndObject();
}

} // namespace

DrawingReport DescribeDrawing(const ModelData_Drawing& drawing)
{
    DrawingReport report;
    // Leaves made false and the lists empty, which the writers show as null or "none".
    if (drawing.IsNull()) {
        return report;
    }
    report.made = true;
    for (const ModelData_DrawingLayer& layer : drawing.Layers()) {
        // The element number is the layer's own figure and does not come from Counter.
        report.layers.push_back({layer.Name().ToUTF8().Std(), layer.IsVisible(), layer.NumberOfElements()});
    }
    for (const ModelData_DrawingSheet& sheet : drawing.Sheets()) {
        DrawingSheetReport s;
        s.name = sheet.Name().ToUTF8().Std();
        s.custom = sheet.IsCustomSize();
        // Size and orientation are kept as plain integers. The writers take orientation 1 as
        // portrait and anything else as landscape, and ignore both fields for a custom sheet.
        s.sizeCode = static_cast<int>(sheet.PaperSize());
        s.orientation = static_cast<int>(sheet.Orientation());
        s.width = sheet.Width();
        s.height = sheet.Height();
        s.views = sheet.NumberOfViews();
        // Made once per sheet, outside the view loop, so the counts add up over all its views.
        Counter counter(s.counts);
        for (const ModelData_DrawingView& view : sheet.Views()) {
            for (const ModelData_DrawingElement& element : view.Elements()) {
                element.Accept(counter);
                NoteOrders(element, report);
            }
        }
        // Has to follow the walk: push_back stores a copy, and later counting in s would not reach
        // it.
        report.sheets.push_back(s);
    }
    return report;
}

void WriteDrawingJson(const DrawingReport& report, JsonWriter& w)
{
    if (!report.made) {
        // Null still gives a value to a key the caller may have opened.
        w.Null();
        return;
    }
    w.BeginObject();
    w.Key("layers").BeginArray();
    for (const DrawingLayerReport& layer : report.layers) {
        w.BeginObject();
        w.Key("name").Value(layer.name);
        w.Key("visible").Value(layer.visible);
        w.Key("elements").Value(static_cast<uint64_t>(layer.elements));
        w.EndObject();
    }
    w.EndArray();
    w.Key("sheets").BeginArray();
    for (const DrawingSheetReport& sheet : report.sheets) {
        w.BeginObject();
        w.Key("name").Value(sheet.name);
        // The type of "size" depends on the sheet: the string "custom", or a number accompanied by
        // "orientation". Width and height are written in both cases.
        if (sheet.custom) {
            w.Key("size").Value("custom");
        } else {
            w.Key("size").Value(sheet.sizeCode);
            w.Key("orientation").Value(sheet.orientation == 1 ? "portrait" : "landscape");
        }
        w.Key("width").Value(sheet.width);
        w.Key("height").Value(sheet.height);
        w.Key("views").Value(static_cast<uint64_t>(sheet.views));
        w.Key("elements");
        CountsJson(sheet.counts, w);
        w.EndObject();
    }
    w.EndArray();
    w.Key("display_order");
    if (report.firstOrder) {
        w.BeginObject();
        w.Key("first").Value(*report.firstOrder);
        w.Key("last").Value(*report.lastOrder);
        w.EndObject();
    } else {
        // The key is present even when no element carried an order.
        w.Null();
    }
    w.EndObject();
}

// Appends to out and does not clear it, so the drawing can follow other text.
void WriteDrawingText(const DrawingReport& report, std::string& out)
{
    if (!report.made) {
        out += "  drawing      none\n";
        return;
    }
    out += "  drawing      " + std::to_string(report.layers.size()) + " layers, " + std::to_string(report.sheets.size())
           + " sheets\n";
    for (const DrawingLayerReport& layer : report.layers) {
        out += "  layer        \"" + layer.name + "\"" + (layer.visible ? "" : " (off)") + ", "
               + std::to_string(layer.elements) + " elements\n";
    }
    // One buffer serves both lines of a sheet; each is appended to out before the next overwrites
    // it.
    char line[512];
    for (const DrawingSheetReport& sheet : report.sheets) {
        if (sheet.custom) {
            // Only custom sheets show their measurements here; the others show size code and
            // orientation, whereas the JSON gives width and height for both.
            std::snprintf(line, sizeof line, "  sheet        \"%s\" custom %g x %g mm, %zu views\n", sheet.name.c_str(),
                          sheet.width, sheet.height, sheet.views);
        } else {
            std::snprintf(line, sizeof line, "  sheet        \"%s\" size %d %s, %zu views\n", sheet.name.c_str(),
                          sheet.sizeCode, sheet.orientation == 1 ? "portrait" : "landscape", sheet.views);
        }
        out += line;
        const DrawingElementCounts& c = sheet.counts;
        std::snprintf(line, sizeof line,
                      "               %zu curve sets (%zu curves), %zu contours, %zu point sets (%zu points), %zu texts, "
                      "%zu hatches, %zu dimensions, %zu leaders\n",
                      c.curveSets, c.curves, c.contours, c.pointSets, c.points, c.texts, c.hatches, c.dimensions,
                      c.leaders);
        out += line;
    }
    // Without any order the line is left out, where the JSON writes null.
    if (report.firstOrder) {
        out += "  display order " + std::to_string(*report.firstOrder) + " to " + std::to_string(*report.lastOrder)
               + "\n";
    }
}

} // namespace dwginfo
