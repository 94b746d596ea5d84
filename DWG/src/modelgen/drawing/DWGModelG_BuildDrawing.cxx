#include "DWGModelG_BuildDrawing.hxx"

#include <algorithm>
#include <cmath>
#include <vector>

#include <Base_UTF16String.hxx>
#include <ModelData_DrawingLayer.hxx>
#include <ModelData_DrawingView.hxx>

#include "DWGBase_VoidVisitor.hxx"
#include "DWGModelG_DrawingStructureConverter.hxx"
#include "DWGModelG_LayoutContext.hxx"
#include "DWGModelG_StyleResolver.hxx"
#include "DWGModelG_ViewportProjector.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_Layout.hxx"
#include "DWGSchema_SortentsTable.hxx"

namespace morva::internal {

namespace {

struct PaperSizeRow
{
    double width;
    double height;
    int code;
};

// Millimetres, as the layouts store them.
constexpr PaperSizeRow kPaperSizes[] = {
    {0.0, 0.0, 0},        {841.0, 1189.0, 1},    {594.0, 841.0, 2},    {420.0, 594.0, 3},
    {297.0, 420.0, 4},    {210.0, 297.0, 5},     {215.9, 279.4, 6},    {279.4, 431.8, 7},
    {431.8, 558.8, 8},    {558.8, 863.6, 9},     {863.6, 1117.6, 10},
};

constexpr int kCustomPaperSize = 1000;

// A size matches when it is less than a tenth of a millimetre off. A value
// written one tenth off (210.1 for 210) does not match, although its binary
// form may lie a rounding error closer.
constexpr double kPaperTolerance = 0.1 - 1e-9;

// The layer records, sort tables and layouts of a model, in its order, found
// in one walk with one virtual call an object: the model holds tens of
// thousands of objects and a failed cast for each of them in each of three
// walks cost a tenth of a drawing build.
class ModelTables : public DWGBase_VoidVisitor<0>
{
public:
    explicit ModelTables(const DWGBase_Model& model)
    {
        for (const Base_Handle<DWGSchema_BaseEntity>& object : model.objects) {
            if (object) {
                object->Accept(*this);
            }
        }
    }

    void operator()(const DWGSchema_Layer& object) override { layers.push_back(&object); }
    void operator()(const DWGSchema_SortentsTable& object) override { sortTables.push_back(&object); }
    bool VisitEnter(const DWGSchema_Layout& object) override
    {
        layouts.push_back(&object);
        return false;
    }

