// A vertex of a polygon mesh.
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_VertexPolylineMesh : public DWGSchema_Object
{
public:
    DWGSchema_VertexPolylineMesh() = default;
    ~DWGSchema_VertexPolylineMesh() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Point3d point;
};

} // namespace morva::internal
