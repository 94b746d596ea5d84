#include "DWGRM_VertexPFaceFaceDriver.hxx"

namespace morva::internal {

void DWGRM_VertexPFaceFaceDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                       const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_VertexPFaceFace& face = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadEntityPrelude(streams, face, info);

    for (int16_t& index : face.vertexIndices) {
        index = static_cast<int16_t>(d.ReadBitShort()); // BS vertex index
    }
}

} // namespace morva::internal
