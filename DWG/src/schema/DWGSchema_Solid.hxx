// A filled quadrilateral (2D solid).
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_Solid : public DWGSchema_Object
{
public:
    DWGSchema_Solid() = default;
    ~DWGSchema_Solid() override;


    void Accept(DWGBase_EntityVisitor& visitor) const override;

    double thickness = 0.0;
    //! z of the corners in the entity's plane.
    double elevation = 0.0;
    DWGBase_Point2d corners[4];
    DWGBase_Point3d extrusion;
};

} // namespace morva::internal
