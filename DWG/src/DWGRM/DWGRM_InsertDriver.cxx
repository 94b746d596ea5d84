#include "DWGRM_InsertDriver.hxx"

#include "DWGRM_EntityContainerDriver.hxx"
#include "DWGRM_InsertScale.hxx"
#include "DWGSchema_BlockHeader.hxx"

namespace morva::internal {

namespace {

// Reads an insert's attribute handles with the owned-entity rules of
// containers; it makes no object of its own.
class AttributesParser : public DWGRM_EntityContainerDriver
{
public:
    Base_Handle<DWGSchema_Object>& Create(Base_Handle<DWGSchema_Object>& out) const override
    {
        out.reset();
        return out;
    }
    void Read(const DWGRM_BitViewReader&, DWGSchema_Object&, const DWGRM_ObjectReadInfo&) const override {}
};

} // namespace

void DWGRM_InsertDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                              const DWGRM_ObjectReadInfo& info) const
{
    DWGSchema_Insert& insert = As(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    DWGRM_BitViewReader& h = streams.Handles();
    ReadEntityPrelude(streams, insert, info);

    const DWGRM_Point3d p = d.Read3BitDouble(); // 3BD insertion point
    insert.insertionPoint = {p.x, p.y, p.z};
    insert.scale = DWGRM_ReadInsertScale(d);
    insert.rotation = d.ReadBitDouble();        // BD rotation
    const DWGRM_Point3d e = d.Read3BitDouble(); // 3BD extrusion
    insert.extrusion = {e.x, e.y, e.z};
    insert.blockHeader = DWGRM_FindAs<DWGSchema_BlockHeader>(info.objects, h.ReadHandle()); // H block header
    if (d.ReadBit()) { // B has attributes
        AttributesParser attributes;
        attributes.ReadOwnedEntityHandles(streams, info, insert.attributes);
        h.ReadHandle(); // H sequence end
    }
}

} // namespace morva::internal
