// An old-style 2D polyline: a container of DWGSchema_Vertex2D children.
#pragma once

#include <cstdint>

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_EntityContainer.hxx"

namespace morva::internal {

class DWGSchema_Polyline2D : public DWGSchema_EntityContainer
{
public:
    //! The bits of the flags word that the three booleans come from.
    enum Flag : uint16_t { Closed = 1, CurveFit = 2, SplineFit = 4 };

    DWGSchema_Polyline2D() = default;
    ~DWGSchema_Polyline2D() override;

    //! Visits the vertices in list order when VisitEnter says so.
    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! The flags word as stored.
    uint16_t flags = 0;
    bool closed = false;
    //! Curve fitted: the fitted arcs are among the vertices, with bulges.
    bool curveFit = false;
    //! Spline fitted: the spline's points are the vertices flagged as spline
    //! vertices, beside the frame's control points.
    bool splineFit = false;
    double startWidth = 0.0;
    double endWidth = 0.0;
    double thickness = 0.0;
    //! z of the vertices in the polyline's plane.
    double elevation = 0.0;
    DWGBase_Point3d extrusion;
};

} // namespace morva::internal
