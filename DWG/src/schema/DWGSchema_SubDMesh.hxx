// A subdivision mesh: vertices, faces that index them, edges and creases.
#pragma once

#include <cstdint>

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_SubDMesh : public DWGSchema_Object
{
public:
    DWGSchema_SubDMesh() = default;
    ~DWGSchema_SubDMesh() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Vector<DWGBase_Point3d> vertices;
    //! For each face its corner count, then that many zero-based indices into
    //! the vertices. Kept as stored: a damaged file may give counts or indices
    //! that run past the list.
    DWGBase_Vector<int32_t> faceList;
    //! Two vertex indices per edge.
    DWGBase_Vector<int32_t> edgeList;
    DWGBase_Vector<double> creases;
};

} // namespace morva::internal
