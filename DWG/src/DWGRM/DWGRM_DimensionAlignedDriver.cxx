#include "DWGRM_DimensionAlignedDriver.hxx"

namespace morva::internal {

void DWGRM_DimensionAlignedDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                        const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_DimensionAligned& dimension = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadDimensionPrelude(streams, dimension, info);

    dimension.firstExtensionLinePoint = Read3d(d);  // 3BD 13 first extension-line point
    dimension.secondExtensionLinePoint = Read3d(d); // 3BD 14 second extension-line point
    dimension.dimensionLinePoint = Read3d(d);       // 3BD 10 dimension-line point
    dimension.extensionLineRotation = d.ReadBitDouble(); // BD 52 extension-line rotation
}

} // namespace morva::internal
