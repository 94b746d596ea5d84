// A region: a bounded planar ACIS face set.
#pragma once

#include "DWGSchema_Body.hxx"

namespace morva::internal {

class DWGSchema_Region : public DWGSchema_Body
{
public:
    DWGSchema_Region() = default;
    ~DWGSchema_Region() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;
};

} // namespace morva::internal
