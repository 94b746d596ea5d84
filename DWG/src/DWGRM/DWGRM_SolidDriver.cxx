#include "DWGRM_SolidDriver.hxx"

namespace morva::internal {

void DWGRM_SolidDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                             const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_Solid& solid = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadEntityPrelude(streams, solid, info);

    solid.thickness = d.ReadBitThickness(); // BT thickness
    solid.elevation = d.ReadBitDouble();    // BD elevation
    for (DWGBase_Point2d& corner : solid.corners) {
        const DWGRM_Point2d p = d.Read2RawDouble(); // 2RD corner
        corner = {p.x, p.y};
    }
    const DWGRM_Point3d e = d.ReadBitExtrusion(); // BE extrusion
    solid.extrusion = {e.x, e.y, e.z};
}

} // namespace morva::internal
