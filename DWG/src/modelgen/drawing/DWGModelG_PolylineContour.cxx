#include "DWGModelG_PolylineContour.hxx"

#include <cmath>

#include "DWGModelG_Geometry2d.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_Polyline2D.hxx"
#include "DWGSchema_Vertex2D.hxx"

namespace morva::internal {

namespace {

constexpr double kTolerance = 1e-7;

bool Coincide(const DWGBase_Point2d& a, const DWGBase_Point2d& b)
{
    return std::abs(b.x - a.x) < kTolerance && std::abs(b.y - a.y) < kTolerance;
}

gp_XY XY(const DWGBase_Point2d& p)
{
    return gp_XY(p.x, p.y);
}

gp_XY XY(const DWGBase_Point3d& p)
{
    return gp_XY(p.x, p.y);
}

// The piece from a to b: an arc for a bulge of 1e-7 or more, else a segment.
// Nothing is added when the piece is degenerate.
void AddPiece(ModelData_DrawingPiecewiseContour& contour, const gp_XY& a, const gp_XY& b, double bulge, double s)
{
    if (std::abs(bulge) >= kTolerance) {
        contour.AddCurve(MakeArcFromBulge(a, b, bulge, s));
    } else {
        contour.AddCurve(MakeSegment2d(s * a, s * b));
    }
}

} // namespace

ModelData_DrawingPiecewiseContour PolylineToContour(const DWGSchema_LWPolyline& polyline, double s)
{
    ModelData_DrawingPiecewiseContour contour;
    const auto& points = polyline.points;
    const auto& bulges = polyline.bulges;
    const std::size_t n = points.size();
    if (n < 2) {
        return contour;
    }
    // Bulge i belongs to the piece from point i to point i + 1; a list that
    // is shorter than the points leaves the rest straight.
    const auto bulgeOf = [&](std::size_t i) { return i < bulges.size() ? bulges[i] : 0.0; };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (Coincide(points[i], points[i + 1])) {
            continue;
        }
        AddPiece(contour, XY(points[i]), XY(points[i + 1]), bulgeOf(i), s);
    }
    if (polyline.closed && !Coincide(points.front(), points.back())) {
        AddPiece(contour, XY(points.back()), XY(points.front()), bulgeOf(n - 1), s);
    }
    return contour;
}

ModelData_DrawingPiecewiseContour ConvertPolyline2DContour(const DWGSchema_Polyline2D& polyline, double s)
{
    ModelData_DrawingPiecewiseContour contour;
    DWGBase_Vector<const DWGSchema_Vertex2D*> vertices;
    for (const DWGSchema_Vertex2D* vertex : Polyline2DVertices(polyline)) {
        if (vertex) {
            vertices.push_back(vertex);
        }
    }
    if (vertices.empty()) {
        return contour;
    }
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        AddPiece(contour, XY(vertices[i]->point), XY(vertices[i + 1]->point), vertices[i]->bulge, s);
    }
    if (polyline.closed) {
        AddPiece(contour, XY(vertices.back()->point), XY(vertices.front()->point), vertices.back()->bulge, s);
    }
    return contour;
}

ModelData_DrawingPiecewiseContour ConvertPolyline2DSegments(const DWGSchema_Polyline2D& polyline, double s)
{
    ModelData_DrawingPiecewiseContour contour;
    DWGBase_Vector<gp_XY> points;
    for (const DWGSchema_Vertex2D* vertex : Polyline2DVertices(polyline)) {
        if (vertex && vertex->splineVertex) {
            points.push_back(s * XY(vertex->point));
        }
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        contour.AddCurve(MakeSegment2d(points[i], points[i + 1]));
    }
    return contour;
}

} // namespace morva::internal
