/*
 * Reads a block insert repeated in a grid: the entity prelude, the insert data shared with plain
 * block references, then the column and row counts and spacings.
 */
#include "DWGRM_MInsertBlockDriver.hxx"

#include "DWGRM_Version.hxx"

namespace morva::internal {

Base_Handle<DWGSchema_Object>& DWGRM_MInsertBlockDriver::Create(Base_Handle<DWGSchema_Object>& out) const
{
    out = Base_MakeHandled<DWGSchema_MInsertBlock>();
    return out;
}

void DWGRM_MInsertBlockDriver::Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
                                    const DWGRM_ObjectReadInfo& info) const
{
    auto& insert = static_cast<DWGSchema_MInsertBlock&>(object);
    DWGRM_ObjectStreams streams = DWGRM_ObjectStreams::Open(view, info);
    DWGRM_BitViewReader& d = streams.Data();
    ReadEntityPrelude(streams, insert, info);
    const bool hasAttributes = ReadInsertData(streams, insert, info);
    // The count is not kept but must be consumed: when attributes exist, from R2007 on, it sits
    // before the columns, and leaving it unread would shift all four grid fields.
    if (hasAttributes && DWGRM_Version::Since(info.version, DWGRM_Version::kR2007)) {
        d.ReadBitLong(); // BL owned object count
    }
    insert.columnCount = d.ReadBitShort();   // BS columns
    insert.rowCount = d.ReadBitShort();      // BS rows
    insert.columnSpacing = d.ReadBitDouble(); // BD column spacing
    insert.rowSpacing = d.ReadBitDouble();    // BD row spacing
}

} // namespace morva::internal
