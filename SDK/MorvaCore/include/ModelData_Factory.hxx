// Wraps Open CASCADE geometry as the SDK's objects.
#pragma once

#include <Geom2d_Curve.hxx>

#include "Base_Macros.hxx"
#include "ModelData_Curve2d.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_Factory
{
public:
    //! The curve as an SDK curve, sharing the geometry; its kind (Type) is
    //! that of the geometry. A null handle gives a null curve.
    static ModelData_Curve2d Create(const Handle(Geom2d_Curve)& curve);
};

} // namespace morva
