// An attribute definition: the template inside a block from which inserts
// make their attribute values.
#pragma once

#include "DWGSchema_AttRib.hxx"

namespace morva::internal {

class DWGSchema_AttDef : public DWGSchema_AttRib
{
public:
    DWGSchema_AttDef() = default;
    ~DWGSchema_AttDef() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_String prompt;
};

} // namespace morva::internal
