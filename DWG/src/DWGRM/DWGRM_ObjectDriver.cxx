#include "DWGRM_ObjectDriver.hxx"

#include "DWGRM_Version.hxx"
#include "DWGSchema_LType.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_Material.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

void DWGRM_ObjectDriver::SkipExtendedData(DWGRM_ObjectStreams& streams)
{
    DWGRM_BitViewReader& d = streams.Data();
    for (;;) {
        const uint16_t size = d.ReadBitShort(); // BS size
        if (size == 0 || d.Overrun()) {
            return;
        }
        d.ReadHandle();      // H application
        d.Skip(size * 8ull); // the records, not used
    }
}

void DWGRM_ObjectDriver::ReadReactorsAndXDictionary(DWGRM_ObjectStreams& streams, const DWGRM_ObjectReadInfo& info)
{
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& h = streams.Handles();
    const uint32_t reactors = h.BoundedCount(static_cast<int32_t>(d.ReadBitLong()), 8); // BL reactor count
    for (uint32_t i = 0; i < reactors; ++i) {
        h.ReadHandle(); // H reactor
    }
    if (Since(info.version, kR2007) && d.ReadBit()) { // B no extended dictionary
        if (Since(info.version, kR2013)) {
            d.ReadBit(); // B has data-storage data
        }
        return;
    }
    h.ReadHandle(); // H extended dictionary
    if (Since(info.version, kR2013)) {
        d.ReadBit(); // B has data-storage data
    }
}

void DWGRM_ObjectDriver::ReadCommonTableEntryData(DWGRM_ObjectStreams& streams, DWGSchema_Object& object,
                                                  const DWGRM_ObjectReadInfo& info)
{
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& h = streams.Handles();
    h.ReadHandle(); // H owner (the table control object)
    ReadReactorsAndXDictionary(streams, info);
    object.name = streams.Strings().ReadText(); // T entry name
    if (Is(info.version, kR2000)) {
        d.ReadBit();      // B 64-flag
        d.ReadBitShort(); // BS external-reference index + 1
        d.ReadBit();      // B external-reference dependent
    } else {
        d.ReadBitShort(); // BS flags
    }
    h.ReadHandle(); // H external-reference block
}

void DWGRM_ObjectDriver::ReadCommonEntityData(DWGRM_ObjectStreams& streams, DWGSchema_Object& object,
                                              const DWGRM_ObjectReadInfo& info)
{
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& h = streams.Handles();
    object.entityMode = static_cast<uint8_t>(d.ReadBits(2)); // BB entity mode
    if (object.entityMode == DWGSchema_Object::OwnedByHandle) {
        object.ownerHandle = h.ReadHandle(); // H owner
    }
    ReadReactorsAndXDictionary(streams, info);
    if (Is(info.version, kR2000) && !d.ReadBit()) { // B no links
        h.ReadHandle(); // H previous entity
        h.ReadHandle(); // H next entity
    }
    object.color = ReadEncodedColor(streams);
    d.ReadBitDouble(); // BD line-type scale
    object.layer = DWGRM_FindAs<DWGSchema_Layer>(info.objects, h.ReadHandle()); // H layer
    const uint32_t lineTypeFlags = static_cast<uint32_t>(d.ReadBits(2)); // BB line-type flags
    object.lineTypeMode = lineTypeFlags + 1;
    if (lineTypeFlags == 3) {
        object.lineType = DWGRM_FindAs<DWGSchema_LType>(info.objects, h.ReadHandle()); // H line type
    }
    if (Since(info.version, kR2007)) {
        const uint32_t materialFlags = static_cast<uint32_t>(d.ReadBits(2)); // BB material flags
        object.materialMode = materialFlags + 1;
        if (materialFlags == 3) {
            object.material = DWGRM_FindAs<DWGSchema_Material>(info.objects, h.ReadHandle()); // H material
        }
        d.ReadRawChar(); // RC shadow flags
    }
    if (d.ReadBits(2) == 3) { // BB plot-style flags
        h.ReadHandle();        // H plot style
    }
    if (Since(info.version, kR2010)) {
        for (int i = 0; i < 3; ++i) { // full visual style, face style, edge style
            if (d.ReadBit()) {        // B has the style
                h.ReadHandle();       // H the style
            }
        }
    }
    object.visible = d.ReadBitShort() == 0;                      // BS invisibility
    object.lineWeight = LineWeightFromCode(d.ReadRawChar()); // RC line weight
}

