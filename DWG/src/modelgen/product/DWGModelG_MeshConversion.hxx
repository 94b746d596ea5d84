// The meshes of a drawing as indexed polygon sets: the polygon mesh (a grid
// of vertices), the polyface mesh (vertices and faces of up to four 1-based
// corners) and the subdivision mesh (its control mesh, not subdivided).
// Every coordinate is multiplied by the length scale. A face that names a
// point the mesh does not have is left out, so that every index of the
// result lies within its points.
#pragma once

#include <optional>

#include <ModelData_IndexedTriangleSet.hxx>

#include "DWGSchema_PolylineMesh.hxx"
#include "DWGSchema_PolylinePFace.hxx"
#include "DWGSchema_SubDMesh.hxx"

namespace morva::internal {

//! The grid's quadrilaterals, closed in N when the flags are exactly 48 and
//! in M when exactly 17; for the quadratic B-spline surface (curve type 5)
//! the smoothed grid of M density rows of N density points. Other curve
//! types give an empty set.
ModelData_IndexedTriangleSet DWGModelG_MeshFromPolylineMesh(const DWGSchema_PolylineMesh& mesh, double lengthScale);

//! The vertices, and per face record the corners that are not 0 (the sign,
//! which marks an invisible edge, dropped).
ModelData_IndexedTriangleSet DWGModelG_MeshFromPolyFaceMesh(const DWGSchema_PolylinePFace& mesh, double lengthScale);

//! The vertices, and the faces of the face list (a count, then that many
//! zero-based indices); the walk stops at a negative count or at a face that
//! runs past the end of the list.
ModelData_IndexedTriangleSet DWGModelG_MeshFromSubDMesh(const DWGSchema_SubDMesh& mesh, double lengthScale);

//! The polygon set of any of the three mesh kinds, by the entity's class;
//! nothing for every other entity.
std::optional<ModelData_IndexedTriangleSet> DWGModelG_MeshOf(const DWGSchema_Object& entity, double lengthScale);

} // namespace morva::internal
