#include "DWGRM_LineDriver.hxx"

namespace morva::internal {

void DWGRM_LineDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                            const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_Line& line = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadEntityPrelude(streams, line, info);

    const bool zIsZero = d.ReadBit();                                // B z is zero
    line.startPoint.x = d.ReadRawDouble();                           // RD start x
    line.endPoint.x = d.ReadBitDoubleWithDefault(line.startPoint.x); // DD end x
    line.startPoint.y = d.ReadRawDouble();                           // RD start y
    line.endPoint.y = d.ReadBitDoubleWithDefault(line.startPoint.y); // DD end y
    if (!zIsZero) {
        line.startPoint.z = d.ReadRawDouble();                           // RD start z
        line.endPoint.z = d.ReadBitDoubleWithDefault(line.startPoint.z); // DD end z
    }
    line.thickness = d.ReadBitThickness();        // BT thickness
    const DWGRM_Point3d e = d.ReadBitExtrusion(); // BE extrusion
    line.extrusion = {e.x, e.y, e.z};
}

} // namespace morva::internal
