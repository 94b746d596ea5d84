// A block definition: its name (the header's name, e.g. "*Model_Space") and
// its entities (the children).
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_EntityContainer.hxx"

namespace morva::internal {

class DWGSchema_BlockHeader final : public DWGSchema_EntityContainer
{
public:
    DWGSchema_BlockHeader() = default;
    ~DWGSchema_BlockHeader() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Point3d basePoint;
    //! Path of the referenced drawing; empty for an ordinary block.
    DWGBase_String externalReferencePath;
    bool externalReferenceOverlaid = false;
    bool loaded = false;
};

} // namespace morva::internal
