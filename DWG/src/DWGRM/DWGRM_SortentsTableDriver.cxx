#include "DWGRM_SortentsTableDriver.hxx"

namespace morva::internal {

namespace {

// Each entry is a handle in both streams: at least its 8-bit code and
// counter byte.
constexpr uint32_t kMinHandle = 8;

} // namespace

void DWGRM_SortentsTableDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                     const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_SortentsTable& table = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& h = streams.Handles();
    ReadObjectPrelude(streams, info);

    const int32_t count = static_cast<int32_t>(d.ReadBitLong());                // BL entry count
    table.block = DWGRM_FindAs<DWGSchema_Object>(info.objects, h.ReadHandle()); // H block
    // The sort handles lie in the data stream, the entity handles in the
    // handle stream: both must hold the count.
    const uint32_t entries = h.BoundedCount(d.BoundedCount(count, kMinHandle), kMinHandle);
    if (streams.Overrun()) {
        return;
    }
    table.entries.reserve(entries);
    for (uint32_t i = 0; i < entries; ++i) {
        const uint64_t sortHandle = d.ReadHandleRef().value; // H sort handle (data stream)
        const auto* entity = DWGRM_FindAs<DWGSchema_Object>(info.objects, h.ReadHandle()); // H entity
        if (entity) {
            table.entries.push_back({entity, sortHandle});
        }
    }
}

} // namespace morva::internal
