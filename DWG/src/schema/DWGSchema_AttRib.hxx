// An attribute value: a text that an insert carries, named by its tag.
#pragma once

#include "DWGSchema_MText.hxx"
#include "DWGSchema_Text.hxx"

namespace morva::internal {

class DWGSchema_AttRib : public DWGSchema_Text
{
public:
    DWGSchema_AttRib() = default;
    ~DWGSchema_AttRib() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_String tag;
    //! Stored from R2007 on; false in R2000 files.
    bool lockPosition = false;
    bool invisible = false;
    bool constant = false;
    bool verify = false;
    bool preset = false;
    //! The MText of an R2018 multi-line attribute, which holds the text in
    //! place of the value; null otherwise.
    Base_Handle<DWGSchema_MText> multiLineText;
};

} // namespace morva::internal
