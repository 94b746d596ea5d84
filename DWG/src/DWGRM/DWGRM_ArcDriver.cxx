#include "DWGRM_ArcDriver.hxx"

namespace morva::internal {

void DWGRM_ArcDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                           const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_Arc& arc = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadEntityPrelude(streams, arc, info);

    const DWGRM_Point3d c = d.Read3BitDouble(); // 3BD center
    arc.center = {c.x, c.y, c.z};
    arc.radius = d.ReadBitDouble();               // BD radius
    arc.thickness = d.ReadBitThickness();         // BT thickness
    const DWGRM_Point3d e = d.ReadBitExtrusion(); // BE extrusion
    arc.extrusion = {e.x, e.y, e.z};
    arc.startAngle = d.ReadBitDouble(); // BD start angle
    arc.endAngle = d.ReadBitDouble();   // BD end angle
}

} // namespace morva::internal