    std::vector<const DWGSchema_Layer*> layers;
    std::vector<const DWGSchema_SortentsTable*> sortTables;
    std::vector<const DWGSchema_Layout*> layouts;
};

DWGModelG_SortTableIndex IndexSortTables(const std::vector<const DWGSchema_SortentsTable*>& tables)
{
    DWGModelG_SortTableIndex index;
    for (const DWGSchema_SortentsTable* table : tables) {
        if (table->block) {
            index.emplace(table->block, &table->entries);
        }
    }
    return index;
}

void AddLayers(const std::vector<const DWGSchema_Layer*>& records, ModelData_AppearanceRepository& repository,
               ModelData_Drawing& drawing, DWGModelG_DrawingConverterState& state)
{
    for (const DWGSchema_Layer* record : records) {
        ModelData_DrawingLayer layer{Base_UTF16String(std::string(record->name.begin(), record->name.end()))};
        layer.SetAppearance(repository.Insert(DWGModelG_StyleResolver::AppearanceFromRGB(*record)));
        layer.SetIsVisible(!record->IsOff());
        drawing.AddLayer(layer);
        state.layerMap.emplace(record, layer);
    }
}

} // namespace

DWGModelG_SortTableIndex DWGModelG_IndexSortTables(const DWGBase_Model& model)
{
    return IndexSortTables(ModelTables(model).sortTables);
}

ModelData_Drawing& DWGModelG_BuildDrawing(const DWGModelG_DrawingBuildParameters& parameters,
                                          ModelData_Drawing& drawing, const DWGBase_Model& model)
{
    drawing = ModelData_Drawing();
    ModelData_AppearanceRepository ownRepository;
    ModelData_AppearanceRepository& repository = parameters.repository ? *parameters.repository : ownRepository;

    const ModelTables tables(model);
    const DWGModelG_SortTableIndex sortTables = IndexSortTables(tables.sortTables);
    DWGModelG_DisplayOrderExtractor extractor(sortTables, model.objects.size(), model.fileSize);
    if (model.modelSpace) {
        model.modelSpace->Accept(extractor);
    }

    DWGModelG_DrawingConverterState state(model.measurement, parameters.lengthScale, model.objects.size(),
                                          model.fileSize);
    state.codePage = model.codePage;
    state.displayOrder = extractor.TakeDisplayOrder();

    AddLayers(tables.layers, repository, drawing, state);

    DWGModelG_SheetList sheets;
    for (const DWGSchema_Layout* layout : tables.layouts) {
        DWGModelG_ConvertLayout(state, repository, sheets, *layout);
    }
    std::stable_sort(sheets.begin(), sheets.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [tabOrder, sheet] : sheets) {
        drawing.AddSheet(sheet);
    }

    // Model space as the paper-space viewports show it.
    if (!state.recordedViewports.empty()) {
        DWGModelG_ProjectViewports(state.addedSheets, state.recordedViewports, state.lengthScale, drawing,
                                   state.occurrences);
    }
    return drawing;
}

void DWGModelG_ConvertLayout(DWGModelG_DrawingConverterState& state, ModelData_AppearanceRepository& repository,
                             DWGModelG_SheetList& sheets, const DWGSchema_BaseEntity& object)
{
    const auto* layout = dynamic_cast<const DWGSchema_Layout*>(&object);
    if (!layout) {
        return;
    }
    const ModelData_DrawingSheet sheet = DWGModelG_MakeDrawingSheet(*layout);
    DWGModelG_LayoutContext context(state, sheet);
    ModelData_DrawingView view(nullptr);
    {
        DWGModelG_DrawingStructureConverter converter(context, repository);
        layout->Accept(converter);
        view = converter.Accumulator().BuildView();
    }
    if (view.IsNull() || view.NumberOfElements() == 0) {
        return;
    }
    ModelData_DrawingSheet kept = sheet;
    kept.AddView(view);
    sheets.emplace_back(layout->tabOrder, sheet);
    state.addedSheets.insert(sheet);
}

ModelData_DrawingSheet DWGModelG_MakeDrawingSheet(const DWGSchema_Layout& layout)
{
    ModelData_DrawingSheet sheet;
    const auto [code, orientation] = DWGModelG_PaperSize(layout.paperWidth, layout.paperHeight, layout.plotRotation);
    if (code == kCustomPaperSize) {
        sheet.SetCustomSheetSize(layout.paperWidth, layout.paperHeight);
    } else {
        sheet.SetStandardSheetSize(static_cast<ModelData_DrawingSheet::PaperSizeType>(code),
                                   static_cast<ModelData_DrawingSheet::OrientationType>(orientation));
    }
    sheet.SetName(Base_UTF16String(std::string(layout.name.begin(), layout.name.end())));
    return sheet;
}

std::pair<int, int> DWGModelG_PaperSize(double width, double height, uint16_t plotRotation)
{
    for (const PaperSizeRow& row : kPaperSizes) {
        if (std::abs(height - row.height) < kPaperTolerance && std::abs(width - row.width) < kPaperTolerance) {
            const int orientation = row.code == 0 ? 0 : (plotRotation == 0 ? 1 : 0);
            return {row.code, orientation};
        }
    }
    return {kCustomPaperSize, 0};
}

} // namespace morva::internal
