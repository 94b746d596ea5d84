#include "DWGRM_ArcDimensionDriver.hxx"

namespace morva::internal {

void DWGRM_ArcDimensionDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                    const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_ArcDimension& dimension = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadDimensionPrelude(streams, dimension, info);

    dimension.definitionPoint = Read3d(d);          // 3BD 10 definition point
    dimension.firstExtensionLinePoint = Read3d(d);  // 3BD 13 first extension-line point
    dimension.secondExtensionLinePoint = Read3d(d); // 3BD 14 second extension-line point
    dimension.arcCenter = Read3d(d);                // 3BD 15 arc centre
    dimension.partial = d.ReadBit();                // B 70 partial
    dimension.startAngle = d.ReadBitDouble();       // BD 41 start angle
    dimension.endAngle = d.ReadBitDouble();         // BD 42 end angle
    dimension.hasLeader = d.ReadBit();              // B 71 has leader
    dimension.firstLeaderPoint = Read3d(d);         // 3BD 16 first leader point
    dimension.secondLeaderPoint = Read3d(d);        // 3BD 17 second leader point
}

} // namespace morva::internal
