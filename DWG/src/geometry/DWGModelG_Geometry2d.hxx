// The small 2D operations that the drawing converters share: plane tests,
// segments and bulge arcs, and the 2D forms of arcs and ellipses. Results
// are in drawing units: input coordinates are multiplied by the length
// scale s where an operation takes one. A null curve means no curve.
#pragma once

#include <Geom2d_TrimmedCurve.hxx>
#include <ModelData_Curve2d.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelData_TrimmedCurve2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_XY.hxx>

#include "DWGBase_Geometry.hxx"
#include "DWGBase_Types.hxx"

namespace morva::internal {

class DWGSchema_Arc;
class DWGSchema_Ellipse;
class DWGSchema_Polyline2D;
class DWGSchema_Vertex2D;

//! Whether both coordinates are finite numbers.
bool IsFinite(const gp_XY& p);

//! Whether an entity lies in the XY plane: |point z| < 1e-5 and the normal's
//! x and y both below 1e-7 in magnitude.
bool IsFlatInXY(const DWGBase_Point3d& point, const DWGBase_Point3d& normal);

//! The segment p1→p2 as a line through p1 trimmed to [0, length]; null when
//! the points are closer than 1e-7 (or not finite).
ModelData_TrimmedCurve2d MakeSegment2d(const gp_XY& p1, const gp_XY& p2);

//! The segment from s·p1 to s·p2, or, when ratio is not within 1e-7 of 1,
//! to s·p1 + s·ratio·(p2 − p1).
ModelData_TrimmedCurve2d MakeScaledSegment2d(const gp_XY& p1, const gp_XY& p2, double s, double ratio);

//! The arc from s·p1 to s·p2 whose bulge (the tangent of a quarter of its
//! included angle) is b; b > 0 turns counter-clockwise. Null when the three
//! points of the arc make no circle (coincident ends, non-finite values).
ModelData_TrimmedCurve2d MakeArcFromBulge(const gp_XY& p1, const gp_XY& p2, double b, double s);

//! Whether a, b and c lie off one line, so that one circle runs through them:
//! b and c apart from a and the sine of the angle at a above 1e-12. Open
//! CASCADE's circle through three points on one line leaves its status
//! unset, so such points must be refused before it is made.
bool MakeACircle(const gp_XY& a, const gp_XY& b, const gp_XY& c);

//! The segment from a to b: the line through a towards b trimmed to
//! [0, |ab|], the curve Open CASCADE's segment maker builds; null when the
//! points are no more than gp::Resolution() apart.
Handle(Geom2d_TrimmedCurve) DWGModelG_MakeSegment(const gp_Pnt2d& a, const gp_Pnt2d& b);

//! The arc from a through b to c: the circle through the three points,
//! turning their way, with its x axis towards a, trimmed from a (parameter
//! 0) to c, the curve Open CASCADE's three-point arc maker builds; null when
//! the points make no circle (MakeACircle is false for them).
Handle(Geom2d_TrimmedCurve) DWGModelG_MakeArc(const gp_Pnt2d& a, const gp_Pnt2d& b, const gp_Pnt2d& c);

//! (s·x, s·y) of each point, in order.
DWGBase_Vector<ModelData_Point2d> ScalePoints2d(const DWGBase_Vector<DWGBase_Point3d>& points, double s);

//! The arc as a trimmed circle, mirrored into world coordinates when its
//! extrusion points down. Null for a degenerate arc (no radius, no sweep,
//! non-finite values).
ModelData_Curve2d ConvertArc2d(const DWGSchema_Arc& arc, double s);

//! The ellipse, full or trimmed. Null for a degenerate ellipse: a zero or
//! non-finite major axis, or an axis ratio that is not in (0, 1].
ModelData_Curve2d ConvertEllipse2d(const DWGSchema_Ellipse& ellipse, double s);

//! One entry per child of the polyline: the child as a 2D vertex, or null
//! when it is not one.
DWGBase_Vector<const DWGSchema_Vertex2D*> Polyline2DVertices(const DWGSchema_Polyline2D& polyline);

//! The counter-clockwise rotation by angle (radians) about centre.
gp_Trsf2d DWGModelG_Rotation2d(const gp_Pnt2d& centre, double angle);

} // namespace morva::internal
