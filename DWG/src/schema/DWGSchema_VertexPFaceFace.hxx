// A face of a polyface mesh: up to four corners that name the mesh's
// vertices.
#pragma once

#include <cstdint>

#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_VertexPFaceFace : public DWGSchema_Object
{
public:
    DWGSchema_VertexPFaceFace() = default;
    ~DWGSchema_VertexPFaceFace() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! The 1-based number of a vertex of the same mesh; negative when the
    //! edge that starts at that corner is invisible; 0 when the face has fewer
    //! corners. Read as stored: a damaged file may name a vertex the mesh
    //! does not have.
    int16_t vertexIndices[4] = {0, 0, 0, 0};
};

} // namespace morva::internal
