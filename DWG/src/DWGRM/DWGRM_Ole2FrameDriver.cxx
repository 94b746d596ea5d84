#include "DWGRM_Ole2FrameDriver.hxx"

namespace morva::internal {

namespace {

// The OLE data starts with a header of this many bytes: its size (an RC,
// 128 in the files), an RC and 126 bytes.
constexpr uint32_t kOleHeaderBytes = 128;

} // namespace

void DWGRM_Ole2FrameDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                 const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_Ole2Frame& frame = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadEntityPrelude(streams, frame, info);

    d.ReadBitLong();                         // BL 70 flags
    d.ReadBitLong();                         // BL 72 mode
    const uint32_t length = d.ReadBitLong(); // BL data length
    // A length past the end of the object skips what is there and leaves the
    // reader at its end, flagged; a length too short for the header is taken
    // as that many bytes of data.
    uint64_t rest = length;
    if (length >= kOleHeaderBytes) {
        const uint8_t headerSize = d.ReadRawChar(); // RC header size
        d.ReadRawChar();                            // RC
        d.Skip(uint64_t(kOleHeaderBytes - 2) * 8);  // the fixed header
        rest = length >= headerSize ? length - headerSize : 0;
    }
    d.Skip(rest * 8);  // the OLE data
    d.ReadRawChar();   // RC 73
}

} // namespace morva::internal
