// Where a body's shapes go: its transform (rows scaled, then translated),
// then the reader's length scale. A rotation, reflection or uniform scale is
// applied as such; a shear through a general affine map; a transform that
// maps space onto less than space places nothing.
#pragma once

#include <string>

#include <TopoDS_Shape.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>

#include "ACISBase_BodyData.hxx"

namespace morva {

class ACISTopo_Placement
{
public:
    ACISTopo_Placement(const ACISBase_BodyData::Body& body, double lengthScale);

    //! False, with the reason, for a transform that cannot be inverted (or a
    //! length scale that is not positive).
    bool IsValid() const noexcept { return myFailure.empty(); }
    const std::string& Failure() const noexcept { return myFailure; }
    //! The shape placed; null when Open CASCADE cannot place it.
    TopoDS_Shape Apply(const TopoDS_Shape& shape) const;

private:
    std::string myFailure;
    bool myIdentity = true;
    bool myAffine = false;
    gp_Trsf myTrsf;
    gp_GTrsf myGTrsf;
};

} // namespace morva
