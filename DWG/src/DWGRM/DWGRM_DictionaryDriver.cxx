#include "DWGRM_DictionaryDriver.hxx"

namespace morva::internal {

void DWGRM_DictionaryDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                  const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_Dictionary& dictionary = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& s = streams.Strings();
    DWGRM_BitViewReader& h = streams.Handles();
    ReadObjectPrelude(streams, info);

    const int32_t stored = static_cast<int32_t>(d.ReadBitLong()); // BL entry count
    d.ReadBitShort();                        // BS cloning flag
    d.ReadRawChar();                         // RC hard-owner flag
    // Every entry has a name (at least a BS) and a handle (at least an RC).
    const uint32_t count = h.BoundedCount(s.BoundedCount(stored, 2), 8);
    for (uint32_t i = 0; i < count && !s.Overrun() && !h.Overrun(); ++i) {
        DWGBase_String name = s.ReadText(); // T entry name
        const uint64_t handle = h.ReadHandle(); // H entry object
        const auto* value = DWGRM_FindAs<DWGSchema_Object>(info.objects, handle);
        dictionary.entries.emplace(std::move(name), value);
    }
}

} // namespace morva::internal
