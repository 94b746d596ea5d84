// Fields of curves, faces, old-style polylines with their vertices, meshes
// and sort-entities tables.
#include "DumpFields.hxx"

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

namespace dwginfo {

namespace {

// Writes the key "children" itself, so callers must not write one first. The three old-style
// polyline overloads share it. The children go out through DumpReference, and the coordinates of a
// vertex come from the DumpFields overload for its own type.
void DumpVertices(const DWGBase_Vector<const DWGSchema_Object*>& children, JsonWriter& w)
{
    w.Key("children").BeginArray();
    for (const DWGSchema_Object* child : children) {
        DumpReference(child, w);
    }
    w.EndArray();
}

// A template so that one loop serves each point type in use. DumpValue is picked by overload for
// Point, so a new point type needs a matching DumpValue before it can be used here.
template <typename Point>
void DumpPoints(const char* key, const DWGBase_Vector<Point>& points, JsonWriter& w)
{
    w.Key(key).BeginArray();
    for (const Point& p : points) {
        DumpValue(p, w);
    }
    w.EndArray();
}

// Passes each element to Value without a cast, so the element type alone decides how the number is
// written. It has to be a type for which the writer has a fitting overload.
template <typename Number>
void DumpNumbers(const char* key, const DWGBase_Vector<Number>& values, JsonWriter& w)
{
    w.Key(key).BeginArray();
    for (const Number v : values) {
        w.Value(v);
    }
    w.EndArray();
}

} // namespace

void DumpFields(const DWGSchema_Line& o, JsonWriter& w)
{
    w.Key("start_point");
    DumpValue(o.startPoint, w);
    w.Key("end_point");
    DumpValue(o.endPoint, w);
    w.Key("extrusion");
    DumpValue(o.extrusion, w);
    w.Key("thickness").Value(o.thickness);
}

void DumpFields(const DWGSchema_Arc& o, JsonWriter& w)
{
    w.Key("center");
    DumpValue(o.center, w);
    w.Key("extrusion");
    DumpValue(o.extrusion, w);
    w.Key("radius").Value(o.radius);
    w.Key("thickness").Value(o.thickness);
    w.Key("start_angle").Value(o.startAngle);
    w.Key("end_angle").Value(o.endAngle);
}

// Serves full circles and circles limited to an arc. The difference shows only in "arc_range",
// which is null for a circle without a range.
void DumpFields(const DWGSchema_Circle& o, JsonWriter& w)
{
    w.Key("radius").Value(o.radius);
    w.Key("thickness").Value(o.thickness);
    w.Key("center");
    DumpValue(o.center, w);
    w.Key("extrusion");
    DumpValue(o.extrusion, w);
    w.Key("arc_range");
    // The range must be tested before its fields are read, since it may be empty. The key is
    // already out at this point, so both branches have to write exactly one value.
    if (o.arcRange) {
        w.BeginObject();
        w.Key("start_angle").Value(o.arcRange->startAngle);
        w.Key("end_angle").Value(o.arcRange->endAngle);
        w.Key("counter_clockwise").Value(o.arcRange->counterClockwise);
        w.EndObject();
    } else {
        w.Null();
    }
}

void DumpFields(const DWGSchema_Ellipse& o, JsonWriter& w)
{
    w.Key("center");
    DumpValue(o.center, w);
    w.Key("major_axis");
    DumpValue(o.majorAxis, w);
    w.Key("extrusion");
    DumpValue(o.extrusion, w);
    w.Key("axis_ratio").Value(o.axisRatio);
    w.Key("start_angle").Value(o.startAngle);
    w.Key("end_angle").Value(o.endAngle);
    w.Key("counter_clockwise").Value(o.counterClockwise);
}

void DumpFields(const DWGSchema_Spline& o, JsonWriter& w)
{
    w.Key("knot_parameterization").Value(unsigned(o.knotParameterization));
    w.Key("degree").Value(unsigned(o.degree));
    w.Key("control_points");
    // Control points and fit points are tested independently, so a spline can show both, one or
    // neither. A missing set is written as null under its key, and the pointer is used only inside
    // its own branch.
    if (const auto* c = o.controlPoints.get()) {
        w.BeginObject();
        w.Key("rational").Value(c->rational);
        w.Key("closed").Value(c->closed);
        w.Key("periodic").Value(c->periodic);
        w.Key("knot_tolerance").Value(c->knotTolerance);
        w.Key("control_point_tolerance").Value(c->controlPointTolerance);
        DumpNumbers("knots", c->knots, w);
        // Knots, weights and points are written at the lengths they are held. Nothing here checks
        // that they agree, so a reader must not assume one weight for each point, above all when
        // "rational" is false.
        DumpNumbers("weights", c->weights, w);
        DumpPoints("points", c->controlPoints, w);
        w.EndObject();
    } else {
        w.Null();
    }
    w.Key("fit_points");
    if (const auto* f = o.fitPoints.get()) {
        w.BeginObject();
        w.Key("fit_tolerance").Value(f->fitTolerance);
        w.Key("start_tangent");
        DumpValue(f->startTangent, w);
        w.Key("end_tangent");
        DumpValue(f->endTangent, w);
        DumpPoints("points", f->fitPoints, w);
        w.EndObject();
    } else {
        w.Null();
    }
}

// Points and bulges go out as two separate arrays, and their lengths are not compared. In DWG a
// bulge is the tangent of a quarter of the arc angle: 0 is a straight segment and 1 is a half
// circle, as 4 * atan(1) is 180 degrees.
void DumpFields(const DWGSchema_LWPolyline& o, JsonWriter& w)
{
    DumpPoints("points", o.points, w);
    DumpNumbers("bulges", o.bulges, w);
    w.Key("closed").Value(o.closed);
}

void DumpFields(const DWGSchema_3DFace& o, JsonWriter& w)
{
    w.Key("corners").BeginArray();
    // Writes as many corners as the container holds, in stored order. Repeated corners are kept,
    // so a triangle stored with two equal corners still shows them both.
    for (const auto& corner : o.corners) {
        DumpValue(corner, w);
    }
    w.EndArray();
}

void DumpFields(const DWGSchema_Solid& o, JsonWriter& w)
{
    w.Key("thickness").Value(o.thickness);
    w.Key("elevation").Value(o.elevation);
    w.Key("corners").BeginArray();
    for (const auto& corner : o.corners) {
        DumpValue(corner, w);
    }
    w.EndArray();
    w.Key("extrusion");
    DumpValue(o.extrusion, w);
}

// The raw flags and the three booleans are all written from their own fields. The booleans are not
// worked out from the flags here, so a dump can show whether the two agree.
void DumpFields(const DWGSchema_Polyline2D& o, JsonWriter& w)
{
    DumpVertices(o.children, w);
    w.Key("flags").Value(unsigned(o.flags));
    w.Key("closed").Value(o.closed);
    w.Key("curve_fit").Value(o.curveFit);
    w.Key("spline_fit").Value(o.splineFit);
    w.Key("start_width").Value(o.startWidth);
    w.Key("end_width").Value(o.endWidth);
    w.Key("thickness").Value(o.thickness);
    w.Key("elevation").Value(o.elevation);
    w.Key("extrusion");
    DumpValue(o.extrusion, w);
}

// The vertices are one flat list, so the M and N counts are needed to see the grid. The counts are
// the stored fields: 4 and 3 are written as such, and their product is not compared with the
// number of children.
void DumpFields(const DWGSchema_PolylineMesh& o, JsonWriter& w)
{
    DumpVertices(o.children, w);
    w.Key("flags").Value(unsigned(o.flags));
    w.Key("curve_type").Value(unsigned(o.curveType));
    w.Key("m_vertex_count").Value(unsigned(o.mVertexCount));
    w.Key("n_vertex_count").Value(unsigned(o.nVertexCount));
    w.Key("m_density").Value(unsigned(o.mDensity));
    w.Key("n_density").Value(unsigned(o.nDensity));
}

// Both counts are the stored values and are not taken from the children list, so a difference
// between them and the list stays visible in the output.
void DumpFields(const DWGSchema_PolylinePFace& o, JsonWriter& w)
{
    DumpVertices(o.children, w);
    w.Key("vertex_count").Value(unsigned(o.vertexCount));
    w.Key("face_count").Value(unsigned(o.faceCount));
}

// The width, bulge and tangent fields are written whether or not the vertex uses them, so a plain
// corner shows its stored defaults and not missing keys.
void DumpFields(const DWGSchema_Vertex2D& o, JsonWriter& w)
{
    w.Key("spline_vertex").Value(o.splineVertex);
    w.Key("curve_fit_vertex").Value(o.curveFitVertex);
    w.Key("spline_frame_control_point").Value(o.splineFrameControlPoint);
    w.Key("start_width").Value(o.startWidth);
    w.Key("end_width").Value(o.endWidth);
    w.Key("bulge").Value(o.bulge);
    w.Key("vertex_identifier").Value(unsigned(o.vertexIdentifier));
    w.Key("tangent_direction").Value(o.tangentDirection);
    w.Key("point");
    DumpValue(o.point, w);
}

void DumpFields(const DWGSchema_VertexPolylineMesh& o, JsonWriter& w)
{
    w.Key("point");
    DumpValue(o.point, w);
}

void DumpFields(const DWGSchema_VertexPFace& o, JsonWriter& w)
{
    w.Key("point");
    DumpValue(o.point, w);
}

void DumpFields(const DWGSchema_VertexPFaceFace& o, JsonWriter& w)
{
    w.Key("vertex_indices").BeginArray();
    // The index is signed and must stay so: in polyface meshes a negative index marks the edge
    // that starts there as invisible. The cast to int keeps the sign, so -3 is written as -3,
    // where an unsigned cast would lose the meaning.
    for (const int16_t index : o.vertexIndices) {
        w.Value(int(index));
    }
    w.EndArray();
}

// The face and edge lists are written flat, exactly as stored, without being split into single
// faces or edges. Creases form an array of their own, and its length is not checked against the
// edges.
void DumpFields(const DWGSchema_SubDMesh& o, JsonWriter& w)
{
    DumpPoints("vertices", o.vertices, w);
    DumpNumbers("face_list", o.faceList, w);
    DumpNumbers("edge_list", o.edgeList, w);
    DumpNumbers("creases", o.creases, w);
}

void DumpFields(const DWGSchema_SortentsTable& o, JsonWriter& w)
{
    w.Key("block");
    DumpReference(o.block, w);
    w.Key("entries").BeginArray();
    // Each entry keeps an entity together with its sort handle. The list is written in stored
    // order and is not sorted by handle. The sort handle is a plain value, while the entity goes
    // through DumpReference.
    for (const auto& entry : o.entries) {
        w.BeginObject();
        w.Key("entity");
        DumpReference(entry.entity, w);
        w.Key("sort_handle").Value(entry.sortHandle);
        w.EndObject();
    }
    w.EndArray();
}

} // namespace dwginfo
