#include "DWGRM_EntityContainerDriver.hxx"

#include "DWGRM_Version.hxx"

namespace morva::internal {

void DWGRM_EntityContainerDriver::ReadOwnedEntityHandles(DWGRM_ObjectStreams& streams,
                                                         const DWGRM_ObjectReadInfo& info,
                                                         DWGBase_Vector<const DWGSchema_Object*>& list)
{
    list.clear();
    DWGRM_BitViewReader& h = streams.Handles();
    if (DWGRM_Version::Is(info.version, DWGRM_Version::kR2000)) {
        const uint64_t first = h.ReadHandle(); // H first entity
        const uint64_t last = h.ReadHandle();  // H last entity
        if (last >= first && first != 0 && info.ownedRanges) {
            info.ownedRanges->push_back({info.handle, first, last, &list});
        }
        return;
    }
    const uint32_t count = h.BoundedCount(static_cast<int32_t>(streams.Data().ReadBitLong()), 8); // BL owned count
    list.reserve(count);
    for (uint32_t i = 0; i < count && !h.Overrun(); ++i) {
        const uint64_t handle = h.ReadHandle(); // H owned entity
        const DWGSchema_Object* object = DWGRM_FindObject(info.objects, handle);
        if (object && handle != info.handle) {
            list.push_back(object);
        }
    }
}

} // namespace morva::internal
