#include "ACISTopo_EdgeBuilder.hxx"

#include <algorithm>
#include <cmath>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeFix_ShapeTolerance.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>

#include "ACISGeom_CurveFactory.hxx"

namespace morva {

namespace {

//! How far, in tolerances, a vertex may lie from its edge's curve: further
//! is data that does not describe one edge.
constexpr double kLargestGap = 1000.0;

} // namespace

ACISTopo_EdgeBuilder::ACISTopo_EdgeBuilder(const ACISBase_BodyData& data, double tolerance)
    : myData(data), myTolerance(tolerance), myVertices(data.vertices.size()),
      myVertexTolerances(data.vertices.size(), tolerance), myEdges(data.edges.size())
{
}

bool ACISTopo_EdgeBuilder::IsPoint(int index) const
{
    return myData.edges[static_cast<std::size_t>(index)].curve < 0;
}

TopoDS_Vertex ACISTopo_EdgeBuilder::Vertex(int index)
{
    TopoDS_Vertex& vertex = myVertices[static_cast<std::size_t>(index)];
    if (vertex.IsNull()) {
        vertex = BRepBuilderAPI_MakeVertex(gp_Pnt(myData.vertices[static_cast<std::size_t>(index)].point));
        ShapeFix_ShapeTolerance().SetTolerance(vertex, myTolerance, TopAbs_VERTEX);
    }
    return vertex;
}

void ACISTopo_EdgeBuilder::Widen(int index, double distance)
{
    double& tolerance = myVertexTolerances[static_cast<std::size_t>(index)];
    if (distance > tolerance) {
        tolerance = distance * (1.0 + 1e-6);
        ShapeFix_ShapeTolerance().SetTolerance(Vertex(index), tolerance, TopAbs_VERTEX);
    }
}

TopoDS_Edge ACISTopo_EdgeBuilder::Edge(int index, std::string& kind, std::string& failure)
{
    Made& made = myEdges[static_cast<std::size_t>(index)];
    if (!made.tried) {
        made.tried = true;
        try {
            Make(index, made);
        } catch (const Standard_Failure& e) {
            made.edge.Nullify();
            made.failure = std::string("Open CASCADE failed on it (") + e.GetMessageString() + ")";
        }
    }
    kind = made.kind;
    failure = made.failure;
    return made.edge;
}

void ACISTopo_EdgeBuilder::Make(int index, Made& made)
{
    const ACISBase_BodyData::Edge& edge = myData.edges[static_cast<std::size_t>(index)];
    const ACISBase_BodyData::Curve& acisCurve = myData.curves[static_cast<std::size_t>(edge.curve)];
    made.kind = acisCurve.type;
    ACISGeom_CurveFactory::ParameterMap map;
    const Handle(Geom_Curve) curve = ACISGeom_CurveFactory::Make(acisCurve, map, made.failure);
    if (curve.IsNull()) {
        return;
    }
    const gp_XYZ& start = myData.vertices[static_cast<std::size_t>(edge.start)].point;
    const gp_XYZ& end = myData.vertices[static_cast<std::size_t>(edge.end)].point;
    const double largestGap = kLargestGap * myTolerance;
    const auto gap = [&curve](double t, const gp_XYZ& p) { return (curve->Value(t).XYZ() - p).Modulus(); };

    // The stated parameters run with the edge: against the curve, they are
    // the curve's negated.
    double a = 0.0;
    double b = 0.0;
    bool found = false;
    for (int attempt = 0; attempt < 2 && edge.hasParameters && !found; ++attempt) {
        const bool negate = (attempt == 0) == edge.reversed;
        a = map(negate ? -edge.startParameter : edge.startParameter);
        b = map(negate ? -edge.endParameter : edge.endParameter);
        found = std::abs(a - b) > 1e-12 * std::max(1.0, std::abs(a)) && gap(a, start) <= largestGap
                && gap(b, end) <= largestGap;
    }
    if (!found) {
        // The points' own parameters, the edge running with the curve unless
        // it is reversed.
        ShapeAnalysis_Curve analysis;
        gp_Pnt projected;
        if (analysis.Project(curve, gp_Pnt(start), myTolerance, projected, a) > largestGap
            || analysis.Project(curve, gp_Pnt(end), myTolerance, projected, b) > largestGap) {
            made.failure = "its vertices are off its curve";
            return;
        }
        const bool forward = edge.reversed == (map.scale < 0.0);
        if (curve->IsPeriodic()) {
            const double period = curve->Period();
            double span = forward ? b - a : a - b;
            span -= period * std::floor(span / period);
            if (span <= 1e-9 * period) {
                span = period;
            }
            b = forward ? a + span : a - span;
        } else if (edge.start == edge.end) {
            a = forward ? curve->FirstParameter() : curve->LastParameter();
            b = forward ? curve->LastParameter() : curve->FirstParameter();
        }
        if (!(std::abs(a - b) > 1e-12 * std::max(1.0, std::abs(a)))) {
            made.failure = "it has no length on its curve";
            return;
        }
    }
    Widen(edge.start, gap(a, start));
    Widen(edge.end, gap(b, end));
    const TopoDS_Vertex first = Vertex(edge.start);
    const TopoDS_Vertex last = Vertex(edge.end);
    BRepBuilderAPI_MakeEdge make = a < b ? BRepBuilderAPI_MakeEdge(curve, first, last, a, b)
                                         : BRepBuilderAPI_MakeEdge(curve, last, first, b, a);
    if (!make.IsDone()) {
        made.failure = "Open CASCADE makes no edge of it (error " + std::to_string(make.Error()) + ")";
        return;
    }
    made.edge = a < b ? make.Edge() : TopoDS::Edge(make.Edge().Reversed());
}

} // namespace morva
