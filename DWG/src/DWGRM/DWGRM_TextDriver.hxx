// The single-line text reader, and the base of the attribute readers: each
// derived reader runs its base's field reader, then reads its own fields.
#pragma once

#include "DWGRM_TypedDriver.hxx"
#include "DWGSchema_Text.hxx"

namespace morva::internal {

class DWGRM_TextDriver : public DWGRM_TypedDriver<DWGSchema_Text>
{
public:
    void Read(const DWGRM_BitViewReader& view, DWGSchema_Object& object,
              const DWGRM_ObjectReadInfo& info) const override;

    //! The text's own fields, after the entity prelude: data flags, points,
    //! sizes, the value, alignments and the style (dropped).
    static void ReadTextData(DWGRM_ObjectStreams& streams, DWGSchema_Text& text, const DWGRM_ObjectReadInfo& info);
};

} // namespace morva::internal
