// The rotation from an entity's object coordinate system to world
// coordinates, given by the entity's normal (extrusion direction).
#pragma once

#include <ModelData_Transformation.hxx>

#include "DWGBase_Geometry.hxx"

namespace morva::internal {

//! The arbitrary-axis rule of the DXF format: the object X axis is
//! (0, 1, 0) x N when N is within 1/64 of the world Z axis in x and y,
//! (0, 0, 1) x N otherwise; Y = N x X. A normal within 0.001 radians of +Z
//! gives the identity, and so does a zero normal (no direction to follow).
ModelData_Transformation OcsRotation(const DWGBase_Point3d& normal);

} // namespace morva::internal
