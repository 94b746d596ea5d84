#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_BlockReference.hxx"

namespace morva::internal {

class DWGRM_BlockReferenceDriver : public DWGRM_TypedDriver<DWGSchema_BlockReference>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;

    //! Insertion point, scale, rotation, extrusion and block header; returns
    //! the has-attributes bit.
    static bool ReadInsertData(DWGRM_ObjectStreams& streams, DWGSchema_BlockReference& reference,
                               const DWGRM_ObjectReadInfo& info);
};

} // namespace morva::internal
