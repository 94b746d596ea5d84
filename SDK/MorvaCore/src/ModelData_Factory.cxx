/*
 * Wraps a Geom2d curve handle in the library's own curve type.
 */
#include "ModelData_Factory.hxx"

namespace morva {

ModelData_Curve2d ModelData_Factory::Create(const Handle(Geom2d_Curve)& curve)
{
    return ModelData_Curve2d(curve);
}

} // namespace morva
