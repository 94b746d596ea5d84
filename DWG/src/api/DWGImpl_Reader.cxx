#include "DWGImpl_Reader.hxx"

#include <Base_AnalyticsCollector.hxx>
#include <Base_Helper.hxx>
#include <ModelG_ReaderHelper.hxx>

#include "DWGRM_Parser.hxx"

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

    myModel = std::move(result);
    return myModel != nullptr;
}

int DWGImpl_Reader::LengthUnitOf(uint32_t insertionUnits) noexcept
{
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
    myParameters.SetLengthUnit(lengthUnit);

    const Base_AngleType angleType = Base_Helper::AngleType(myParameters.AngleUnit());
    Base_Helper::SetOriginalFileUnits(model, lengthUnit, angleType);
    ModelG_ReaderHelper::FinalizeImport(model, myParameters, ProgressStatus());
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
