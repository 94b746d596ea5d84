// Dimensions as drawing dimensions: the defining points of each kind, taken
// from the dimension's own points (and, for diameter and radius dimensions,
// from the lines of its drawn block), multiplied by the length scale s, with
// the measurement text, the tolerances of the block's text and the two
// arrowhead kinds. The drawn block itself is not converted. A dimension that
// cannot be made is a null dimension, which callers drop.
#pragma once

#include <ModelData_Circle2d.hxx>
#include <ModelData_DrawingAngularDimension.hxx>
#include <ModelData_DrawingArcLengthDimension.hxx>
#include <ModelData_DrawingDiametricDimension.hxx>
#include <ModelData_DrawingLinearDimension.hxx>
#include <ModelData_DrawingRadialDimension.hxx>
#include <ModelData_Line2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_XY.hxx>

#include "DWGBase_Types.hxx"

namespace morva::internal {

class DWGSchema_ArcDimension;
class DWGSchema_DimensionAligned;
class DWGSchema_DimensionAngular2Line;
class DWGSchema_DimensionDiameter;
class DWGSchema_DimensionLinear;
class DWGSchema_DimensionRadius;
class DWGSchema_Line;
class DWGSchema_MText;

//! Horizontal, vertical or rotated by the dimension rotation. A stored
//! measurement of -1 is measured between the extension-line points along
//! the dimension rotation.
ModelData_DrawingLinearDimension ConvertLinearDimension(const DWGSchema_DimensionLinear& dimension, double s);

//! Measured along the extension-line points.
ModelData_DrawingLinearDimension ConvertAlignedDimension(const DWGSchema_DimensionAligned& dimension, double s);

//! The angle at the intersection of the two lines, drawn through the arc
//! point. Null when the lines do not meet (parallel lines) or a point is
//! not finite.
ModelData_DrawingAngularDimension ConvertAngularDimension(const DWGSchema_DimensionAngular2Line& dimension,
                                                          double s);

//! The radius from the centre to the point on the circle, with its text
//! point from the lines of the block. Null without a block or with an empty
//! one.
ModelData_DrawingRadialDimension ConvertRadialDimension(const DWGSchema_DimensionRadius& dimension, double s);

//! The diameter between the two chord points, with its text point from the
//! block's lines (given in block order, as are the block's texts). Null
//! when the block holds no line.
ModelData_DrawingDiametricDimension ConvertDiametricDimension(const DWGSchema_DimensionDiameter& dimension,
                                                              const DWGBase_Vector<const DWGSchema_Line*>& lines,
                                                              const DWGBase_Vector<const DWGSchema_MText*>& texts,
                                                              double s);

//! The arc about the arc centre between the leader points, drawn at the
//! distance of the definition point, over the part of the circle that holds
//! the definition point.
ModelData_DrawingArcLengthDimension ConvertArcLengthDimension(const DWGSchema_ArcDimension& dimension, double s);

//! Where the arc of an angular dimension ends on line y: the arc of the
//! circle through the two points where line x meets it and the arc point,
//! cut with line y. (0, 0) when the circle's radius is not above the
//! intersection tolerance (1e-7), line x meets the circle fewer than twice,
//! the arc point lies on line x (no circle runs through the three points)
//! or the arc misses line y.
gp_Pnt2d MakeDimensionArc(const ModelData_Circle2d& circle, const ModelData_Line2d& x, const ModelData_Line2d& y,
                          const gp_Pnt2d& arcPoint);

//! The angle of the direction from the centre to the point, from the x
//! axis, in [0, 2π); 0 for a point at the centre.
double AngleAroundCenter(const gp_XY& point, const gp_XY& center);

} // namespace morva::internal
