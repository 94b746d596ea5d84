#include "DWGRM_CircleDriver.hxx"

namespace morva::internal {

void DWGRM_CircleDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                              const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_Circle& circle = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadEntityPrelude(streams, circle, info);

    const DWGRM_Point3d c = d.Read3BitDouble(); // 3BD center
    circle.center = {c.x, c.y, c.z};
    circle.radius = d.ReadBitDouble();            // BD radius
    circle.thickness = d.ReadBitThickness();      // BT thickness
    const DWGRM_Point3d e = d.ReadBitExtrusion(); // BE extrusion
    circle.extrusion = {e.x, e.y, e.z};
}

} // namespace morva::internal
