// A circle, and the circular arcs of hatch boundaries.
#pragma once

#include <optional>

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_Circle : public DWGSchema_Object
{
public:
    DWGSchema_Circle() = default;
    ~DWGSchema_Circle() override;

    //! Makes an object with the defaults below, holding one reference, into out.
    static Base_Handle<DWGSchema_Circle>& Create(Base_Handle<DWGSchema_Circle>& out);

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! The arc a circular-arc hatch edge spans; absent for a circle entity.
    struct ArcRange
    {
        double startAngle = 0.0;
        double endAngle = 0.0;
        bool counterClockwise = true;
    };

    double radius = 0.0;
    double thickness = 0.0;
    DWGBase_Point3d center;
    DWGBase_Point3d extrusion;
    std::optional<ArcRange> arcRange;
};

} // namespace morva::internal
