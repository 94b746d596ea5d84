#include "DWGRM_EllipseDriver.hxx"

namespace morva::internal {

void DWGRM_EllipseDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                               const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_Ellipse& ellipse = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadEntityPrelude(streams, ellipse, info);

    const DWGRM_Point3d c = d.Read3BitDouble(); // 3BD center
    ellipse.center = {c.x, c.y, c.z};
    const DWGRM_Point3d a = d.Read3BitDouble(); // 3BD major axis
    ellipse.majorAxis = {a.x, a.y, a.z};
    const DWGRM_Point3d e = d.Read3BitDouble(); // 3BD extrusion
    ellipse.extrusion = {e.x, e.y, e.z};
    ellipse.axisRatio = d.ReadBitDouble();  // BD axis ratio
    ellipse.startAngle = d.ReadBitDouble(); // BD start angle
    ellipse.endAngle = d.ReadBitDouble();   // BD end angle
}

} // namespace morva::internal
