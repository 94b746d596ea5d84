/*
 * Turns a DWG file into an SDK model in two steps. ReadFile parses the file into myModel; Transfer
 * then builds the product structure from it and, when the parameters ask for one, the drawing. A
 * read must therefore succeed before a transfer can. Both steps use myParameters, and Transfer
 * writes the file's length unit into them before handing their scale to the two builders.
 */
#include "DWGImpl_Reader.hxx"

#include <Base_AnalyticsCollector.hxx>
#include <Base_Helper.hxx>
#include <ModelData_Drawing.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelG_ReaderHelper.hxx>

#include "DWGModelG_BuildDrawing.hxx"
#include "DWGModelG_ProductStructureBuilder.hxx"
#include "DWGModelG_ProductStructureVisitorWithConverter.hxx"
#include "DWGRM_Parser.hxx"
#include "DWGSchema_BlockHeader.hxx"

namespace morva::internal {

DWGImpl_Reader::DWGImpl_Reader() = default;

DWGImpl_Reader::~DWGImpl_Reader()
{
    myModel.reset();
}

bool DWGImpl_Reader::ReadFile(const Base_UTF16String& fileName)
{
    Base_AnalyticsCollector& analytics = Base_AnalyticsCollector::GlobalInstance();
    analytics.AddParam(AnalyticsContext(), "format", "dwg");
    analytics.AddReaderParameters(AnalyticsContext(), myParameters);

    Base_ProgressStatus status;
    status = ProgressStatus();

    std::shared_ptr<DWGBase_Model> result;
    DWGRM_Parser::ParseJob job{result, status, fileName};
    job();

    // When the job leaves result null, the former model is dropped too, and Transfer returns false
    // until another read succeeds.
    myModel = std::move(result);
    return myModel != nullptr;
}

int DWGImpl_Reader::LengthUnitOf(uint32_t insertionUnits) noexcept
{
    // For example, 6 (metres) gives 2, while 4 has no case of its own and falls to the default 0,
    // as does 0.
    switch (insertionUnits) {
    case 1: return 3;   // inches
    case 2: return 4;   // feet
    case 3: return 10;  // miles
    case 5: return 1;   // centimetres
    case 6: return 2;   // metres
    case 7: return 8;   // kilometres
    case 9: return 9;   // mils
    case 10: return 5;  // yards
    case 14: return 7;  // decimetres
    default: return 0;  // unitless, millimetres and the rest
    }
}

bool DWGImpl_Reader::Transfer(ModelData_Model& model)
{
    if (!myModel) {
        return false;
    }
    const int lengthUnit = LengthUnitOf(myModel->insertionUnits);
    // Set before the LengthScale calls below, which read the same parameters.
    myParameters.SetLengthUnit(lengthUnit);

    // The product structure: assemblies, instances and parts of the
    // model-space block, then a lazily built representation for every part.
    DWGModelG_ProductStructureBuilder state(model, myParameters.LengthScale());
    DWGModelG_ProductStructureVisitorWithConverter visitor(state);
    if (myModel->modelSpace) {
        myModel->modelSpace->Accept(visitor);
    }
    state.AddRepresentations();

    // The drawing, when asked for: layers, and a sheet per layout that
    // draws something.
    if (myParameters.ReadDrawing()) {
        DWGModelG_DrawingBuildParameters drawingParameters;
        drawingParameters.repository = &model.Content().AppearanceRepository();
        drawingParameters.lengthScale = myParameters.LengthScale();
        ModelData_Drawing drawing(nullptr);
        DWGModelG_BuildDrawing(drawingParameters, drawing, *myModel);
        model.SetDrawing(drawing);
    }

    const Base_AngleType angleType = Base_Helper::AngleType(myParameters.AngleUnit());
    Base_Helper::SetOriginalFileUnits(model, lengthUnit, angleType);
    ModelG_ReaderHelper::FinalizeImport(model, myParameters, ProgressStatus());

    // Cleanup waits until the import is finalized; the early return above needs none, as state
    // does not exist there yet.
    visitor.DestroyState();
    DWGModelG_ProductStructureVisitorWithConverter::ReleaseState(state);
    return true;
}

float DWGImpl_Reader::ProgressWeight() const
{
    return myParameters.DelayedConversion() ? 95.0f : 10.0f;
}

std::vector<uint32_t> DWGImpl_Reader::CodeList() const
{
    return {1u, 112u};
}

} // namespace morva::internal
