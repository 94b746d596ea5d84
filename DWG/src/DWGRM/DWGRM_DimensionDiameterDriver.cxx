#include "DWGRM_DimensionDiameterDriver.hxx"

namespace morva::internal {

void DWGRM_DimensionDiameterDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                         const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_DimensionDiameter& dimension = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadDimensionPrelude(streams, dimension, info);

    ReadRadialFields(d, dimension.firstChordPoint, dimension.secondChordPoint, dimension.leaderLength);
}

} // namespace morva::internal
