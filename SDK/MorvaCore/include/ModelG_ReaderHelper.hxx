#pragma once

#include "Base_Macros.hxx"
#include "Base_ProgressStatus.hxx"
#include "Base_ReaderParameters.hxx"
#include "ModelData_Model.hxx"

namespace morva {

class MORVACORE_EXPORT ModelG_ReaderHelper
{
public:
    //! The SDK's last step of every import into a model.
    static void FinalizeImport(ModelData_Model& model, const Base_ReaderParameters& parameters,
                               Base_ProgressStatus& status);
};

} // namespace morva