bool DWGRM_ObjectDriver::ReadEntityPrelude(DWGRM_ObjectStreams& streams, DWGSchema_Object& object,
                                           const DWGRM_ObjectReadInfo& info)
{
    DWGRM_BitViewReader& d = streams.Data();
    SkipExtendedData(streams);
    if (d.ReadBit()) { // B has graphics
        const uint64_t size = Since(info.version, kR2010) ? d.ReadBitLongLong() // BLL graphics size
                                                          : d.ReadRawLong();    // RL graphics size
        if (size > d.BitsRemaining() / 8) {
            d.SetOverrun();
            return false;
        }
        d.Skip(size * 8);
    }
    ReadCommonEntityData(streams, object, info);
    return true;
}

void DWGRM_ObjectDriver::ReadObjectPrelude(DWGRM_ObjectStreams& streams, const DWGRM_ObjectReadInfo& info)
{
    SkipExtendedData(streams);
    streams.Handles().ReadHandle(); // H owner
    ReadReactorsAndXDictionary(streams, info);
}

} // namespace morva::internal

namespace morva::internal {

DWGSchema_EntityColor DWGRM_ObjectDriver::ReadEncodedColor(DWGRM_ObjectStreams& streams)
{
    DWGRM_BitViewReader& d = streams.Data();
    DWGSchema_EntityColor color;
    const uint16_t value = d.ReadBitShort(); // BS colour index and flags
    const uint32_t index = value & 0x1FF;
    if (index == 0) {
        color.kind = DWGSchema_EntityColor::ByBlock;
    } else if (index < 256) {
        color.kind = DWGSchema_EntityColor::Explicit;
        color.rgba = AciColorToRGBA(index);
    }
    if (value & 0x8000) {
        if (!(value & 0x4000)) {
            const uint32_t rgb = d.ReadBitLong(); // BL true colour
            color.rgba = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb),
                          0xFF};
            color.kind = DWGSchema_EntityColor::Explicit;
        } else {
            streams.Handles().ReadHandle(); // H colour-book colour
        }
    }
    if (value & 0x2000) {
        const uint32_t transparency = d.ReadBitLong(); // BL transparency
        switch (transparency >> 24) {
        case 0: color.transparencyKind = DWGSchema_EntityColor::TransparencyByLayer; break;
        case 1: color.transparencyKind = DWGSchema_EntityColor::TransparencyByBlock; break;
        case 2:
            color.transparencyKind = DWGSchema_EntityColor::ExplicitAlpha;
            color.rgba.a = static_cast<uint8_t>(transparency);
            break;
        default: break;
        }
    }
    return color;
}

DWGSchema_LineWeight DWGRM_ObjectDriver::LineWeightFromCode(uint8_t code)
{
    static const double theWidths[24] = {0.00, 0.05, 0.09, 0.13, 0.15, 0.18, 0.20, 0.25, 0.30, 0.35, 0.40, 0.50,
                                         0.53, 0.60, 0.70, 0.80, 0.90, 1.00, 1.06, 1.20, 1.40, 1.58, 2.00, 2.11};
    DWGSchema_LineWeight weight;
    if (code < 24) {
        weight.millimetres = theWidths[code];
        weight.kind = DWGSchema_LineWeight::Explicit;
    } else if (code == 30) {
        weight.kind = DWGSchema_LineWeight::ByBlock;
    } else if (code == 31) {
        weight.kind = DWGSchema_LineWeight::Default;
    } else {
        weight.kind = DWGSchema_LineWeight::ByLayer;
    }
    return weight;
}

} // namespace morva::internal
