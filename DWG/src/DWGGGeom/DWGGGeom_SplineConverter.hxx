// Turns a DWG spline, stored by control points or by fit points, into a
// planar B-spline curve in drawing units.
#pragma once

#include <ModelData_Curve2d.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>

namespace morva::internal {

class DWGSchema_Spline;

class DWGGGeom_SplineConverter
{
public:
    //! The spline's B-spline, with x and y of its points times lengthScale.
    //! Null when the spline has neither data block, when the control-point
    //! data make no B-spline (logged) or when the fit points cannot be
    //! interpolated.
    static ModelData_Curve2d Convert(const DWGSchema_Spline& spline, double lengthScale);

    //! The parameters of the fit points points(1..n) for the knot
    //! parameterisation kind (0 chord length, 1 square root of the chord
    //! length, 2 uniform). Kind 3 (custom) and unknown kinds use the chord
    //! length.
    static Handle(TColStd_HArray1OfReal) ComputeFitParameters(const TColgp_HArray1OfPnt2d& points, int n,
                                                             uint32_t kind);
};

} // namespace morva::internal
