// A polygon mesh: an M x N grid of DWGSchema_VertexPolylineMesh children.
#pragma once

#include <cstdint>

#include "DWGSchema_EntityContainer.hxx"

namespace morva::internal {

class DWGSchema_PolylineMesh : public DWGSchema_EntityContainer
{
public:
    //! Smoothed-surface kinds of the curve type.
    enum CurveType : uint16_t { NoSmoothing = 0, QuadraticBSpline = 5, CubicBSpline = 6, Bezier = 8 };

    DWGSchema_PolylineMesh() = default;
    ~DWGSchema_PolylineMesh() override;

    //! Visits the vertices in list order when VisitEnter says so.
    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! The flags word as stored.
    uint16_t flags = 0;
    uint16_t curveType = NoSmoothing;
    //! The grid as stored: M rows of N vertices. A damaged file may give
    //! counts that the children do not match; readers index the children
    //! only within their number.
    uint16_t mVertexCount = 0;
    uint16_t nVertexCount = 0;
    //! Smoothed-surface vertex counts.
    uint16_t mDensity = 0;
    uint16_t nDensity = 0;
};

} // namespace morva::internal
