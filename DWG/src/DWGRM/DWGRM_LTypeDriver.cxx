#include "DWGRM_LTypeDriver.hxx"

#include "DWGRM_Version.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

void DWGRM_LTypeDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                             const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_LType& lineType = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& h = streams.Handles();
    SkipExtendedData(streams);
    ReadCommonTableEntryData(streams, lineType, info);

    lineType.description = streams.Strings().ReadText(); // T description
    lineType.patternLength = d.ReadBitDouble();          // BD pattern length
    lineType.alignment = d.ReadRawChar();                // RC alignment
    // A dash takes at least 2 + 2 + 64 + 64 + 2 + 2 + 2 bits of data.
    const uint32_t count = d.BoundedCount(d.ReadRawChar(), 138); // RC dash count
    lineType.dashes.reserve(count);
    bool hasText = false;
    for (uint32_t i = 0; i < count && !d.Overrun(); ++i) {
        DWGSchema_LType::Dash dash;
        dash.length = d.ReadBitDouble();          // BD dash length
        dash.complexShapeCode = d.ReadBitShort(); // BS complex shape code
        dash.shapeOffsetX = d.ReadRawDouble();    // RD x offset
        dash.shapeOffsetY = d.ReadRawDouble();    // RD y offset
        dash.shapeScale = d.ReadBitDouble();      // BD scale
        dash.shapeRotation = d.ReadBitDouble();   // BD rotation
        dash.shapeFlags = d.ReadBitShort();       // BS shape flags
        dash.shapeStyle = DWGRM_FindAs<DWGSchema_Object>(info.objects, h.ReadHandle()); // H shape file
        hasText = hasText || (dash.shapeFlags & 2) != 0;
        lineType.dashes.push_back(dash);
    }
    // The text area of the dashes' texts: 256 bytes before R2007, 512 from
    // R2007 when a dash has text. Nothing uses it.
    if (Before(info.version, kR2007)) {
        d.Skip(256 * 8);
    } else if (hasText) {
        d.Skip(512 * 8);
    }
}

} // namespace morva::internal
