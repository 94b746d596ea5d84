/*
 * Builds a drawing hatch from a hatch record: its pattern, then a contour for each path that
 * yields one. ConvertHatch reads the path flags to choose between typing the contours by those
 * flags, in path order, and leaving type and order to the sorter. Both ways go through
 * PathContour, which reads a polyline or a list of edges, with s as the length factor, and tries
 * to join long contours into a B-spline. A refused edge is dropped alone, and a failed join keeps
 * the separate curves. TransformHatch is a separate step that changes a finished hatch in place.
 */
#include "DWGModelG_HatchConverter.hxx"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include <Algo_DrawingHatchContoursSorter.hxx>
#include <Algo_MakeBSplineHelper.hxx>
#include <ModelAlgo_Geom2d.hxx>
#include <Geom2d_BoundedCurve.hxx>
#include <ModelData_Axis2Placement2d.hxx>
#include <ModelData_BSplineCurve2d.hxx>
#include <ModelData_Circle2d.hxx>
#include <ModelData_DrawingHatchDefinitionLine.hxx>
#include <ModelData_Ellipse2d.hxx>
#include <ModelData_TrimmedCurve2d.hxx>
#include <Standard_Failure.hxx>

#include "DWGGGeom_SplineConverter.hxx"
#include "DWGModelG_Geometry2d.hxx"
#include "DWGModelG_PolylineContour.hxx"
#include "DWGModelG_Transform2d.hxx"
#include "DWGModelG_TransformCurve2d.hxx"
#include "DWGSchema_Circle.hxx"
#include "DWGSchema_Ellipse.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_Spline.hxx"

