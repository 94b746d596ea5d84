// Fields of the dimension kinds and of hatches, with the curves of the
// hatch's boundary paths.
#include "DumpFields.hxx"

#include <optional>

#include "DWGBase_ClassName.hxx"
#include "DWGSchema_ArcDimension.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Circle.hxx"
#include "DWGSchema_DimensionAligned.hxx"
#include "DWGSchema_DimensionAngular2Line.hxx"
#include "DWGSchema_DimensionDiameter.hxx"
#include "DWGSchema_DimensionLinear.hxx"
#include "DWGSchema_DimensionRadius.hxx"
#include "DWGSchema_Ellipse.hxx"
#include "DWGSchema_Hatch.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_Spline.hxx"

namespace dwginfo {

namespace {

// Gives three outcomes: true, false or null. The test asks whether a value is held and not what it
// is, so an optional holding false writes false and only an empty one writes null.
void DumpFlag(const char* key, const std::optional<bool>& v, JsonWriter& w)
{
    w.Key(key);
    if (v) {
        w.Value(*v);
    } else {
        w.Null();
    }
}

// The 3D and 2D versions share a name so that callers need not know a field's dimension. The right
// one is chosen from the point type.
void DumpPoint(const char* key, const DWGBase_Point3d& p, JsonWriter& w)
{
    w.Key(key);
    DumpValue(p, w);
}

void DumpPoint(const char* key, const DWGBase_Point2d& p, JsonWriter& w)
{
    w.Key(key);
    DumpValue(p, w);
}

// Writes key and array together, so it can be called directly inside an open object. An empty
// vector gives an empty array.
void DumpDoubles(const char* key, const DWGBase_Vector<double>& values, JsonWriter& w)
{
    w.Key(key).BeginArray();
    for (double v : values) {
        w.Value(v);
    }
    w.EndArray();
}

// The unnamed namespace makes this template local to its source file, so it does not clash at link
// time with the helper of the same name used for the curves. A change here does not reach that
// one.
template <typename Point>
void DumpPoints(const char* key, const DWGBase_Vector<Point>& points, JsonWriter& w)
{
    w.Key(key).BeginArray();
    for (const Point& p : points) {
        DumpValue(p, w);
    }
    w.EndArray();
}

// Writes the fields common to all dimension kinds. The six dimension overloads call it first and
// then add their own points, so the common keys come first in the output. It leaves the object
// open for them.
void DumpDimension(const DWGSchema_Dimension& o, JsonWriter& w)
{
    DumpPoint("extrusion", o.extrusion, w);
    DumpPoint("text_midpoint", o.textMidpoint, w);
    w.Key("user_text");
    DumpValue(o.userText, w);
    DumpPoint("clone_insertion_point", o.cloneInsertionPoint, w);
    w.Key("elevation").Value(o.elevation);
    w.Key("text_rotation").Value(o.textRotation);
    w.Key("horizontal_direction").Value(o.horizontalDirection);
    DumpPoint("insertion_scale", o.insertionScale, w);
    w.Key("insertion_rotation").Value(o.insertionRotation);
    w.Key("attachment_point").Value(o.attachmentPoint);
    w.Key("line_spacing_style").Value(o.lineSpacingStyle);
    w.Key("line_spacing_factor").Value(o.lineSpacingFactor);
    // The stored measurement is written as it is. It is not computed again from the definition
    // points that the callers add, so the two can be compared in the output.
    w.Key("actual_measurement").Value(o.actualMeasurement);
    w.Key("block");
    DumpReference(o.block, w);
    // These flags may be missing, and DumpFlag then writes null, which keeps "not stored" apart
    // from false.
    DumpFlag("first_flag", o.firstFlag, w);
    DumpFlag("flip_first_arrow", o.flipFirstArrow, w);
    DumpFlag("flip_second_arrow", o.flipSecondArrow, w);
}

// One curve of a boundary path, with the fields the hatch reader sets.
void DumpEdge(const DWGSchema_Object& curve, JsonWriter& w)
{
    // Opens and closes its own object, unlike the DumpFields overloads, because the curves are
    // elements of an array and have no object around them yet.
    w.BeginObject();
    // Applying typeid to a reference to a polymorphic object gives its actual class, not
    // DWGSchema_Object. The class is written before the tests below, so a curve that matches no
    // branch still yields an object with its class name.
    w.Key("class").Value(DWGBase_ClassName(typeid(curve)));
    // The first matching cast wins. A dynamic_cast also succeeds for derived classes, so a new
    // branch for a class derived from one already listed must come before that one.
    if (const auto* line = dynamic_cast<const DWGSchema_Line*>(&curve)) {
        DumpPoint("start", line->startPoint, w);
        DumpPoint("end", line->endPoint, w);
    } else if (const auto* circle = dynamic_cast<const DWGSchema_Circle*>(&curve)) {
        DumpPoint("center", circle->center, w);
        w.Key("radius").Value(circle->radius);
        // Without a range the three angle keys are left out altogether, where the DumpFields
        // overload for circles writes null under "arc_range". A reader of hatch edges has to test
        // for the keys.
        if (circle->arcRange) {
            w.Key("start_angle").Value(circle->arcRange->startAngle);
            w.Key("end_angle").Value(circle->arcRange->endAngle);
            w.Key("counter_clockwise").Value(circle->arcRange->counterClockwise);
        }
    } else if (const auto* ellipse = dynamic_cast<const DWGSchema_Ellipse*>(&curve)) {
        DumpPoint("center", ellipse->center, w);
        DumpPoint("major_axis", ellipse->majorAxis, w);
        w.Key("axis_ratio").Value(ellipse->axisRatio);
        w.Key("start_angle").Value(ellipse->startAngle);
        w.Key("end_angle").Value(ellipse->endAngle);
        w.Key("counter_clockwise").Value(ellipse->counterClockwise);
    } else if (const auto* spline = dynamic_cast<const DWGSchema_Spline*>(&curve)) {
        w.Key("degree").Value(spline->degree);
        w.Key("control_points");
        // Inside a spline edge both keys are always present, with null for a set that is not held.
        // This is a shorter list than the standalone spline dump: the rational and closed flags
        // and the tolerances are not included.
        if (const auto* c = spline->controlPoints.get()) {
            w.BeginObject();
            w.Key("periodic").Value(c->periodic);
            DumpDoubles("knots", c->knots, w);
            DumpPoints("points", c->controlPoints, w);
            DumpDoubles("weights", c->weights, w);
            w.EndObject();
        } else {
            w.Null();
        }
        w.Key("fit_points");
        if (const auto* f = spline->fitPoints.get()) {
            w.BeginObject();
            DumpPoints("points", f->fitPoints, w);
            DumpPoint("start_tangent", f->startTangent, w);
            DumpPoint("end_tangent", f->endTangent, w);
            w.EndObject();
        } else {
            w.Null();
        }
    } else if (const auto* polyline = dynamic_cast<const DWGSchema_LWPolyline*>(&curve)) {
        // The bulges stay in their own array beside the points, with no check that there are as
        // many of one as of the other.
        w.Key("closed").Value(polyline->closed);
        DumpPoints("points", polyline->points, w);
        DumpDoubles("bulges", polyline->bulges, w);
    }
    w.EndObject();
}

} // namespace

void DumpFields(const DWGSchema_DimensionAligned& o, JsonWriter& w)
{
    DumpDimension(o, w);
    DumpPoint("first_extension_line_point", o.firstExtensionLinePoint, w);
    DumpPoint("second_extension_line_point", o.secondExtensionLinePoint, w);
    DumpPoint("dimension_line_point", o.dimensionLinePoint, w);
    w.Key("extension_line_rotation").Value(o.extensionLineRotation);
}

// Repeats the fields of the aligned dimension and adds "dimension_rotation". The two functions do
// not share code beyond DumpDimension, so a changed key name has to be changed in both to keep the
// outputs alike.
void DumpFields(const DWGSchema_DimensionLinear& o, JsonWriter& w)
{
    DumpDimension(o, w);
    DumpPoint("first_extension_line_point", o.firstExtensionLinePoint, w);
    DumpPoint("second_extension_line_point", o.secondExtensionLinePoint, w);
    DumpPoint("dimension_line_point", o.dimensionLinePoint, w);
    w.Key("extension_line_rotation").Value(o.extensionLineRotation);
    w.Key("dimension_rotation").Value(o.dimensionRotation);
}

// Gives the two measured lines by their end points and the arc by one point. No angle is worked
// out here; the only measured value is the stored one among the common fields.
void DumpFields(const DWGSchema_DimensionAngular2Line& o, JsonWriter& w)
{
    DumpDimension(o, w);
    DumpPoint("arc_point", o.arcPoint, w);
    DumpPoint("first_line_start", o.firstLineStart, w);
    DumpPoint("first_line_end", o.firstLineEnd, w);
    DumpPoint("second_line_start", o.secondLineStart, w);
    DumpPoint("second_line_end", o.secondLineEnd, w);
}

void DumpFields(const DWGSchema_DimensionDiameter& o, JsonWriter& w)
{
    DumpDimension(o, w);
    DumpPoint("first_chord_point", o.firstChordPoint, w);
    DumpPoint("second_chord_point", o.secondChordPoint, w);
    w.Key("leader_length").Value(o.leaderLength);
}

void DumpFields(const DWGSchema_DimensionRadius& o, JsonWriter& w)
{
    DumpDimension(o, w);
    DumpPoint("center_point", o.centerPoint, w);
    DumpPoint("circle_point", o.circlePoint, w);
    w.Key("leader_length").Value(o.leaderLength);
}

// The leader points are written even when "has_leader" is false, and the angles even when
// "partial" is false. A reader should look at the flags before using them.
void DumpFields(const DWGSchema_ArcDimension& o, JsonWriter& w)
{
    DumpDimension(o, w);
    DumpPoint("definition_point", o.definitionPoint, w);
    DumpPoint("first_extension_line_point", o.firstExtensionLinePoint, w);
    DumpPoint("second_extension_line_point", o.secondExtensionLinePoint, w);
    DumpPoint("arc_center", o.arcCenter, w);
    DumpPoint("first_leader_point", o.firstLeaderPoint, w);
    DumpPoint("second_leader_point", o.secondLeaderPoint, w);
    w.Key("start_angle").Value(o.startAngle);
    w.Key("end_angle").Value(o.endAngle);
    w.Key("partial").Value(o.partial);
    w.Key("has_leader").Value(o.hasLeader);
}

void DumpFields(const DWGSchema_Hatch& o, JsonWriter& w)
{
    w.Key("pattern_name");
    DumpValue(o.patternName, w);
    w.Key("associative").Value(o.associative);
    w.Key("solid_fill").Value(o.solidFill);
    w.Key("style").Value(unsigned(o.style));
    // The field cannot be called double, which is a reserved word in C++, but the JSON key can.
    w.Key("double").Value(o.doubled);
    w.Key("pattern_scale").Value(o.patternScale);
    w.Key("pattern_angle").Value(o.patternAngle);
    // "polyline_paths", "path_flags" and "paths" are written by three separate loops. Their
    // lengths are not compared, so a reader who matches them by index should check the lengths
    // first.
    w.Key("polyline_paths").BeginArray();
    for (bool polyline : o.polylinePaths) {
        w.Value(polyline);
    }
    w.EndArray();
    w.Key("path_flags").BeginArray();
    for (uint32_t flags : o.pathFlags) {
        w.Value(flags);
    }
    w.EndArray();
    w.Key("pattern_type").Value(o.patternType);
    w.Key("paths").BeginArray();
    // One inner array per path, one element per curve: two paths with four curves and one curve
    // give an outer array of two, holding arrays of four and one. A path without curves stays as
    // an empty array, which keeps the path positions.
    for (const auto& path : o.paths) {
        w.BeginArray();
        for (const auto& curve : path) {
            // DumpEdge takes a reference, so an empty slot must be caught before the dereference.
            // Writing null instead of skipping it keeps the later curves at their original index.
            if (curve) {
                DumpEdge(*curve, w);
            } else {
                w.Null();
            }
        }
        w.EndArray();
    }
    w.EndArray();
    w.Key("pattern_lines").BeginArray();
    // Each pattern line carries its own dash list, and an empty list is written as an empty array.
    for (const auto& line : o.patternLines) {
        w.BeginObject();
        w.Key("angle").Value(line.angle);
        DumpPoint("base_point", line.basePoint, w);
        DumpPoint("offset", line.offset, w);
        DumpDoubles("dashes", line.dashes, w);
        w.EndObject();
    }
    w.EndArray();
}

} // namespace dwginfo
