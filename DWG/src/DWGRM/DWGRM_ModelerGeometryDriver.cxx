#include "DWGRM_ModelerGeometryDriver.hxx"

#include <algorithm>
#include <cstring>

#include "DWGRM_ReadACISFromBuffer.hxx"
#include "DWGRM_Version.hxx"
#include "DWGSchema_3DSolid.hxx"
#include "DWGSchema_ModelerGeometry.hxx"
#include "DWGSchema_Surface.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

namespace {

// The SAB tags of the words End, of, ACIS (or ASM) and data, from the E of
// End on: the last bytes of every SAB body, which ends with End-of-ACIS-data
// or, as ASM writes it, with End-of-ASM-data. Both begin with End and of.
constexpr uint8_t kSABACISEndMarker[19] = {0x45, 0x6E, 0x64, 0x0E, 0x02, 0x6F, 0x66, 0x0E, 0x04, 0x41,
                                           0x43, 0x49, 0x53, 0x0D, 0x04, 0x64, 0x61, 0x74, 0x61};
constexpr uint8_t kSABASMEndMarker[18] = {0x45, 0x6E, 0x64, 0x0E, 0x02, 0x6F, 0x66, 0x0E, 0x03,
                                          0x41, 0x53, 0x4D, 0x0D, 0x04, 0x64, 0x61, 0x74, 0x61};
constexpr std::size_t kSABMarkerStart = 8; // End and of, the same in both
// The shortest SAB data that can end: a marker and the header before it.
constexpr std::size_t kShortestSAB = 34;

// The length of the end marker that begins at bytes[at], or 0 when none does.
std::size_t SABEndMarkerAt(const DWGBase_Bytes& bytes, std::size_t at)
{
    for (const auto& [marker, size] : {std::pair{kSABACISEndMarker, sizeof kSABACISEndMarker},
                                       std::pair{kSABASMEndMarker, sizeof kSABASMEndMarker}}) {
        if (bytes.size() - at >= size && std::memcmp(bytes.data() + at, marker, size) == 0) {
            return size;
        }
    }
    return 0;
}

// The fewest bits that the listed items take: a wire's fixed fields, a
// point (3BD), a silhouette's fixed fields, a material's data fields.
constexpr uint32_t kMinWireBits = 8 + 2 + 2 + 2 + 2 + 1;
constexpr uint32_t kMinPointBits = 3 * 2;
constexpr uint32_t kMinSilhouetteBits = 2 + 3 * kMinPointBits + 1 + 1;
constexpr uint32_t kMinMaterialBits = 2 + 2;

void SkipWire(DWGRM_BitViewReader& d)
{
    d.ReadRawChar();  // RC type
    d.ReadBitLong();  // BL selection marker
    d.ReadBitShort(); // BS colour
    d.ReadBitLong();  // BL ACIS index
    const uint32_t points = d.BoundedCount(d.ReadBitLong(), kMinPointBits); // BL points
    for (uint32_t i = 0; i < points && !d.Overrun(); ++i) {
        d.Read3BitDouble(); // 3BD point
    }
    if (d.ReadBit()) {       // B transform present
        d.Read3BitDouble();  // 3BD x axis
        d.Read3BitDouble();  // 3BD y axis
        d.Read3BitDouble();  // 3BD z axis
        d.Read3BitDouble();  // 3BD translation
        d.ReadBitDouble();   // BD scale
        d.ReadBit();         // B has rotation
        d.ReadBit();         // B has reflection
        d.ReadBit();         // B has shear
    }
}

void SkipWires(DWGRM_BitViewReader& d)
{
    const uint32_t wires = d.BoundedCount(d.ReadBitLong(), kMinWireBits); // BL wires
    for (uint32_t i = 0; i < wires && !d.Overrun(); ++i) {
        SkipWire(d);
    }
}

} // namespace

