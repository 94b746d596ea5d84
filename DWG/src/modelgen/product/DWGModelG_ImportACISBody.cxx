#include "DWGModelG_ImportACISBody.hxx"

#include <ACIS_Reader_Private.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelImpl.hxx>

#include "RepresentationFilter.hxx"

namespace morva::internal {

void DWGModelG_ImportACISBody(const DWGSchema_ModelerGeometry& entity, ModelData_BRepRepresentation& representation,
                              ModelData_AppearanceRepository& repository, Base_ProgressStatus& status,
                              double lengthScale, const DWGModelG_InsertStack& insertStack)
{
    if (entity.acisData.IsNull()) {
        return;
    }
    ModelData_Model model{Base_UTF16String("")};
    ACIS_Reader_Private reader;
    reader.ProgressStatus() = status;
    reader.Parameters().SetDelayedConversion(false);
    reader.Parameters().SetLengthScale(lengthScale);
    reader.SetParsedData(entity.acisData);
    if (!reader.Transfer(model) || model.Content().IsEmpty()) {
        return;
    }
    RepresentationFilter filter(representation, entity, repository, insertStack);
    model.Accept(filter);
}

} // namespace morva::internal
