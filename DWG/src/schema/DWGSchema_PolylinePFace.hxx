// A polyface mesh: its DWGSchema_VertexPFace children followed by its
// DWGSchema_VertexPFaceFace children, in stored order.
#pragma once

#include <cstdint>

#include "DWGSchema_EntityContainer.hxx"

namespace morva::internal {

class DWGSchema_PolylinePFace : public DWGSchema_EntityContainer
{
public:
    DWGSchema_PolylinePFace() = default;
    ~DWGSchema_PolylinePFace() override;

    //! Visits the vertices, then the faces, in list order when VisitEnter
    //! says so.
    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! The counts as stored. They are not checked against the children: a
    //! damaged file may give more than there are, and readers index the
    //! children only within their number.
    uint16_t vertexCount = 0;
    uint16_t faceCount = 0;
};

} // namespace morva::internal
