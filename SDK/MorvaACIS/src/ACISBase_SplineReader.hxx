// Reads the B-spline data that spline surfaces, intersection curves and
// parameter curves carry inside their subtype: "nurbs" (rational), "nubs"
// (polynomial) or "nullbs" (none stored), the degrees, closures and
// singularities, the distinct knots with their multiplicities, then the
// control points (with weights when rational).
#pragma once

#include <string>

#include "ACISBase_BodyData.hxx"
#include "ACISBase_RecordReader.hxx"

namespace morva {

class ACISBase_SplineReader
{
public:
    //! Whether the next value opens B-spline data.
    static bool IsAtSpline(const ACISBase_RecordReader& in);

    //! Reads B-spline curve data of `dimension` (2 or 3) at the reader's
    //! place. False, with failure set, when none is stored or the data is
    //! not whole (counts that the bytes left cannot hold included).
    static bool ReadCurve(ACISBase_RecordReader& in, int dimension, ACISBase_BodyData::SplineCurve& curve,
                          std::string& failure);
    static bool ReadSurface(ACISBase_RecordReader& in, ACISBase_BodyData::SplineSurface& surface,
                            std::string& failure);

    //! Passes over the values of the subtype being read up to the first
    //! B-spline data that reads whole as a curve (respectively a surface),
    //! and reads it. False, with failure set, when there is none.
    static bool FindCurve(ACISBase_RecordReader& in, ACISBase_BodyData::SplineCurve& curve, std::string& failure);
    static bool FindSurface(ACISBase_RecordReader& in, ACISBase_BodyData::SplineSurface& surface,
                            std::string& failure);
};

} // namespace morva
