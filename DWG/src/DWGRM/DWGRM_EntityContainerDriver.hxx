// The driver layer of objects that own entities.
#pragma once

#include "DWGRM_ObjectDriver.hxx"

namespace morva::internal {

class DWGRM_EntityContainerDriver : public DWGRM_ObjectDriver
{
public:
    //! The owned entities, into list. Later versions list them (a BL count in
    //! the data stream, then the handles); handles without an object, and the
    //! container's own handle, are left out. R2000 names the first and the
    //! last: the range is noted in the read's owned ranges, and the entities
    //! of it that say they belong to the container enter the list once every
    //! object is read.
    static void ReadOwnedEntityHandles(DWGRM_ObjectStreams& streams, const DWGRM_ObjectReadInfo& info,
                                       DWGBase_Vector<const DWGSchema_Object*>& list);
};

} // namespace morva::internal
