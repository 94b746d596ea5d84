// The shells of ModelData_BRepFromPolyProvider, built in MorvaCoreBRep, the
// library that links Open CASCADE's modelling algorithms.
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <Precision.hxx>
#include <TopoDS.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include "ModelData_BRepBuilders.hxx"
#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_Shape.hxx"

namespace morva {

namespace {

// Builds the faces of one set, sharing vertices and edges between them.
class ShellMaker
{
public:
    explicit ShellMaker(const ModelData_IndexedTriangleSet& set) : mySet(set)
    {
        myBuilder.MakeShell(myShell);
    }

    void AddPolygon(const std::vector<int32_t>& corners)
    {
        std::vector<int32_t> ring;
        ring.reserve(corners.size());
        for (int32_t index : corners) {
            if (!mySet.IsValidIndex(index) || !IsFinite(index)) {
                return;
            }
            if (!ring.empty() && SamePoint(ring.back(), index)) {
                continue;
            }
            ring.push_back(index);
        }
        while (ring.size() > 1 && SamePoint(ring.front(), ring.back())) {
            ring.pop_back();
        }
        if (ring.size() < 3) {
            return;
        }
        gp_XYZ normal;
        if (!PlaneOf(ring, normal)) {
            return;
        }
        if (IsPlanar(ring, normal)) {
            AddFace(ring, normal);
            return;
        }
        for (std::size_t k = 1; k + 1 < ring.size(); ++k) {
            const std::vector<int32_t> triangle{ring[0], ring[k], ring[k + 1]};
            gp_XYZ triangleNormal;
            if (PlaneOf(triangle, triangleNormal)) {
                AddFace(triangle, triangleNormal);
            }
        }
    }

    int FaceCount() const noexcept { return myFaces; }
    const TopoDS_Shell& Shell() const noexcept { return myShell; }

private:
    gp_XYZ Point(int32_t index) const
    {
        const ModelData_Point& p = mySet.Coordinate(static_cast<std::size_t>(index));
        return gp_XYZ(p.X(), p.Y(), p.Z());
    }

    bool IsFinite(int32_t index) const
    {
        const gp_XYZ p = Point(index);
        return std::isfinite(p.X()) && std::isfinite(p.Y()) && std::isfinite(p.Z());
    }

    bool SamePoint(int32_t a, int32_t b) const
    {
        return a == b || (Point(a) - Point(b)).Modulus() <= Precision::Confusion();
    }

    // The Newell normal of the polygon; false when the polygon has no area.
    bool PlaneOf(const std::vector<int32_t>& ring, gp_XYZ& normal) const
    {
        normal.SetCoord(0.0, 0.0, 0.0);
        for (std::size_t k = 0; k < ring.size(); ++k) {
            const gp_XYZ a = Point(ring[k]);
            const gp_XYZ b = Point(ring[(k + 1) % ring.size()]);
            normal += gp_XYZ((a.Y() - b.Y()) * (a.Z() + b.Z()), (a.Z() - b.Z()) * (a.X() + b.X()),
                             (a.X() - b.X()) * (a.Y() + b.Y()));
        }
        const double length = normal.Modulus();
        if (!std::isfinite(length) || length <= Precision::Confusion() * Precision::Confusion()) {
            return false;
        }
        normal /= length;
        return true;
    }

    bool IsPlanar(const std::vector<int32_t>& ring, const gp_XYZ& normal) const
    {
        const gp_XYZ origin = Point(ring[0]);
        for (int32_t index : ring) {
            if (std::abs((Point(index) - origin).Dot(normal)) > Precision::Confusion()) {
                return false;
            }
        }
        return true;
    }

    const TopoDS_Vertex& Vertex(int32_t index)
    {
        auto found = myVertices.find(index);
        if (found == myVertices.end()) {
            found = myVertices.emplace(index, BRepBuilderAPI_MakeVertex(gp_Pnt(Point(index))).Vertex()).first;
        }
        return found->second;
    }

    // The edge from a to b, shared with the face that ran from b to a.
    TopoDS_Edge Edge(int32_t a, int32_t b)
    {
        const bool forward = a < b;
        const uint64_t key = (uint64_t(uint32_t(forward ? a : b)) << 32) | uint32_t(forward ? b : a);
        auto found = myEdges.find(key);
        if (found == myEdges.end()) {
            BRepBuilderAPI_MakeEdge make(Vertex(forward ? a : b), Vertex(forward ? b : a));
            if (!make.IsDone()) {
                return TopoDS_Edge();
            }
            found = myEdges.emplace(key, make.Edge()).first;
        }
        return forward ? found->second : TopoDS::Edge(found->second.Reversed());
    }

    void AddFace(const std::vector<int32_t>& ring, const gp_XYZ& normal)
    {
        TopoDS_Wire wire;
        myBuilder.MakeWire(wire);
        for (std::size_t k = 0; k < ring.size(); ++k) {
            const TopoDS_Edge edge = Edge(ring[k], ring[(k + 1) % ring.size()]);
            if (edge.IsNull()) {
                return;
            }
            myBuilder.Add(wire, edge);
        }
        wire.Closed(Standard_True);
        const gp_Pln plane(gp_Pnt(Point(ring[0])), gp_Dir(normal));
        BRepBuilderAPI_MakeFace make(plane, wire, Standard_True);
        if (!make.IsDone()) {
            return;
        }
        myBuilder.Add(myShell, make.Face());
        ++myFaces;
    }

    const ModelData_IndexedTriangleSet& mySet;
    TopoDS_Builder myBuilder;
    TopoDS_Shell myShell;
    std::unordered_map<int32_t, TopoDS_Vertex> myVertices;
    std::unordered_map<uint64_t, TopoDS_Edge> myEdges;
    int myFaces = 0;
};

} // namespace

extern "C" MORVACORE_EXPORT void MorvaCoreBRep_ShellFromPolygons(const ModelData_PolyVertexSet& set,
                                                                 ModelData_Shape& shell)
{
    static_assert(std::is_same_v<decltype(&MorvaCoreBRep_ShellFromPolygons), ModelData_BRepBuilders::ShellFromPolygons>);
    shell = ModelData_Shape();
    const ModelData_IndexedTriangleSet triangles = ModelData_IndexedTriangleSet::Cast(set);
    if (triangles.IsNull()) {
        return;
    }
    ShellMaker maker(triangles);
    std::vector<int32_t> corners;
    for (std::size_t face = 0; face < triangles.NumberOfFaces(); ++face) {
        corners.clear();
        for (std::size_t corner = 0; corner < triangles.NumberOfFaceVertices(face); ++corner) {
            corners.push_back(triangles.FaceVertexIndex(face, corner));
        }
        // A polygon Open CASCADE refuses costs that face only; nothing is
        // thrown across the library's entry.
        try {
            maker.AddPolygon(corners);
        } catch (const Standard_Failure&) {
        }
    }
    if (maker.FaceCount() > 0) {
        shell = ModelData_Shape(maker.Shell());
    }
}

} // namespace morva
