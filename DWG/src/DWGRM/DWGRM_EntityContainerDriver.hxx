// The driver layer of objects that own entities.
#pragma once

#include "DWGRM_ObjectDriver.hxx"

namespace morva::internal {

class DWGRM_EntityContainerDriver : public DWGRM_ObjectDriver
{
public:
    //! The owned entities: R2000 names the first and the last and owns every
    //! parsed object between them; later versions list them (a BL count in
    //! the data stream, then the handles). Handles without an object, and the
    //! container's own handle, are left out.
    static DWGBase_Vector<const DWGSchema_Object*> ReadOwnedEntityHandles(DWGRM_ObjectStreams& streams,
                                                                          const DWGRM_ObjectReadInfo& info);
};

} // namespace morva::internal
