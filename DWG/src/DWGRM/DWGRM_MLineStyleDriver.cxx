#include "DWGRM_MLineStyleDriver.hxx"

#include "DWGRM_Version.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

void DWGRM_MLineStyleDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                  const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_MLineStyle& style = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadObjectPrelude(streams, info);

    style.styleName = streams.Strings().ReadText();   // T name
    style.description = streams.Strings().ReadText(); // T description
    style.flags = d.ReadBitShort();                   // BS flags
    style.fillColor = d.ReadColor(streams.Strings()); // CMC fill colour
    style.startAngle = d.ReadBitDouble();             // BD start angle
    style.endAngle = d.ReadBitDouble();               // BD end angle
    // A line takes at least a BD, a CMC and a BS or handle: 2 + 2 + 2 bits.
    const uint32_t count = d.BoundedCount(d.ReadRawChar(), 6); // RC line count
    style.lines.reserve(count);
    for (uint32_t i = 0; i < count && !d.Overrun(); ++i) {
        DWGSchema_MLineStyle::Line line;
        line.offset = d.ReadBitDouble();           // BD offset
        line.color = d.ReadColor(streams.Strings()); // CMC colour
        if (Since(info.version, kR2018)) {
            line.lineTypeHandle = streams.Handles().ReadHandle(); // H line type
        } else {
            line.lineTypeIndex = d.ReadBitShort(); // BS line-type index
        }
        style.lines.push_back(line);
    }
}

} // namespace morva::internal
