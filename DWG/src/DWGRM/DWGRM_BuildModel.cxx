#include "DWGRM_BuildModel.hxx"

#include "DWGRM_AttachBinaryACIS.hxx"
#include "DWGSchema_BlockHeader.hxx"

namespace morva::internal {

std::shared_ptr<DWGBase_Model> DWGRM_BuildModel(const DWGRM_HeaderVariables& header, const DWGRM_HandleMap& objects,
                                                const DWGBase_Vector<DWGRD_DataStorageRecord>& dataStorage,
                                                uint16_t measurement)
{
    if (!objects.empty() && !dataStorage.empty()) {
        DWGRM_AttachBinaryACIS(dataStorage, objects);
    }
    auto model = std::allocate_shared<DWGBase_Model>(Base_Allocator<DWGBase_Model>());
    model->objects.reserve(objects.size());
    for (const auto& entry : objects) {
        if (entry.second) {
            model->objects.push_back(entry.second);
        }
    }
    model->modelSpace = DWGRM_FindAs<DWGSchema_BlockHeader>(objects, header.modelSpaceBlockRecord);
    model->insertionUnits = header.insertionUnits;
    model->measurement = measurement;
    return model;
}

} // namespace morva::internal
