// A light-weight polyline: 2D vertices with optional bulges.
#pragma once

#include "DWGBase_Geometry.hxx"
#include "DWGSchema_Object.hxx"

namespace morva::internal {

class DWGSchema_LWPolyline : public DWGSchema_Object
{
public:
    DWGSchema_LWPolyline() = default;
    ~DWGSchema_LWPolyline() override;

    //! Makes an object with the defaults below, holding one reference, into out.
    static Base_Handle<DWGSchema_LWPolyline>& Create(Base_Handle<DWGSchema_LWPolyline>& out);

    void Accept(DWGBase_EntityVisitor& visitor) const override;

    //! Vertices in the polyline's plane, in order.
    DWGBase_Vector<DWGBase_Point2d> points;
    //! One per vertex when the file stores bulges, else empty.
    DWGBase_Vector<double> bulges;
    bool closed = false;
};

} // namespace morva::internal
