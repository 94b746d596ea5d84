#include "DWGRM_ObjectDriver.hxx"

namespace morva::internal {

DWGSchema_EntityColor DWGRM_ObjectDriver::ReadEncodedColor(DWGRM_ObjectStreams& streams)
{
    DWGRM_BitViewReader& data = streams.Data();
    DWGSchema_EntityColor color;

    const uint16_t value = data.ReadBitShort(); // BS 62: flags (top bits) and colour index
    const uint32_t index = value & 0x1FF;
    if (index == 0) {
        color.kind = DWGSchema_EntityColor::ByBlock;
    } else if (index < 256) {
        color.kind = DWGSchema_EntityColor::Explicit;
        color.rgba = AciColorToRGBA(index);
    }

    if (value & 0x8000) {
        if (value & 0x4000) {
            streams.Handles().ReadHandle(); // H: colour-book colour; the index stands
        } else {
            const uint32_t rgb = data.ReadBitLong(); // BL 420
            color.rgba.r = static_cast<uint8_t>(rgb >> 16);
            color.rgba.g = static_cast<uint8_t>(rgb >> 8);
            color.rgba.b = static_cast<uint8_t>(rgb);
            color.rgba.a = 0xFF;
            color.kind = DWGSchema_EntityColor::Explicit;
        }
    }

    if (value & 0x2000) {
        const uint32_t transparency = data.ReadBitLong(); // BL 440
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

DWGSchema_LineWeight DWGRM_ObjectDriver::LineWeightFromCode(uint8_t code) noexcept
{
    // Widths in hundredths of a millimetre of the codes 0 to 23.
    static constexpr uint16_t theWidths[24] = {0,  5,  9,  13, 15, 18, 20, 25, 30,  35,  40,  50,
                                               53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    DWGSchema_LineWeight weight;
    weight.millimetres = 0.0;
    if (code < 24) {
        weight.kind = DWGSchema_LineWeight::Explicit;
        weight.millimetres = theWidths[code] / 100.0;
    } else if (code == 30) {
        weight.kind = DWGSchema_LineWeight::ByBlock;
    } else if (code == 31) {
        weight.kind = DWGSchema_LineWeight::Default;
    } else {
        weight.kind = DWGSchema_LineWeight::ByLayer; // 28, 29 and every unknown code
    }
    return weight;
}

} // namespace morva::internal
