// A vertex of a 2D polyline.
#pragma once

#include <cstdint>

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_Vertex2D : public DWGSchema_Object
{
public:
    //! The bits of the stored vertex flags that are kept.
    enum Flag : uint8_t { CurveFitVertex = 1, SplineVertex = 8, SplineFrameControlPoint = 16 };

    DWGSchema_Vertex2D() = default;
    ~DWGSchema_Vertex2D() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! Made by spline fitting.
    bool splineVertex = false;
    //! An extra vertex made by curve fitting.
    bool curveFitVertex = false;
    bool splineFrameControlPoint = false;
    double startWidth = 0.0;
    double endWidth = 0.0;
    //! Bulge of the segment to the next vertex.
    double bulge = 0.0;
    //! Stored by R2010 and later files only.
    uint32_t vertexIdentifier = 0;
    //! Curve-fit tangent, radians.
    double tangentDirection = 0.0;
    //! Position in the polyline's plane.
    DWGBase_Point3d point;
};

} // namespace morva::internal
