// Visitor dispatch of the curve, polyline, mesh and sort-table classes.
#include <gtest/gtest.h>

#include "DWGSchema_3DFace.hxx"
#include "DWGSchema_Arc.hxx"
#include "DWGSchema_Circle.hxx"
#include "DWGSchema_Ellipse.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_Polyline2D.hxx"
#include "DWGSchema_PolylineMesh.hxx"
#include "DWGSchema_PolylinePFace.hxx"
#include "DWGSchema_Solid.hxx"
#include "DWGSchema_SortentsTable.hxx"
#include "DWGSchema_Spline.hxx"
#include "DWGSchema_SubDMesh.hxx"
#include "DWGSchema_Vertex2D.hxx"
#include "DWGSchema_VertexPFace.hxx"
#include "DWGSchema_VertexPFaceFace.hxx"
#include "DWGSchema_VertexPolylineMesh.hxx"
#include "RecordingVisitor.hxx"

using namespace morva;
using namespace morva::internal;
using Calls = std::vector<std::string>;

namespace {

// Runs one Accept with a recording visitor and returns its calls in the order they came. The
// descend flag is handed to the visitor and settles whether the children of a polyline are
// visited.
template <typename T>
Calls CallsOf(const T& object, bool descend = true)
{
    dwgtest::RecordingVisitor visitor(descend);
    object.Accept(visitor);
    return visitor.calls;
}

} // namespace

TEST(CurveDispatch, LeafClassesCallExactlyTheirOwnSlot)
{
    // Whole lists are compared, so an additional call, such as one to a base class's slot, fails
    // just as a missing one does.
    EXPECT_EQ(CallsOf(DWGSchema_Line()), Calls{"DWGSchema_Line"});
    EXPECT_EQ(CallsOf(DWGSchema_Arc()), Calls{"DWGSchema_Arc"});
    EXPECT_EQ(CallsOf(DWGSchema_Circle()), Calls{"DWGSchema_Circle"});
    EXPECT_EQ(CallsOf(DWGSchema_Ellipse()), Calls{"DWGSchema_Ellipse"});
    EXPECT_EQ(CallsOf(DWGSchema_Spline()), Calls{"DWGSchema_Spline"});
    EXPECT_EQ(CallsOf(DWGSchema_LWPolyline()), Calls{"DWGSchema_LWPolyline"});
    EXPECT_EQ(CallsOf(DWGSchema_3DFace()), Calls{"DWGSchema_3DFace"});
    EXPECT_EQ(CallsOf(DWGSchema_Solid()), Calls{"DWGSchema_Solid"});
    EXPECT_EQ(CallsOf(DWGSchema_Vertex2D()), Calls{"DWGSchema_Vertex2D"});
    EXPECT_EQ(CallsOf(DWGSchema_VertexPolylineMesh()), Calls{"DWGSchema_VertexPolylineMesh"});
    EXPECT_EQ(CallsOf(DWGSchema_VertexPFace()), Calls{"DWGSchema_VertexPFace"});
    EXPECT_EQ(CallsOf(DWGSchema_VertexPFaceFace()), Calls{"DWGSchema_VertexPFaceFace"});
    EXPECT_EQ(CallsOf(DWGSchema_SubDMesh()), Calls{"DWGSchema_SubDMesh"});
    EXPECT_EQ(CallsOf(DWGSchema_SortentsTable()), Calls{"DWGSchema_SortentsTable"});
}

TEST(CurveDispatch, PolylinesVisitTheirVerticesOnlyWhenEnterSaysSo)
{
    // The children lists hold plain pointers to these locals. The vertices are declared before
    // their polyline and so outlive it.
    DWGSchema_Vertex2D a, b;
    DWGSchema_Polyline2D polyline;
    polyline.children = {&a, &b};
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. Each vertex is recorded by class name only, so two equal entries stand for the
    // two vertices.
    EXPECT_EQ(CallsOf(polyline), (Calls{"enter DWGSchema_Polyline2D", "DWGSchema_Vertex2D", "DWGSchema_Vertex2D",
                                        "leave DWGSchema_Polyline2D"}));
    // Leave is called even when the vertices are skipped, so a visitor can rely on enter and leave
    // coming in pairs.
    EXPECT_EQ(CallsOf(polyline, false), (Calls{"enter DWGSchema_Polyline2D", "leave DWGSchema_Polyline2D"}));

    DWGSchema_VertexPolylineMesh m;
    DWGSchema_PolylineMesh mesh;
    mesh.children = {&m};
    EXPECT_EQ(CallsOf(mesh),
              (Calls{"enter DWGSchema_PolylineMesh", "DWGSchema_VertexPolylineMesh", "leave DWGSchema_PolylineMesh"}));
    EXPECT_EQ(CallsOf(mesh, false), (Calls{"enter DWGSchema_PolylineMesh", "leave DWGSchema_PolylineMesh"}));

    DWGSchema_VertexPFace v;
    DWGSchema_VertexPFaceFace f;
    DWGSchema_PolylinePFace pface;
    pface.children = {&v, &f};
    // The two kinds of child share one list and are visited in list order, here the vertex before
    // the face.
    EXPECT_EQ(CallsOf(pface), (Calls{"enter DWGSchema_PolylinePFace", "DWGSchema_VertexPFace",
                                     "DWGSchema_VertexPFaceFace", "leave DWGSchema_PolylinePFace"}));
    EXPECT_EQ(CallsOf(pface, false), (Calls{"enter DWGSchema_PolylinePFace", "leave DWGSchema_PolylinePFace"}));
}

TEST(CurveDispatch, FreshObjectsHoldTheirDefaults)
{
    const DWGSchema_Line line;
    // A fresh line does not yet carry the usual upward normal with z = 1, so code that builds a
    // line itself cannot count on one.
    EXPECT_EQ(line.extrusion.z, 0.0);
    const DWGSchema_Spline::ControlPointsDataType control;
    // Exact comparison works because the default is the very same literal, not a computed value.
    EXPECT_EQ(control.knotTolerance, 1e-7);
    EXPECT_EQ(control.controlPointTolerance, 1e-7);
    const DWGSchema_Spline::FitPointsDataType fit;
    EXPECT_EQ(fit.fitTolerance, 1e-7);
    const DWGSchema_Polyline2D polyline;
    // One check covers three flags, so a failure does not tell which of them was set.
    EXPECT_FALSE(polyline.closed || polyline.curveFit || polyline.splineFit);
    EXPECT_TRUE(polyline.children.empty());
    const DWGSchema_SortentsTable table;
    EXPECT_EQ(table.block, nullptr);
    EXPECT_EQ(table.handle, 0u);
}
