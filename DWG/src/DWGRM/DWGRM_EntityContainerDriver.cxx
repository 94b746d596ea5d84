/*
 * Collects the entities a container owns, as non-owning pointers into the parse's handle map,
 * which must outlive them. Both version branches pass through one filter that drops unresolved
 * handles and the container itself.
 */
#include "DWGRM_EntityContainerDriver.hxx"

#include "DWGRM_Version.hxx"

namespace morva::internal {

DWGBase_Vector<const DWGSchema_Object*> DWGRM_EntityContainerDriver::ReadOwnedEntityHandles(
    DWGRM_ObjectStreams& streams, const DWGRM_ObjectReadInfo& info)
{
    DWGBase_Vector<const DWGSchema_Object*> children;
    DWGRM_BitViewReader& h = streams.Handles();
    auto add = [&](const DWGSchema_Object* object, uint64_t handle) {
        if (object && handle != info.handle) {
            children.push_back(object);
        }
    };
    if (DWGRM_Version::Is(info.version, DWGRM_Version::kR2000)) {
        const uint64_t first = h.ReadHandle(); // H first entity
        const uint64_t last = h.ReadHandle();  // H last entity
        if (last < first || first == 0) {
            return children;
        }
        // Both ends are included: with first 0x20 and last 0x30, parsed objects at 0x20, 0x25 and
        // 0x30 are taken.
        for (auto it = info.objects.lower_bound(first); it != info.objects.end() && it->first <= last; ++it) {
            add(it->second.get(), it->first);
        }
        return children;
    }
    // The count comes from the data stream but is bounded against the handle stream, where the
    // handles lie.
    const uint32_t count = h.BoundedCount(static_cast<int32_t>(streams.Data().ReadBitLong()), 8); // BL owned count
    children.reserve(count);
    for (uint32_t i = 0; i < count && !h.Overrun(); ++i) {
        const uint64_t handle = h.ReadHandle(); // H owned entity
        add(DWGRM_FindObject(info.objects, handle), handle);
    }
    return children;
}

} // namespace morva::internal
