#include "ACISTopo_BodyBuilder.hxx"

#include <cmath>

#include <algorithm>
#include <unordered_map>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <Message_ProgressRange.hxx>
#include <Precision.hxx>
#include <ShapeFix_Shape.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

#include "ACISGeom_SurfaceFactory.hxx"
#include "ACISTopo_Placement.hxx"

namespace morva {

namespace {

//! The healing may move a vertex or edge this many tolerances at most.
constexpr double kLargestHealing = 1000.0;

//! The header's absolute tolerance, where it is a number a modeller uses
//! (bodies state 1e-6); a damaged one, not finite or larger than 1e-2, gives
//! that usual value.
double UsableTolerance(double stated)
{
    const double tolerance = std::isfinite(stated) && stated <= 1e-2 ? stated : 1e-6;
    return std::max(tolerance, Precision::Confusion());
}

} // namespace

ACISTopo_BodyBuilder::ACISTopo_BodyBuilder(const ACISBase_BodyData& data)
    : myData(data), myTolerance(UsableTolerance(data.absoluteTolerance)),
      myEdges(data, myTolerance)
{
}

void ACISTopo_BodyBuilder::Leave(const std::string& kind, const std::string& reason)
{
    LeftOut& leftOut = myLeftOuts[kind];
    if (leftOut.count++ == 0) {
        leftOut.reason = reason;
    }
}

std::vector<TopoDS_Shape> ACISTopo_BodyBuilder::Build(std::size_t index, double lengthScale)
{
    std::vector<TopoDS_Shape> shapes;
    const ACISBase_BodyData::Body& body = myData.bodies[index];
    const ACISTopo_Placement placement(body, lengthScale);
    if (!placement.IsValid()) {
        myFailure = "a body with " + placement.Failure();
        return shapes;
    }
    for (int lump : body.lumps) {
        TopoDS_Shape shape;
        try {
            shape = Lump(lump);
        } catch (const Standard_Failure& e) {
            Leave("lump", std::string("Open CASCADE failed on it (") + e.GetMessageString() + ")");
            continue;
        }
        if (shape.IsNull()) {
            continue;
        }
        const TopoDS_Shape placed = placement.Apply(shape);
        if (placed.IsNull()) {
            Leave("lump", "Open CASCADE cannot place it");
            continue;
        }
        shapes.push_back(placed);
    }
    return shapes;
}

TopoDS_Face ACISTopo_BodyBuilder::Face(int index)
{
    const ACISBase_BodyData::Face& face = myData.faces[static_cast<std::size_t>(index)];
    if (face.surface < 0) {
        Leave("face", "a face without a surface");
        return TopoDS_Face();
    }
    const ACISBase_BodyData::Surface& acisSurface = myData.surfaces[static_cast<std::size_t>(face.surface)];
    // The points the face reaches: where its boundaries' edges meet.
    std::vector<gp_XYZ> boundary;
    for (int loopIndex : face.loops) {
        for (int coedgeIndex : myData.loops[static_cast<std::size_t>(loopIndex)].coedges) {
            const int edge = myData.coedges[static_cast<std::size_t>(coedgeIndex)].edge;
            if (edge >= 0) {
                const ACISBase_BodyData::Edge& e = myData.edges[static_cast<std::size_t>(edge)];
                boundary.push_back(myData.vertices[static_cast<std::size_t>(e.start)].point);
                boundary.push_back(myData.vertices[static_cast<std::size_t>(e.end)].point);
            }
        }
    }
    bool normalReversed = false;
    std::string failure;
    const Handle(Geom_Surface) surface =
        ACISGeom_SurfaceFactory::Make(acisSurface, boundary, normalReversed, failure);
    if (surface.IsNull()) {
        Leave(acisSurface.type, failure);
        return TopoDS_Face();
    }
    // The boundaries run with the material on their left seen from the
    // face's outside. On a surface whose normal is against the face's, the
    // face is reversed, and so is every edge, so that the face's own view
    // (reversed twice) keeps them as the coedges run.
    const bool flip = face.reversed != normalReversed;
    TopoDS_Builder builder;
    std::vector<TopoDS_Wire> wires;
    for (int loopIndex : face.loops) {
        const ACISBase_BodyData::Loop& loop = myData.loops[static_cast<std::size_t>(loopIndex)];
        if (!loop.closed) {
            Leave("face", "a boundary whose coedges do not close");
            return TopoDS_Face();
        }
        TopoDS_Wire wire;
        builder.MakeWire(wire);
        bool empty = true;
        for (int coedgeIndex : loop.coedges) {
            const ACISBase_BodyData::Coedge& coedge = myData.coedges[static_cast<std::size_t>(coedgeIndex)];
            if (coedge.edge < 0) {
                Leave("face", "a coedge without an edge");
                return TopoDS_Face();
            }
            if (myEdges.IsPoint(coedge.edge)) {
                continue;
            }
            std::string kind;
            const TopoDS_Edge edge = myEdges.Edge(coedge.edge, kind, failure);
            if (edge.IsNull()) {
                Leave(kind, failure);
                return TopoDS_Face();
            }
            builder.Add(wire, coedge.reversed != flip ? edge.Reversed() : TopoDS_Shape(edge));
            empty = false;
        }
        if (!empty) {
            wire.Closed(Standard_True);
            wires.push_back(wire);
        }
    }
    BRepBuilderAPI_MakeFace make;
    if (wires.empty()) {
        // A face without boundaries is the whole surface (a sphere, a torus);
        // a plane, cylinder or cone would be infinite.
        Standard_Real u1 = 0, u2 = 0, v1 = 0, v2 = 0;
        surface->Bounds(u1, u2, v1, v2);
        if (Precision::IsInfinite(u1) || Precision::IsInfinite(u2) || Precision::IsInfinite(v1)
            || Precision::IsInfinite(v2)) {
            Leave(acisSurface.type, "a face without boundaries on an unbounded surface");
            return TopoDS_Face();
        }
        make.Init(surface, Standard_True, myTolerance);
    } else {
        make.Init(surface, Standard_False, myTolerance);
        for (const TopoDS_Wire& wire : wires) {
            make.Add(wire);
        }
    }
    if (!make.IsDone()) {
        Leave(acisSurface.type, "Open CASCADE makes no face on it");
        return TopoDS_Face();
    }
    TopoDS_Face result = make.Face();
    result.Orientation(flip ? TopAbs_REVERSED : TopAbs_FORWARD);
    return result;
}

bool ACISTopo_BodyBuilder::IsClosed(const ACISBase_BodyData::Shell& shell) const
{
    std::unordered_map<int, int> uses;
    for (int faceIndex : shell.faces) {
        for (int loopIndex : myData.faces[static_cast<std::size_t>(faceIndex)].loops) {
            for (int coedgeIndex : myData.loops[static_cast<std::size_t>(loopIndex)].coedges) {
                const int edge = myData.coedges[static_cast<std::size_t>(coedgeIndex)].edge;
                if (edge >= 0 && !myEdges.IsPoint(edge)) {
                    ++uses[edge];
                }
            }
        }
    }
    // A shell of faces without edges (a whole sphere or torus) is closed too.
    return std::all_of(uses.begin(), uses.end(), [](const auto& use) { return use.second == 2; });
}

TopoDS_Shape ACISTopo_BodyBuilder::Lump(int index)
{
    TopoDS_Builder builder;
    std::vector<TopoDS_Shell> closedShells;
    std::vector<TopoDS_Shape> pieces;
    for (int shellIndex : myData.lumps[static_cast<std::size_t>(index)].shells) {
        const ACISBase_BodyData::Shell& shell = myData.shells[static_cast<std::size_t>(shellIndex)];
        std::vector<TopoDS_Face> faces;
        for (int faceIndex : shell.faces) {
            const TopoDS_Face face = Face(faceIndex);
            if (!face.IsNull()) {
                faces.push_back(face);
            }
        }
        if (faces.empty()) {
            continue;
        }
        const bool closed = faces.size() == shell.faces.size() && IsClosed(shell);
        if (faces.size() == 1 && !closed) {
            pieces.push_back(faces.front());
            continue;
        }
        TopoDS_Shell result;
        builder.MakeShell(result);
        for (const TopoDS_Face& face : faces) {
            builder.Add(result, face);
        }
        if (closed) {
            result.Closed(Standard_True);
            closedShells.push_back(result);
        } else {
            pieces.push_back(result);
        }
    }
    if (!closedShells.empty()) {
        TopoDS_Solid solid;
        builder.MakeSolid(solid);
        for (const TopoDS_Shell& shell : closedShells) {
            builder.Add(solid, shell);
        }
        pieces.insert(pieces.begin(), solid);
    }
    if (pieces.empty()) {
        return TopoDS_Shape();
    }
    TopoDS_Shape shape = pieces.front();
    if (pieces.size() > 1) {
        TopoDS_Compound compound;
        builder.MakeCompound(compound);
        for (const TopoDS_Shape& piece : pieces) {
            builder.Add(compound, piece);
        }
        shape = compound;
    }
    // The parameter curves of the edges on their faces, the seams of faces
    // on periodic surfaces that the data leaves without one, and degenerate
    // edges at apexes and poles.
    ShapeFix_Shape fix(shape);
    fix.SetPrecision(myTolerance);
    fix.SetMaxTolerance(kLargestHealing * myTolerance);
    fix.Perform();
    return fix.Shape();
}

} // namespace morva
