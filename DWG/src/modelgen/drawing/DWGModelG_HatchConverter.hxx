// Hatches of the drawing: the pattern (type, style, angle, scale and the
// definition lines of a user-defined pattern) and one piecewise contour per
// boundary path, in drawing units (boundary coordinates times the length
// scale s).
#pragma once

#include <cstdint>

#include <ModelData_DrawingHatch.hxx>
#include <ModelData_DrawingPiecewiseContour.hxx>

#include "DWGSchema_Hatch.hxx"

namespace morva::internal {

class Transform2d;

//! The hatch as a drawing hatch. measurement is the drawing's measurement
//! value (0 imperial, anything else metric); it chooses the pattern scale
//! where the pattern lines do not tell the units. Contours come in path
//! order, typed by the paths' external flag, when exactly one path is
//! external; otherwise they are sorted into outer and inner ones. When the
//! sorting fails, the hatch holds the contours in path order and nothing
//! else (the pattern stays at its defaults).
ModelData_DrawingHatch ConvertHatch(const DWGSchema_Hatch& hatch, uint32_t measurement, double s);

//! Sets the pattern type, style, angle, scale and, for a user-defined
//! pattern, the definition lines (taken as stored) of target.
void ApplyHatchPattern(const DWGSchema_Hatch& hatch, uint32_t measurement, ModelData_DrawingHatch& target);

//! One contour per path, in path order, typed outer when bit 0 of the
//! path's flags is set and inner otherwise. A polyline path without a
//! polyline gives no contour; a contour of more than 16 curves is joined
//! into one B-spline where its curves meet.
void AddHatchContours(const DWGSchema_Hatch& hatch, ModelData_DrawingHatch& target, double s);

//! The same contours, typed and ordered by the SDK's contour sorter. Throws
//! what the sorter throws.
void AddSortedHatchContours(const DWGSchema_Hatch& hatch, ModelData_DrawingHatch& target, double s);

//! The edges of an edge path (lines, circular arcs, elliptic arcs, splines)
//! as a contour, in edge order. Edges that make no curve (degenerate, not
//! finite, an arc without its range) are left out.
ModelData_DrawingPiecewiseContour EdgePathToContour(const DWGSchema_Hatch::Path& edges, double s);

//! The polyline of a polyline path (its first entry) as a contour; an empty
//! contour when the first entry is not a light-weight polyline, or when its
//! vertices make geometry that the SDK refuses.
ModelData_DrawingPiecewiseContour PolylinePathToContour(const DWGSchema_Hatch::Path& path, double s);

//! Replaces the contour by one B-spline that joins its curves (tolerance
//! 1e-5), followed by a straight closing piece when the joined curve's
//! ends are 1e-7 or more apart. False, with the contour unchanged, when the curves do not join.
bool MergeContourToBSpline(ModelData_DrawingPiecewiseContour& contour);

//! Maps the hatch's contours by t in place; curves that the mapping leaves
//! without geometry are removed. Pattern, angle and scale stay. Nothing
//! happens for the identity.
void TransformHatch(ModelData_DrawingHatch& hatch, const Transform2d& t);

} // namespace morva::internal