void DWGRM_ModelerGeometryDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                       const DWGRM_ObjectReadInfo& info) const
{
    // The object loop hands Read only objects that this driver created.
    DWGSchema_ModelerGeometry& geometry = static_cast<DWGSchema_ModelerGeometry&>(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadEntityPrelude(streams, geometry, info);
    if (Before(info.version, kR2013)) {
        geometry.acisData = ReadACISData(*this, d, info.handle);
    }
    SkipWireframe(d);
    if (Since(info.version, kR2013)) {
        // Other writers store the data here, inline, where AutoCAD stores
        // only the empty bit. A wireframe that ran past the object leaves
        // nothing to read.
        if (!d.Overrun()) {
            geometry.acisData = ReadACISData(*this, d, info.handle);
        }
    } else {
        d.ReadBit(); // B ACIS empty
    }
    SkipMaterialsAndRevision(streams, info);
    if (Since(info.version, kR2007) && dynamic_cast<const DWGSchema_3DSolid*>(&object)) {
        streams.Handles().ReadHandle(); // H history
    }
    if (dynamic_cast<const DWGSchema_Surface*>(&object)) {
        d.ReadBitShort(); // BS u isolines
        d.ReadBitShort(); // BS v isolines
    }
}

void DWGRM_ModelerGeometryDriver::SkipWireframe(DWGRM_BitViewReader& d)
{
    if (!d.ReadBit()) { // B wireframe present
        return;
    }
    if (d.ReadBit()) {      // B point present
        d.Read3BitDouble(); // 3BD point
    }
    d.ReadBitLong();   // BL isolines
    if (d.ReadBit()) { // B isolines present
        SkipWires(d);
    }
    const uint32_t silhouettes = d.BoundedCount(d.ReadBitLong(), kMinSilhouetteBits); // BL silhouettes
    for (uint32_t i = 0; i < silhouettes && !d.Overrun(); ++i) {
        d.ReadBitLong();    // BL viewport
        d.Read3BitDouble(); // 3BD target
        d.Read3BitDouble(); // 3BD direction from the target
        d.Read3BitDouble(); // 3BD up direction
        d.ReadBit();        // B perspective
        if (d.ReadBit()) {  // B has wires
            SkipWires(d);
        }
    }
}

void DWGRM_ModelerGeometryDriver::SkipMaterialsAndRevision(DWGRM_ObjectStreams& streams,
                                                           const DWGRM_ObjectReadInfo& info)
{
    DWGRM_BitViewReader& d = streams.Data();
    if (Since(info.version, kR2007)) {
        const uint32_t materials = d.BoundedCount(d.ReadBitLong(), kMinMaterialBits); // BL materials
        for (uint32_t i = 0; i < materials && !d.Overrun(); ++i) {
            d.ReadBitLong();                // BL index
            d.ReadBitLong();                // BL material reference
            streams.Handles().ReadHandle(); // H material
        }
    }
    if (Since(info.version, kR2013)) {
        // The GUID is stored also when its bit is 0.
        d.ReadBit();      // B revision GUID present
        d.ReadBitLong();  // BL GUID, first part
        d.ReadBitShort(); // BS GUID, second part
        d.ReadBitShort(); // BS GUID, third part
        for (int i = 0; i < 8; ++i) {
            d.ReadRawChar(); // RC GUID, last part
        }
        d.ReadBitLong(); // BL end marker
    }
}

void DWGRM_ModelerGeometryDriver::PostProcessACISData(DWGBase_Bytes&) const {}

Base_Handle<ACISBase_ParsedData> DWGRM_ModelerGeometryDriver::ReadACISData(const DWGRM_ModelerGeometryDriver& driver,
                                                                           DWGRM_BitViewReader& data, uint64_t handle)
{
    if (data.ReadBit()) { // B empty
        return {};
    }
    data.ReadBit();                            // B unknown
    const uint16_t format = data.ReadBitShort(); // BS format version
    DWGBase_Bytes bytes;
    if (format == kSATFormat) {
        bytes = DecodeSATBlock(data);
    } else if (format == kSABFormat) {
        bytes = ReadSABData(data);
    }
    driver.PostProcessACISData(bytes);
    return ReadACISFromBuffer({bytes.data(), bytes.data() + bytes.size()}, handle);
}

DWGBase_Bytes DWGRM_ModelerGeometryDriver::DecodeSATBlock(DWGRM_BitViewReader& data)
{
    return DecodeSATText(ReadSATBlocks(data));
}

DWGBase_Bytes DWGRM_ModelerGeometryDriver::ReadSATBlocks(DWGRM_BitViewReader& data, std::size_t limit)
{
    DWGBase_Bytes bytes;
    for (;;) {
        const uint32_t length = data.ReadBitLong(); // BL block length
        if (length == 0 || data.Overrun()) {
            break;
        }
        if (length > data.BitsRemaining() / 8 || length > limit - bytes.size()) {
            return {};
        }
        DWGBase_Bytes block = data.ReadBytes(length); // RC x length stored SAT bytes
        if (bytes.empty()) {
            bytes = std::move(block);
        } else {
            bytes.insert(bytes.end(), block.begin(), block.end());
        }
    }
    return bytes;
}

DWGBase_Bytes DWGRM_ModelerGeometryDriver::DecodeSATText(DWGBase_Bytes bytes)
{
    for (unsigned char& b : bytes) {
        if (b > 32) {
            b = static_cast<unsigned char>(159 - b);
        } else if (b == 9) {
            b = 32;
        }
    }
    return bytes;
}

DWGBase_Bytes DWGRM_ModelerGeometryDriver::ReadSABData(DWGRM_BitViewReader& data)
{
    // The SAB bytes run to the first end marker that ends a whole body (at
    // least the shortest SAB data), or to the end of the stream; the stream
    // goes on after them.
    const uint64_t start = data.Position();
    DWGBase_Bytes bytes = data.ReadBytes(static_cast<std::size_t>(data.BitsRemaining() / 8)); // RC SAB bytes
    auto from = bytes.begin();
    for (;;) {
        const auto marker = std::search(from, bytes.end(), std::begin(kSABACISEndMarker),
                                        std::begin(kSABACISEndMarker) + kSABMarkerStart);
        if (marker == bytes.end()) {
            return bytes;
        }
        const std::size_t at = static_cast<std::size_t>(marker - bytes.begin());
        const std::size_t size = SABEndMarkerAt(bytes, at);
        if (size && at + size >= kShortestSAB) {
            bytes.resize(at + size);
            data.Seek(start + uint64_t(at + size) * 8);
            return bytes;
        }
        from = marker + 1;
    }
}

bool DWGRM_ModelerGeometryDriver::HasSABEndMarker(const DWGBase_Bytes& bytes)
{
    const std::size_t n = bytes.size();
    return n >= kShortestSAB && bytes[n - 1] == 0x61
           && (SABEndMarkerAt(bytes, n - sizeof kSABACISEndMarker) == sizeof kSABACISEndMarker
               || SABEndMarkerAt(bytes, n - sizeof kSABASMEndMarker) == sizeof kSABASMEndMarker);
}

} // namespace morva::internal
