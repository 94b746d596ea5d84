#include "DWGRM_Vertex2DDriver.hxx"

#include "DWGRM_Version.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

void DWGRM_Vertex2DDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_Vertex2D& vertex = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadEntityPrelude(streams, vertex, info);

    const uint8_t flags = d.ReadRawChar(); // RC flags
    vertex.curveFitVertex = (flags & DWGSchema_Vertex2D::CurveFitVertex) != 0;
    vertex.splineVertex = (flags & DWGSchema_Vertex2D::SplineVertex) != 0;
    vertex.splineFrameControlPoint = (flags & DWGSchema_Vertex2D::SplineFrameControlPoint) != 0;
    const DWGRM_Point3d p = d.Read3BitDouble(); // 3BD point
    vertex.point = {p.x, p.y, p.z};
    const double startWidth = d.ReadBitDouble(); // BD start width
    if (startWidth < 0.0) {
        // A negative start width stands for both widths; no end width follows.
        vertex.startWidth = -startWidth;
        vertex.endWidth = -startWidth;
    } else {
        vertex.startWidth = startWidth;
        vertex.endWidth = d.ReadBitDouble(); // BD end width
    }
    vertex.bulge = d.ReadBitDouble(); // BD bulge
    if (Since(info.version, kR2010)) {
        vertex.vertexIdentifier = d.ReadBitLong(); // BL vertex identifier
    }
    if (d.BitsRemaining() >= 2) {
        vertex.tangentDirection = d.ReadBitDouble(); // BD tangent direction
    }
}

} // namespace morva::internal
