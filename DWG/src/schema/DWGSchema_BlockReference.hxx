// A placement of a block tied to a viewport.
#pragma once

#include <optional>

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_BlockHeader;

class DWGSchema_BlockReference : public DWGSchema_Object
{
public:
    DWGSchema_BlockReference() = default;
    ~DWGSchema_BlockReference() override;

    //! Visits the block header, then the associated viewport.
    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! Null when the handle names no block header.
    const DWGSchema_BlockHeader* blockHeader = nullptr;
    //! Whatever object the handle after the insert data names.
    const DWGSchema_Object* associatedViewport = nullptr;
    double rotation = 0.0;
    DWGBase_Point3d insertionPoint;
    DWGBase_Point3d extrusion;
    std::optional<DWGBase_Point3d> scale;

protected:
    void AcceptReferenced(DWGBase_EntityVisitor& visitor) const;
};

} // namespace morva::internal
