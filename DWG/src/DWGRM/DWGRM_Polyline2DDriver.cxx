#include "DWGRM_Polyline2DDriver.hxx"

namespace morva::internal {

void DWGRM_Polyline2DDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                  const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_Polyline2D& polyline = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& h = streams.Handles();
    ReadEntityPrelude(streams, polyline, info);

    polyline.flags = d.ReadBitShort(); // BS flags
    // The curve type names the smoothing (0 none, 5 quadratic, 6 cubic,
    // 8 Bezier); what the vertices are comes from the flags word.
    d.ReadBitShort(); // BS curve type
    polyline.closed = (polyline.flags & DWGSchema_Polyline2D::Closed) != 0;
    polyline.curveFit = (polyline.flags & DWGSchema_Polyline2D::CurveFit) != 0;
    polyline.splineFit = (polyline.flags & DWGSchema_Polyline2D::SplineFit) != 0;
    polyline.startWidth = d.ReadBitDouble();      // BD start width
    polyline.endWidth = d.ReadBitDouble();        // BD end width
    polyline.thickness = d.ReadBitThickness();    // BT thickness
    polyline.elevation = d.ReadBitDouble();       // BD elevation
    const DWGRM_Point3d e = d.ReadBitExtrusion(); // BE extrusion
    polyline.extrusion = {e.x, e.y, e.z};
    ReadOwnedEntityHandles(streams, info, polyline.children); // the vertices
    if (streams.Overrun()) {
        return; // a count the object cannot hold ends the read
    }
    h.ReadHandle(); // H end of sequence
}

} // namespace morva::internal
