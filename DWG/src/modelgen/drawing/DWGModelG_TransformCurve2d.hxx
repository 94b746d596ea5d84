// Maps 2D curves of the SDK by a Transform2d, in place, keeping their kind
// where the mapping allows it: lines stay lines, circles and ellipses stay
// what they are under a uniform scale and become B-splines otherwise.
#pragma once

#include <vector>

#include <Convert_ConicToBSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <ModelData_Axis2Placement2d.hxx>
#include <ModelData_BSplineCurve2d.hxx>
#include <ModelData_Curve2d.hxx>
#include <gp_Pnt2d.hxx>

#include "DWGModelG_Transform2d.hxx"

namespace morva::internal {

//! Maps the curve by t. Lines, circles, ellipses, B-splines and trimmed
//! curves are mapped; other kinds are left as they are. A trimmed line whose
//! ends come together, and any curve under a transform with a non-finite
//! value, become null.
void DWGModelG_TransformCurve2d(ModelData_Curve2d& curve, const Transform2d& t);

//! Maps every curve of the list by t, in place, and removes the ones that
//! come out null, and those the mapping cannot carry (Open CASCADE throws
//! Standard_Failure for them); the others keep their order. A degenerate t
//! (one that collapses an axis) leaves no empty curves behind.
void DWGModelG_TransformCurves2d(std::vector<ModelData_Curve2d>& curves, const Transform2d& t);

//! Maps a conic's placement: the location by t, the directions by its 2x2
//! part; a mirroring t gives an indirect placement.
void DWGModelG_TransformPlacement2d(ModelData_Axis2Placement2d& placement, const Transform2d& t);

//! Each of the next four leaves a curve of another kind as it is.
//! A circle: stays a circle under a uniform scale, else becomes a B-spline.
void DWGModelG_TransformCircle2d(ModelData_Curve2d& curve, const Transform2d& t);
//! An ellipse: the same.
void DWGModelG_TransformEllipse2d(ModelData_Curve2d& curve, const Transform2d& t);
//! A B-spline: its poles are mapped (on a copy of the geometry, so other
//! holders of it keep theirs).
void DWGModelG_TransformBSplineCurve2d(ModelData_Curve2d& curve, const Transform2d& t);
//! A trimmed curve: a trimmed line becomes the segment between its mapped
//! ends; another basis is mapped and keeps the parameter range, except a
//! circle or an ellipse under a non-uniform map, whose range is converted to
//! a B-spline of its own.
void DWGModelG_TransformTrimmedCurve2d(ModelData_Curve2d& curve, const Transform2d& t);

//! The B-spline of a finished conic conversion.
ModelData_BSplineCurve2d DWGModelG_ConicToBSplineCurve2d(const Convert_ConicToBSplineCurve& conversion);

//! Whether the segment p0–p1 crosses the chord of the curve (from its point
//! at the first parameter to its point at the last), and where.
bool DWGModelG_SegmentCrossesChord(const gp_Pnt2d& p0, const gp_Pnt2d& p1, const Handle(Geom2d_Curve)& curve,
                                   gp_Pnt2d& crossing);

} // namespace morva::internal
