// The vertices and edges of a decoded body as Open CASCADE shapes, each made
// once and shared by every face that uses it, so that faces meeting at an
// edge are joined. An edge lies on its curve between the parameters of its
// vertices: those it states when they find the vertices' points, else those
// of the points found on the curve.
#pragma once

#include <string>
#include <vector>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include "ACISBase_BodyData.hxx"

namespace morva {

class ACISTopo_EdgeBuilder
{
public:
    //! tolerance: the distance below which two points are one.
    ACISTopo_EdgeBuilder(const ACISBase_BodyData& data, double tolerance);

    //! Whether edge `index` has no curve (an apex): faces leave it out, and
    //! the healing puts a degenerate edge where the surface needs one.
    bool IsPoint(int index) const;
    //! Edge `index`, oriented from its start vertex to its end vertex; null
    //! with failure (what cannot be built, and why) when it cannot be made.
    TopoDS_Edge Edge(int index, std::string& kind, std::string& failure);

private:
    struct Made
    {
        bool tried = false;
        TopoDS_Edge edge;
        std::string kind;
        std::string failure;
    };

    TopoDS_Vertex Vertex(int index);
    //! Makes sure vertex index covers a point at distance from its own.
    void Widen(int index, double distance);
    void Make(int index, Made& made);

    const ACISBase_BodyData& myData;
    double myTolerance;
    std::vector<TopoDS_Vertex> myVertices;
    std::vector<double> myVertexTolerances;
    std::vector<Made> myEdges;
};

} // namespace morva
