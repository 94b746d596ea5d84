#include "DWGRM_PolylinePFaceDriver.hxx"

namespace morva::internal {

void DWGRM_PolylinePFaceDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                     const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_PolylinePFace& mesh = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& h = streams.Handles();
    ReadEntityPrelude(streams, mesh, info);

    mesh.vertexCount = d.ReadBitShort(); // BS vertex count
    mesh.faceCount = d.ReadBitShort();   // BS face count
    ReadOwnedEntityHandles(streams, info, mesh.children); // the vertices, then the faces
    if (streams.Overrun()) {
        return; // a count the object cannot hold ends the read
    }
    h.ReadHandle(); // H end of sequence
}

} // namespace morva::internal
