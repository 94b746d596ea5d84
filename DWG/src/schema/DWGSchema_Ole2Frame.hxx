// An embedded OLE object. Its data is passed over: only the common header is
// kept.
#pragma once

#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_Ole2Frame : public DWGSchema_Object
{
public:
    DWGSchema_Ole2Frame() = default;
    ~DWGSchema_Ole2Frame() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;
};

} // namespace morva::internal
