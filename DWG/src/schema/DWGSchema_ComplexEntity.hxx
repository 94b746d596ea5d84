// An entity made of two groups of simple geometry: segments that refer to
// other objects, segments that carry a value, and circular arcs.
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_ComplexEntity : public DWGSchema_Object
{
public:
    struct ObjectSegment
    {
        //! Whatever object the segment's handle names; null when absent.
        const DWGSchema_Object* object = nullptr;
        DWGBase_Point3d start;
        DWGBase_Point3d end;
    };
    struct ValuedSegment
    {
        double value = 0.0;
        DWGBase_Point3d start;
        DWGBase_Point3d end;
    };
    struct Arc
    {
        double radius = 0.0;
        //! Radians.
        double sweepAngle = 0.0;
        DWGBase_Point3d centre;
        DWGBase_Point3d normal;
        //! The point on the circle where the arc begins.
        DWGBase_Point3d start;
    };
    struct Group
    {
        DWGBase_Vector<ObjectSegment> objectSegments;
        DWGBase_Vector<ValuedSegment> valuedSegments;
        DWGBase_Vector<Arc> arcs;
    };

    DWGSchema_ComplexEntity() = default;
    ~DWGSchema_ComplexEntity() override;

    //! Enter, then leave: the referenced objects are not visited.
    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! In file order.
    Group first;
    Group second;
};

} // namespace morva::internal
