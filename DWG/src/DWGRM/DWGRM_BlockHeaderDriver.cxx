#include "DWGRM_BlockHeaderDriver.hxx"

#include "DWGRM_Version.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

void DWGRM_BlockHeaderDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                   const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_BlockHeader& block = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& h = streams.Handles();
    SkipExtendedData(streams);
    ReadCommonTableEntryData(streams, block, info);

    d.ReadBit();                                  // B anonymous
    d.ReadBit();                                  // B has attributes
    const bool isExternalReference = d.ReadBit(); // B is external reference
    block.externalReferenceOverlaid = d.ReadBit(); // B overlaid
    block.loaded = d.ReadBit();                   // B loaded
    h.ReadHandle();                               // H block entity
    if (!isExternalReference) {
        ReadOwnedEntityHandles(streams, info, block.children); // owned entities
    }
    h.ReadHandle();                                             // H end-block entity
    const DWGRM_Point3d base = d.Read3BitDouble();             // 3BD base point
    block.basePoint = {base.x, base.y, base.z};
    block.externalReferencePath = streams.Strings().ReadText(); // T external reference path

    // Insert handles (one per non-zero RC) and the layout handle (for the 0).
    for (int guard = 0; guard < 0x10000 && !d.Overrun(); ++guard) {
        const uint8_t insert = d.ReadRawChar(); // RC insert count entry
        h.ReadHandle();                         // H insert, or the layout for the 0
        if (insert == 0) {
            break;
        }
    }
    streams.Strings().ReadText();             // T description
    const uint32_t preview = d.ReadBitLong(); // BL preview size
    d.Skip(uint64_t(preview) * 8);            // preview bytes
    if (Since(info.version, kR2007)) {
        d.ReadBitShort(); // BS insert units
        d.ReadBit();      // B explodable
        d.ReadRawChar();  // RC block scaling
    }
}

} // namespace morva::internal
