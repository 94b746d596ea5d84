#include "DWGRM_LeaderDriver.hxx"

#include "DWGRM_TextPoints.hxx"
#include "DWGRM_Version.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

void DWGRM_LeaderDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                              const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_Leader& leader = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& h = streams.Handles();
    ReadEntityPrelude(streams, leader, info);

    d.ReadBit();                                                    // B unknown
    leader.annotationType = static_cast<int16_t>(d.ReadBitShort()); // BS 73 annotation type
    leader.pathType = d.ReadBitShort();                             // BS 72 path type
    const int32_t count = static_cast<int32_t>(d.ReadBitLong());    // BL 76 point count
    const uint32_t points = d.BoundedCount(count, DWGRM_TextPoints::kMin3BitDoubleBits);
    if (d.Overrun()) {
        return;
    }
    leader.points.reserve(points);
    for (uint32_t i = 0; i < points; ++i) {
        leader.points.push_back(DWGRM_TextPoints::Read3BitDouble(d)); // 3BD 10 point
    }
    leader.origin = DWGRM_TextPoints::Read3BitDouble(d);             // 3BD origin
    leader.extrusion = DWGRM_TextPoints::Read3BitDouble(d);          // 3BD 210 extrusion
    leader.xDirection = DWGRM_TextPoints::Read3BitDouble(d);         // 3BD 211 x direction
    leader.blockOffset = DWGRM_TextPoints::Read3BitDouble(d);        // 3BD 212 block offset
    leader.endPointProjection = DWGRM_TextPoints::Read3BitDouble(d); // 3BD end point projection
    if (Before(info.version, kR2010)) {
        leader.boxHeight = d.ReadBitDouble(); // BD 40 box height
        leader.boxWidth = d.ReadBitDouble();  // BD 41 box width
    }
    leader.hookLineOnXDirection = d.ReadBit(); // B hook line on x direction
    leader.arrowheadOn = d.ReadBit();          // B 71 arrowhead on
    d.ReadBitShort();                          // BS unknown
    d.ReadBit();                               // B unknown
    d.ReadBit();                               // B unknown
    h.ReadHandle();                            // H 340 associated annotation
    h.ReadHandle();                            // H dimension style
}

} // namespace morva::internal