namespace morva::internal {

namespace {

// Path flag of an external (outermost) boundary.
constexpr uint32_t kExternalPath = 0x01;
// Contours of more curves than this are joined into one B-spline.
constexpr std::size_t kMaxContourCurves = 16;
constexpr double kJoinTolerance = 1e-5;
// Points closer than this are one point (no segment joins them).
constexpr double kPointTolerance = 1e-7;
// Spacings that tell a pattern's units apart from each other.
constexpr double kSpacingTolerance = 0.001;
constexpr double kMillimetresPerInch = 25.4;

struct PatternRow
{
    std::string_view name;
    ModelData_DrawingHatch::PatternType type;
};

// The predefined patterns, searched in this order.
const std::array<PatternRow, 22>& HatchPatternTable()
{
    // A new row needs the size raised here and in the return type. A size larger than the number
    // of rows would leave an empty name, which find matches in any text, so no pattern would be
    // user-defined any more.
    static const std::array<PatternRow, 22> theTable = {{
        {"ANSI31", ModelData_DrawingHatch::ANSI31}, {"ANSI32", ModelData_DrawingHatch::ANSI32},
        {"ANSI33", ModelData_DrawingHatch::ANSI33}, {"ANSI34", ModelData_DrawingHatch::ANSI34},
        {"ANSI35", ModelData_DrawingHatch::ANSI35}, {"ANSI36", ModelData_DrawingHatch::ANSI36},
        {"ANSI37", ModelData_DrawingHatch::ANSI37}, {"ANSI38", ModelData_DrawingHatch::ANSI38},
        {"ISO02", ModelData_DrawingHatch::ISO02},   {"ISO03", ModelData_DrawingHatch::ISO03},
        {"ISO04", ModelData_DrawingHatch::ISO04},   {"ISO05", ModelData_DrawingHatch::ISO05},
        {"ISO06", ModelData_DrawingHatch::ISO06},   {"ISO07", ModelData_DrawingHatch::ISO07},
        {"ISO08", ModelData_DrawingHatch::ISO08},   {"ISO09", ModelData_DrawingHatch::ISO09},
        {"ISO10", ModelData_DrawingHatch::ISO10},   {"ISO11", ModelData_DrawingHatch::ISO11},
        {"ISO12", ModelData_DrawingHatch::ISO12},   {"ISO13", ModelData_DrawingHatch::ISO13},
        {"ISO14", ModelData_DrawingHatch::ISO14},   {"ISO15", ModelData_DrawingHatch::ISO15},
    }};
    return theTable;
}

// The first predefined pattern whose name occurs in the given one
// (case-sensitive), else the user-defined type.
ModelData_DrawingHatch::PatternType PatternTypeOf(const DWGBase_String& name)
{
    const std::string_view text(name.data(), name.size());
    for (const PatternRow& row : HatchPatternTable()) {
        // The name may stand anywhere in the text: ACAD_ISO03W100 contains ISO03 and gives that
        // type.
        if (text.find(row.name) != std::string_view::npos) {
            return row.type;
        }
    }
    return ModelData_DrawingHatch::UserDefined;
}

bool IsPredefined(ModelData_DrawingHatch::PatternType type)
{
    // Relies on the enumeration keeping the table's types together from ANSI31 to ISO15, with
    // UserDefined outside: inside the range, it would lose its definition lines in
    // ApplyHatchPattern.
    return type >= ModelData_DrawingHatch::ANSI31 && type <= ModelData_DrawingHatch::ISO15;
}

struct Spacing
{
    double millimetres;
    double inches;
};

// The length of the first pattern line's offset at pattern scale 1.
Spacing ReferenceSpacing(ModelData_DrawingHatch::PatternType type)
{
    switch (type) {
    case ModelData_DrawingHatch::ANSI32:
        return {9.525, 0.375};
    case ModelData_DrawingHatch::ANSI33:
    case ModelData_DrawingHatch::ANSI35:
        return {6.35, 0.25};
    case ModelData_DrawingHatch::ANSI34:
        return {19.05, 0.75};
    case ModelData_DrawingHatch::ANSI31:
    case ModelData_DrawingHatch::ANSI36:
    case ModelData_DrawingHatch::ANSI37:
    case ModelData_DrawingHatch::ANSI38:
        return {3.175, 0.125};
    default:
        // Serves the ISO types. 5 / 25.4 is 0.19685, so the rounded 0.197 is off by 0.00015, well
        // inside kSpacingTolerance.
        return {5.0, 0.197};
    }
}

// The scale when only the drawing's measurement tells the units.
double ScaleByMeasurement(double patternScale, uint32_t measurement)
{
    // Zero stands for inches: a pattern scale of 25.4 then becomes 1, while a nonzero measurement
    // keeps 25.4.
    return measurement != 0 ? patternScale : patternScale / kMillimetresPerInch;
}

bool IsExternal(const DWGSchema_Hatch& hatch, std::size_t i)
{
    // A path beyond the end of the flags counts as not external, so its contour becomes an inner
    // one.
    return i < hatch.pathFlags.size() && (hatch.pathFlags[i] & kExternalPath) != 0;
}

// The path's marker says its kind; a path without one (the lists disagree)
// goes by its flags.
bool IsPolylinePath(const DWGSchema_Hatch& hatch, std::size_t i)
{
    if (i < hatch.polylinePaths.size()) {
        return hatch.polylinePaths[i];
    }
    return i < hatch.pathFlags.size() && (hatch.pathFlags[i] & DWGSchema_Hatch::kPolylinePath) != 0;
}

ModelData_DrawingPiecewiseContour NullContour()
{
    return ModelData_DrawingPiecewiseContour(ModelData_DrawingElement());
}

ModelData_Curve2d LineEdge(const DWGSchema_Line& line, double s)
{
    return MakeScaledSegment2d(gp_XY(line.startPoint.x, line.startPoint.y), gp_XY(line.endPoint.x, line.endPoint.y),
                               s, 1.0);
}

// The arc of a circular-arc edge: its angles run in its own sense
// (clockwise arcs on a clockwise placement).
ModelData_Curve2d ArcEdge(const DWGSchema_Circle& circle, double s)
{
    if (!circle.arcRange) {
        return ModelData_Curve2d();
    }
    const DWGSchema_Circle::ArcRange& range = *circle.arcRange;
    const gp_XY centre(s * circle.center.x, s * circle.center.y);
    const double radius = s * circle.radius;
    // The form !(radius > 0.0) refuses NaN along with zero and negative radii. Equal angles mean
    // an empty arc, not a full circle; a full turn has to come as two different values, such as 0
    // and 2 pi.
    if (!IsFinite(centre) || !(radius > 0.0) || !std::isfinite(radius) || !std::isfinite(range.startAngle)
        || !std::isfinite(range.endAngle) || range.startAngle == range.endAngle) {
        return ModelData_Curve2d();
    }
    const ModelData_Circle2d basis(
        ModelData_Axis2Placement2d(ModelData_Point2d(centre), ModelData_Direction2d::XDir(), range.counterClockwise),
        radius);
    return ModelData_TrimmedCurve2d(basis, range.startAngle, range.endAngle);
}

ModelData_Curve2d EllipseEdge(const DWGSchema_Ellipse& ellipse, double s)
{
    const gp_XY axis(ellipse.majorAxis.x, ellipse.majorAxis.y);
    const double axisLength = axis.Modulus();
    const gp_XY centre(s * ellipse.center.x, s * ellipse.center.y);
    const double major = axisLength * s;
    // The length of the axis vector is the major radius: (3, 4) with s = 2 gives 5 * 2 = 10, and a
    // ratio of 0.5 then gives a minor radius of 5.
    const double minor = major * ellipse.axisRatio;
    // A zero axis, a ratio outside (0, 1] (a minor axis longer than the
    // major one) or an empty range make no elliptic arc.
    if (!IsFinite(centre) || !(major > 0.0) || !std::isfinite(major) || !(minor > 0.0) || !(minor <= major)
        || !std::isfinite(ellipse.startAngle) || !std::isfinite(ellipse.endAngle)
        || ellipse.startAngle == ellipse.endAngle) {
        return ModelData_Curve2d();
    }
    const gp_XY direction =
        axisLength > std::numeric_limits<double>::min() ? gp_XY(axis / axisLength) : gp_XY(1.0, 0.0);
    const ModelData_Ellipse2d basis(ModelData_Axis2Placement2d(ModelData_Point2d(centre),
                                                               ModelData_Direction2d(direction.X(), direction.Y()),
                                                               ellipse.counterClockwise),
                                    major, minor);
    return ModelData_TrimmedCurve2d(basis, ellipse.startAngle, ellipse.endAngle);
}

ModelData_Curve2d EdgeCurve(const DWGSchema_Object* edge, double s)
{
    // A null edge or an object of another kind fails all four casts and ends as a null curve,
    // which EdgePathToContour leaves out.
    if (const auto* line = dynamic_cast<const DWGSchema_Line*>(edge)) {
        return LineEdge(*line, s);
    }
    if (const auto* circle = dynamic_cast<const DWGSchema_Circle*>(edge)) {
        return ArcEdge(*circle, s);
    }
    if (const auto* ellipse = dynamic_cast<const DWGSchema_Ellipse*>(edge)) {
        return EllipseEdge(*ellipse, s);
    }
    if (const auto* spline = dynamic_cast<const DWGSchema_Spline*>(edge)) {
        return DWGGGeom_SplineConverter::Convert(*spline, s);
    }
    return ModelData_Curve2d();
}

// The contour of path i, or null when the path gives none (a polyline path
// without its polyline).
ModelData_DrawingPiecewiseContour PathContour(const DWGSchema_Hatch& hatch, std::size_t i, double s)
{
    // The index is not checked here: i must be below hatch.paths.size(), as the loops of both
    // callers ensure. The lists of markers and flags may be shorter and are checked where they are
    // read.
    const DWGSchema_Hatch::Path& path = hatch.paths[i];
    ModelData_DrawingPiecewiseContour contour = NullContour();
    if (IsPolylinePath(hatch, i)) {
        if (path.empty()) {
            return contour;
        }
        contour = PolylinePathToContour(path, s);
    } else {
        contour = EdgePathToContour(path, s);
    }
    // A contour of 17 curves is joined, one of 16 is kept. The result can be ignored, because a
    // merge that fails does not touch the contour.
    if (contour.NumberOfCurves() > kMaxContourCurves) {
        MergeContourToBSpline(contour);
    }
    return contour;
}

ModelData_DrawingHatch::ContourType ContourTypeOf(const DWGSchema_Hatch& hatch, std::size_t i)
{
    return IsExternal(hatch, i) ? ModelData_DrawingHatch::Outer : ModelData_DrawingHatch::Inner;
}

// Whether the contours need the sorter: a path flagged exactly 17 or 7, or
// anything but one external path, leaves their roles to it.
bool NeedsSorting(const DWGSchema_Hatch& hatch)
{
    // The flags alone decide, not the paths. The list {1, 0} has one external path and returns
    // false; {1, 1}, {0} and an empty list return true.
    std::size_t external = 0;
    for (const uint32_t flags : hatch.pathFlags) {
        // Compares the whole value. Both numbers include the external bit, so without this test a
        // single path flagged 17 or 7 would count as the one external path and go unsorted.
        if (flags == 17 || flags == 7) {
            return true;
        }
        if ((flags & kExternalPath) != 0 && ++external > 1) {
            return true;
        }
    }
    return external != 1;
}

} // namespace

ModelData_DrawingHatch ConvertHatch(const DWGSchema_Hatch& hatch, uint32_t measurement, double s)
{
    ModelData_DrawingHatch result;
    ApplyHatchPattern(hatch, measurement, result);
    if (!NeedsSorting(hatch)) {
        AddHatchContours(hatch, result, s);
        return result;
    }
    try {
        AddSortedHatchContours(hatch, result, s);
    } catch (...) {
        // Contours the sorter cannot type still bound the hatch: keep them
        // in path order, typed by their flags, on a hatch of their own.
        result = ModelData_DrawingHatch();
        AddHatchContours(hatch, result, s);
    }
    return result;
}

void ApplyHatchPattern(const DWGSchema_Hatch& hatch, uint32_t measurement, ModelData_DrawingHatch& target)
{
    const ModelData_DrawingHatch::PatternType type =
        hatch.solidFill ? ModelData_DrawingHatch::Solid : PatternTypeOf(hatch.patternName);
    target.SetPattern(type);
    // Double is tested first, so a doubled pattern at pi / 2 is Double, not Vertical. Solid fills
    // get a style too, since they return only after this.
    if (hatch.doubled) {
        target.SetStyle(ModelData_DrawingHatch::Double);
    } else if (hatch.patternAngle == M_PI / 2.0) {
        target.SetStyle(ModelData_DrawingHatch::Vertical);
    }
    if (hatch.solidFill) {
        return;
    }
    target.SetAngle(hatch.patternAngle);

    if (IsPredefined(type) && !hatch.patternLines.empty()) {
        // The stored lines are already scaled: their spacing at scale 1
        // tells whether the pattern was made in millimetres or inches.
        const DWGBase_Point2d& offset = hatch.patternLines.front().offset;
        // ANSI31 at pattern scale 2 with an offset of length 6.35 gives 3.175, the millimetre
        // reference, and the scale stays 2. A pattern scale of zero gives infinity or NaN, which
        // matches neither reference and leaves the choice to the measurement.
        const double spacing = std::hypot(offset.x, offset.y) / hatch.patternScale;
        const Spacing reference = ReferenceSpacing(type);
        if (std::abs(spacing - reference.millimetres) < kSpacingTolerance) {
            target.SetScale(hatch.patternScale);
        } else if (std::abs(spacing - reference.inches) < kSpacingTolerance) {
            // ANSI31 at pattern scale 25.4 with an offset of length 3.175 gives 0.125, the inch
            // reference, so the scale becomes 1.
            target.SetScale(hatch.patternScale / kMillimetresPerInch);
        } else {
            target.SetScale(ScaleByMeasurement(hatch.patternScale, measurement));
        }
        return;
    }
    // Reached by user-defined patterns, which have no reference spacing, and by predefined ones
    // stored without lines, which have nothing to compare with it.
    target.SetScale(ScaleByMeasurement(hatch.patternScale, measurement));
    // A predefined type already stands for its lines; only a user-defined one has to carry them.
    if (IsPredefined(type)) {
        return;
    }
    for (const DWGSchema_Hatch::HatchPatternLine& line : hatch.patternLines) {
        ModelData_DrawingHatchDefinitionLine definition;
        definition.SetAngle(line.angle);
        definition.SetBasePoint(ModelData_Point2d(line.basePoint.x, line.basePoint.y));
        definition.SetOffset(ModelData_Vector2d(line.offset.x, line.offset.y));
        for (const double dash : line.dashes) {
            definition.AddDash(dash);
        }
        target.AddDefinitionLine(definition);
    }
}

void AddHatchContours(const DWGSchema_Hatch& hatch, ModelData_DrawingHatch& target, double s)
{
    for (std::size_t i = 0; i < hatch.paths.size(); ++i) {
        const ModelData_DrawingPiecewiseContour contour = PathContour(hatch, i, s);
        // The index counts paths, not contours. The type comes from the path's own flags, so
        // leaving out a null contour does not shift the types of those after it.
        if (!contour.IsNull()) {
            target.AddContour(contour, ContourTypeOf(hatch, i));
        }
    }
}

void AddSortedHatchContours(const DWGSchema_Hatch& hatch, ModelData_DrawingHatch& target, double s)
{
    // The sorter gets all the contours before the first is taken out, so that it can judge each
    // among the others. The path flags give no types here.
    Algo_DrawingHatchContoursSorter sorter;
    for (std::size_t i = 0; i < hatch.paths.size(); ++i) {
        const ModelData_DrawingPiecewiseContour contour = PathContour(hatch, i, s);
        if (!contour.IsNull()) {
            sorter.Add(contour);
        }
    }
    while (sorter.HasNext()) {
        const Algo_DrawingHatchContoursSorter::ContourWithType next = sorter.Next();
        // If the sorter throws midway, the target keeps the contours added so far. A caller that
        // goes on with the same hatch would add them twice.
        target.AddContour(next.first, next.second);
    }
}

ModelData_DrawingPiecewiseContour EdgePathToContour(const DWGSchema_Hatch::Path& edges, double s)
{
    ModelData_DrawingPiecewiseContour contour;
    for (const Base_Handle<DWGSchema_Object>& edge : edges) {
        ModelData_Curve2d curve;
        // The try stands inside the loop so that a refused edge costs only itself and the edges
        // after it are still added.
        try {
            curve = EdgeCurve(edge.get(), s);
        } catch (const Standard_Failure&) {
            // Geometry that the SDK refuses makes no edge.
            curve = ModelData_Curve2d();
        }
        if (!curve.IsNull()) {
            contour.AddCurve(curve);
        }
    }
    return contour;
}

ModelData_DrawingPiecewiseContour PolylinePathToContour(const DWGSchema_Hatch::Path& path, double s)
{
    // Only the first object of the path is read. PathContour never passes an empty path, but the
    // function can also be called directly.
    const auto* polyline = path.empty() ? nullptr : dynamic_cast<const DWGSchema_LWPolyline*>(path.front().get());
    if (!polyline) {
        return ModelData_DrawingPiecewiseContour();
    }
    try {
        return PolylineToContour(*polyline, s);
    } catch (const Standard_Failure&) {
        // Vertices the SDK's geometry refuses (far beyond any drawing's
        // extent) bound nothing.
        return ModelData_DrawingPiecewiseContour();
    }
}

bool MergeContourToBSpline(ModelData_DrawingPiecewiseContour& contour)
{
    try {
        std::vector<Handle(Geom2d_BoundedCurve)> pieces;
        for (const ModelData_Curve2d& curve : contour.Curves()) {
            const Handle(Geom2d_BoundedCurve) bounded = Handle(Geom2d_BoundedCurve)::DownCast(curve.Data());
            if (bounded.IsNull()) {
                return false;
            }
            pieces.push_back(bounded);
        }
        const Handle(Geom2d_BSplineCurve) joined = ModelAlgo_Geom2d::Join(pieces, kJoinTolerance);
        if (joined.IsNull()) {
            return false;
        }
        // The result grows in a contour of its own and replaces the caller's only at the end, so
        // each early return and each caught failure leaves the original curves in place.
        ModelData_DrawingPiecewiseContour merged;
        if (!merged.AddCurve(ModelData_BSplineCurve2d(joined))) {
            return false;
        }
        // Ends that differ only by rounding need no closing piece: it would
        // be a curve that stays at one point.
        const gp_Pnt2d start = joined->Value(joined->FirstParameter());
        const gp_Pnt2d end = joined->Value(joined->LastParameter());
        // A gap of 0.5 gets a piece from the end back to the start, and the merged contour then
        // holds two curves; a gap of 1e-9 adds nothing and leaves one.
        if (!(end.Distance(start) < kPointTolerance)) {
            const Handle(Geom2d_BSplineCurve) closing = MakeCurve(end, start);
            if (closing.IsNull() || !merged.AddCurve(ModelData_BSplineCurve2d(closing))) {
                return false;
            }
        }
        contour = merged;
        return true;
    } catch (const Standard_Failure&) {
        // Curves that cannot be joined leave the contour as it was.
        return false;
    }
}

void TransformHatch(ModelData_DrawingHatch& hatch, const Transform2d& t)
{
    if (hatch.IsNull() || t.IsIdentity()) {
        return;
    }
    for (std::size_t i = 0; i < hatch.NumberOfContours(); ++i) {
        // The contour is not put back into the hatch afterwards: the code counts on it referring
        // to the hatch's own data, so that changing its curves changes the hatch.
        ModelData_DrawingPiecewiseContour contour = hatch.Contour(i);
        if (contour.IsNull()) {
            continue;
        }
        DWGModelG_TransformCurves2d(contour.ChangeCurves(), t);
    }
}

} // namespace morva::internal
