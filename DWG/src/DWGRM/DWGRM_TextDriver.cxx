#include "DWGRM_TextDriver.hxx"

#include "DWGRM_TextPoints.hxx"

namespace morva::internal {

void DWGRM_TextDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                            const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_Text& text = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    ReadEntityPrelude(streams, text, info);
    ReadTextData(streams, text, info);
}

void DWGRM_TextDriver::ReadTextData(DWGRM_ObjectStreams& streams, DWGSchema_Text& text,
                                    const DWGRM_ObjectReadInfo& /*info*/)
{
    DWGRM_BitViewReader& d = streams.Data();
    // A set bit of the data flags leaves its field at its default.
    const uint8_t flags = d.ReadRawChar(); // RC data flags
    if (!(flags & 0x01)) {
        text.elevation = d.ReadRawDouble(); // RD 30 elevation
    }
    text.insertionPoint.x = d.ReadRawDouble(); // RD 10 insertion x
    text.insertionPoint.y = d.ReadRawDouble(); // RD 20 insertion y
    if (!(flags & 0x02)) {
        DWGBase_Point2d alignment;
        alignment.x = d.ReadBitDoubleWithDefault(text.insertionPoint.x); // DD 11 alignment x
        alignment.y = d.ReadBitDoubleWithDefault(text.insertionPoint.y); // DD 21 alignment y
        text.alignmentPoint = alignment;
    }
    text.extrusion = DWGRM_TextPoints::ReadBitExtrusion(d); // BE 210 extrusion
    text.thickness = d.ReadBitThickness();                  // BT 39 thickness
    if (!(flags & 0x04)) {
        text.obliqueAngle = d.ReadRawDouble(); // RD 51 oblique angle
    }
    if (!(flags & 0x08)) {
        text.rotation = d.ReadRawDouble(); // RD 50 rotation
    }
    text.height = d.ReadRawDouble(); // RD 40 height
    if (!(flags & 0x10)) {
        text.widthFactor = d.ReadRawDouble(); // RD 41 width factor
    }
    text.value = streams.Strings().ReadText(); // T 1 value
    if (!(flags & 0x20)) {
        text.generation = d.ReadBitShort(); // BS 71 generation
    }
    if (!(flags & 0x40)) {
        text.horizontalAlignment = d.ReadBitShort(); // BS 72 horizontal alignment
    }
    if (!(flags & 0x80)) {
        text.verticalAlignment = d.ReadBitShort(); // BS 73 vertical alignment
    }
    streams.Handles().ReadHandle(); // H 7 text style
}

} // namespace morva::internal
