#include "DWGRM_AttachBinaryACIS.hxx"

#include "DWGRM_ReadACISFromBuffer.hxx"
#include "DWGSchema_ModelerGeometry.hxx"

namespace morva::internal {

void DWGRM_AttachBinaryACIS(const DWGBase_Vector<DWGRD_DataStorageRecord>& records, const DWGRM_HandleMap& objects)
{
    for (const DWGRD_DataStorageRecord& record : records) {
        auto* geometry = dynamic_cast<DWGSchema_ModelerGeometry*>(DWGRM_FindObject(objects, record.handle));
        if (!geometry || !record.data) {
            continue;
        }
        geometry->acisData = ReadACISFromBuffer(record.data->GetData(), record.handle);
    }
}

} // namespace morva::internal
