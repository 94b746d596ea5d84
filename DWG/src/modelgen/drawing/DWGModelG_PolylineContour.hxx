// Light-weight polylines and 2D polylines as piecewise contours of segments
// and bulge arcs, in drawing units (coordinates times the length scale s).
#pragma once

#include <ModelData_DrawingPiecewiseContour.hxx>

namespace morva::internal {

class DWGSchema_LWPolyline;
class DWGSchema_Polyline2D;

//! Segments and bulge arcs between consecutive points (coincident points
//! skipped), and the closing piece of a closed polyline whose ends differ.
//! Missing bulges count as 0.
ModelData_DrawingPiecewiseContour PolylineToContour(const DWGSchema_LWPolyline& polyline, double s);

//! Segments and bulge arcs from each 2D vertex to the next, and from the last
//! to the first when the polyline is closed. Children that are not 2D
//! vertices are passed over.
ModelData_DrawingPiecewiseContour ConvertPolyline2DContour(const DWGSchema_Polyline2D& polyline, double s);

//! Straight segments through the spline vertices, in order, with no closing
//! segment.
ModelData_DrawingPiecewiseContour ConvertPolyline2DSegments(const DWGSchema_Polyline2D& polyline, double s);

} // namespace morva::internal
