#include "DWGRM_BlockReferenceDriver.hxx"

#include "DWGRM_InsertScale.hxx"
#include "DWGSchema_BlockHeader.hxx"

namespace morva::internal {

bool DWGRM_BlockReferenceDriver::ReadInsertData(DWGRM_ObjectStreams& streams, DWGSchema_BlockReference& reference,
                                                const DWGRM_ObjectReadInfo& info)
{
    DWGRM_BitViewReader& d = streams.Data();
    const DWGRM_Point3d p = d.Read3BitDouble(); // 3BD insertion point
    reference.insertionPoint = {p.x, p.y, p.z};
    reference.scale = DWGRM_ReadInsertScale(d);
    reference.rotation = d.ReadBitDouble();     // BD rotation
    const DWGRM_Point3d e = d.Read3BitDouble(); // 3BD extrusion
    reference.extrusion = {e.x, e.y, e.z};
    reference.blockHeader =
        DWGRM_FindAs<DWGSchema_BlockHeader>(info.objects, streams.Handles().ReadHandle()); // H block header
    return d.ReadBit(); // B has attributes
}

void DWGRM_BlockReferenceDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                      const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_BlockReference& reference = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    ReadEntityPrelude(streams, reference, info);
    ReadInsertData(streams, reference, info);
    const uint64_t viewport = streams.Handles().ReadHandle(); // H associated viewport
    reference.associatedViewport = DWGRM_FindAs<DWGSchema_Object>(info.objects, viewport);
}

} // namespace morva::internal
