#include "DWGRM_LayerDriver.hxx"

#include "DWGRM_TableLookups.hxx"
#include "DWGRM_Version.hxx"

namespace morva::internal {

using namespace DWGRM_Version;

void DWGRM_LayerDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                             const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_Layer& layer = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& h = streams.Handles();
    SkipExtendedData(streams);
    ReadCommonTableEntryData(streams, layer, info);

    layer.flags = d.ReadBitShort(); // BS flags
    layer.lineWeight = LineWeightFromCode(static_cast<uint8_t>((layer.flags >> 5) & 31));
    layer.layerColor = d.ReadColor(streams.Strings()); // CMC colour
    h.ReadHandle();                                    // H plot style
    if (Since(info.version, kR2007)) {
        layer.layerMaterial = DWGRM_FindMaterial(info, h.ReadHandle()); // H material
    }
    layer.layerLineType = DWGRM_FindLType(info, h.ReadHandle()); // H line type
    if (Since(info.version, kR2013)) {
        h.ReadHandle(); // H unknown
    }
}

} // namespace morva::internal
