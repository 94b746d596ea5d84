// The multi-line text reader.
#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_MText.hxx"

namespace morva::internal {

class DWGRM_MTextDriver : public DWGRM_TypedDriver<DWGSchema_MText>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;

    //! The MText's own fields, after the entity prelude. R2018 multi-line
    //! attributes embed the same fields.
    static void ReadMTextData(DWGRM_ObjectStreams& streams, DWGSchema_MText& mtext, const DWGRM_ObjectReadInfo& info);
};

} // namespace morva::internal
