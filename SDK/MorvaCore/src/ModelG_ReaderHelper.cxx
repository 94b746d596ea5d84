#include "ModelG_ReaderHelper.hxx"

#include "Base_ProgressScope.hxx"

namespace morva {

void ModelG_ReaderHelper::FinalizeImport(ModelData_Model& model, const Base_ReaderParameters& /*parameters*/,
                                         Base_ProgressStatus& status)
{
    Base_ProgressScope scope(status);
    model.MarkImportFinalized();
}

} // namespace morva
