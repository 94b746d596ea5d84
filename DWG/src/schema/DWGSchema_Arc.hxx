// A circular arc.
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

// A leaf record with public fields; until they are filled in, the arc is degenerate, with zero
// radius and both angles 0.
class DWGSchema_Arc : public DWGSchema_Object
{
public:
    DWGSchema_Arc() = default;
    ~DWGSchema_Arc() override;


    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Point3d center;
    DWGBase_Point3d extrusion;
    double radius = 0.0;
    double thickness = 0.0;
    double startAngle = 0.0; //!< radians
    double endAngle = 0.0;   //!< radians
};

} // namespace morva::internal
