// One placement of a block.
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_BlockHeader;

class DWGSchema_Insert : public DWGSchema_Object
{
public:
    DWGSchema_Insert() = default;
    ~DWGSchema_Insert() override;

    //! Visits the block header only; the attributes are never visited.
    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Point3d insertionPoint{0.0, 0.0, 0.0};
    DWGBase_Point3d scale{0.0, 0.0, 0.0};
    DWGBase_Point3d extrusion{0.0, 0.0, 0.0};
    double rotation = 0.0;
    //! Null when the handle names no block header.
    const DWGSchema_BlockHeader* blockHeader = nullptr;
    DWGBase_Vector<const DWGSchema_Object*> attributes;
};

} // namespace morva::internal
