// Open CASCADE surfaces from the surfaces of ACIS records: planes, cones
// (circular and elliptical cylinders, circular cones), spheres, tori and
// B-spline surfaces. A surface comes with whether its normal is against the
// ACIS surface's: a face keeps its outside by taking the other orientation.
#pragma once

#include <string>

#include <Geom_Surface.hxx>

#include "ACISBase_BodyData.hxx"

namespace morva {

class ACISGeom_SurfaceFactory
{
public:
    //! Null, with failure set, for a surface that cannot be built.
    static Handle(Geom_Surface) Make(const ACISBase_BodyData::Surface& surface, bool& normalReversed,
                                     std::string& failure);
};

} // namespace morva
