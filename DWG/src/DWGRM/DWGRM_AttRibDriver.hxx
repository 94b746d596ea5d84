// The attribute-value reader: the text fields, then the attribute's own.
#pragma once

#include "DWGRM_TextDriver.hxx"
#include "DWGSchema_AttRib.hxx"

namespace morva::internal {

class DWGRM_AttRibDriver : public DWGRM_TypedDriver<DWGSchema_AttRib, DWGRM_TextDriver>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;

    //! The text fields, then the tag, the flags and the lock-position bit.
    static void ReadAttributeData(DWGRM_ObjectStreams& streams, DWGSchema_AttRib& attribute,
                                  const DWGRM_ObjectReadInfo& info);
};

} // namespace morva::internal
