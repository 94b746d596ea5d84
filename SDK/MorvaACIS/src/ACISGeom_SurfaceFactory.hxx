// Open CASCADE surfaces from the surfaces of ACIS records: planes, cones
// (circular and elliptical cylinders and cones), spheres, tori and B-spline
// surfaces. A surface comes with whether its normal is against the ACIS
// surface's: a face keeps its outside by taking the other orientation.
#pragma once

#include <string>
#include <vector>

#include <Geom_Surface.hxx>

#include "ACISBase_BodyData.hxx"

namespace morva {

class ACISGeom_SurfaceFactory
{
public:
    //! Null, with failure set, for a surface that cannot be built. An
    //! elliptical cone, which Open CASCADE has no analytic surface for, is a
    //! B-spline over the heights of the points its face reaches (boundary).
    static Handle(Geom_Surface) Make(const ACISBase_BodyData::Surface& surface, const std::vector<gp_XYZ>& boundary,
                                     bool& normalReversed, std::string& failure);
};

} // namespace morva
