// A line segment.
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_Line : public DWGSchema_Object
{
public:
    DWGSchema_Line() = default;
    ~DWGSchema_Line() override;

    //! Makes an object with the defaults below, holding one reference, into out.
    static Base_Handle<DWGSchema_Line>& Create(Base_Handle<DWGSchema_Line>& out);

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    DWGBase_Point3d startPoint;
    DWGBase_Point3d endPoint;
    //! Normal of the entity's plane.
    DWGBase_Point3d extrusion;
    double thickness = 0.0;
};

} // namespace morva::internal
