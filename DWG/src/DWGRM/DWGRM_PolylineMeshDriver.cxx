#include "DWGRM_PolylineMeshDriver.hxx"

namespace morva::internal {

void DWGRM_PolylineMeshDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                    const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_PolylineMesh& mesh = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& h = streams.Handles();
    ReadEntityPrelude(streams, mesh, info);

    mesh.flags = d.ReadBitShort();        // BS flags
    mesh.curveType = d.ReadBitShort();    // BS curve type
    mesh.mVertexCount = d.ReadBitShort(); // BS M vertex count
    mesh.nVertexCount = d.ReadBitShort(); // BS N vertex count
    mesh.mDensity = d.ReadBitShort();     // BS M density
    mesh.nDensity = d.ReadBitShort();     // BS N density
    ReadOwnedEntityHandles(streams, info, mesh.children); // the vertices
    if (streams.Overrun()) {
        return; // a count the object cannot hold ends the read
    }
    h.ReadHandle(); // H end of sequence
}

} // namespace morva::internal
