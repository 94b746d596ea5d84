#pragma once

#include "DWGRM_PointVertexDriver.hxx"
#include "DWGSchema_VertexPFace.hxx"

namespace morva::internal {

class DWGRM_VertexPFaceDriver : public DWGRM_PointVertexDriver<DWGSchema_VertexPFace>
{
};

} // namespace morva::internal
