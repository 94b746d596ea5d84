// A vertex of a polyface mesh.
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_VertexPFace : public DWGSchema_Object
{
public:
    DWGSchema_VertexPFace() = default;
    ~DWGSchema_VertexPFace() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Point3d point;
};

} // namespace morva::internal
