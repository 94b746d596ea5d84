#include "DWGRM_DimensionAngular2LineDriver.hxx"

namespace morva::internal {

void DWGRM_DimensionAngular2LineDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                             const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_DimensionAngular2Line& dimension = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadDimensionPrelude(streams, dimension, info);

    const DWGRM_Point2d arc = d.Read2RawDouble(); // 2RD 16 arc point
    dimension.arcPoint = {arc.x, arc.y};
    dimension.firstLineStart = Read3d(d);  // 3BD 13 first line start
    dimension.firstLineEnd = Read3d(d);    // 3BD 14 first line end
    dimension.secondLineStart = Read3d(d); // 3BD 15 second line start
    dimension.secondLineEnd = Read3d(d);   // 3BD 10 second line end
}

} // namespace morva::internal
