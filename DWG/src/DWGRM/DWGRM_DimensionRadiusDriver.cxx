#include "DWGRM_DimensionRadiusDriver.hxx"

namespace morva::internal {

void DWGRM_DimensionRadiusDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                       const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_DimensionRadius& dimension = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadDimensionPrelude(streams, dimension, info);

    ReadRadialFields(d, dimension.centerPoint, dimension.circlePoint, dimension.leaderLength);
}

} // namespace morva::internal
