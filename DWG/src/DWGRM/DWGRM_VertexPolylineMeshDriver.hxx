/*
 * Takes its reading whole from the point-vertex base template and supplies only the schema type.
 */
#pragma once

#include "DWGRM_PointVertexDriver.hxx"
#include "DWGSchema_VertexPolylineMesh.hxx"

namespace morva::internal {

class DWGRM_VertexPolylineMeshDriver : public DWGRM_PointVertexDriver<DWGSchema_VertexPolylineMesh>
{
};

} // namespace morva::internal
