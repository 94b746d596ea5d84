// A classic leader: a polyline or spline path of points, with an optional
// arrowhead and hook line, tied to an annotation.
#pragma once

#include <cstdint>
#include <optional>

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_Leader : public DWGSchema_Object
{
public:
    DWGSchema_Leader() = default;
    ~DWGSchema_Leader() override;

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! Kind of the attached annotation.
    int32_t annotationType = 0;
    uint16_t pathType = 0;
    //! The hook line points along the x direction.
    bool hookLineOnXDirection = false;
    bool arrowheadOn = false;
    //! The leader's vertices, in order.
    DWGBase_Vector<DWGBase_Point3d> points;
    DWGBase_Point3d origin;
    DWGBase_Point3d extrusion;
    DWGBase_Point3d xDirection;
    //! Offset to the block insertion point.
    DWGBase_Point3d blockOffset;
    DWGBase_Point3d endPointProjection;
    //! Size of the annotation's box; stored in R2007 and earlier files only.
    std::optional<double> boxHeight;
    std::optional<double> boxWidth;
};

} // namespace morva::internal
