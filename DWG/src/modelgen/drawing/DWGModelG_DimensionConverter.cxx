#include "DWGModelG_Geometry2d.hxx"
#include "DWGModelG_DimensionConverter.hxx"

#include <cmath>
#include <optional>
#include <utility>

#include <ModelAlgo_Geom2d.hxx>
#include <ModelData_Axis2Placement2d.hxx>
#include <ModelData_DrawingText.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelData_XYTraits.hxx>
#include <Standard_Failure.hxx>
#include <gp.hxx>
#include <gp_Vec2d.hxx>

#include "DWGGGeom_TextConverter.hxx"
#include "DWGModelG_DimensionArrowheads.hxx"
#include "DWGSchema_ArcDimension.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_DimensionAligned.hxx"
#include "DWGSchema_DimensionAngular2Line.hxx"
#include "DWGSchema_DimensionDiameter.hxx"
#include "DWGSchema_DimensionLinear.hxx"
#include "DWGSchema_DimensionRadius.hxx"
#include "DWGSchema_Line.hxx"

namespace morva::internal {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kEpsilon = 2.220446049250313e-16;
constexpr double kTolerance = 1e-7;
//! The stored measurement that asks for the value to be measured.
constexpr double kMeasureFromPoints = -1.0;

gp_XY Scaled(const DWGBase_Point3d& point, double s)
{
    return gp_XY(point.x * s, point.y * s);
}

gp_XY Scaled(const DWGBase_Point2d& point, double s)
{
    return gp_XY(point.x * s, point.y * s);
}

ModelData_Point2d Point(const gp_XY& xy)
{
    return ModelData_Point2d(xy);
}

bool IsSet(const std::optional<bool>& flag)
{
    return flag.value_or(false);
}

bool BothFlipped(const DWGSchema_Dimension& dimension)
{
    return IsSet(dimension.flipFirstArrow) && IsSet(dimension.flipSecondArrow);
}

bool EitherFlipped(const DWGSchema_Dimension& dimension)
{
    return IsSet(dimension.flipFirstArrow) || IsSet(dimension.flipSecondArrow);
}

bool IsHorizontal(const DWGSchema_Line& line)
{
    return std::abs(line.startPoint.y - line.endPoint.y) < kTolerance;
}

double MeasurementOr(const DWGSchema_Dimension& dimension, double measured)
{
    return dimension.actualMeasurement == kMeasureFromPoints ? measured : dimension.actualMeasurement;
}

//! The text, tolerances and arrowheads that every kind but the arc-length
//! dimension takes the same way.
struct Finish
{
    //! The value the text shows.
    double textValue = 0.0;
    //! Whether the text is moved by the clone insertion point.
    bool moveText = false;
    //! Whether the block's tolerances and arrowheads are taken.
    bool tolerancesAndArrowheads = true;
};

void FinishDimension(ModelData_DrawingDimension& result, const DWGSchema_Dimension& dimension, double s,
                     const Finish& finish)
{
    ModelData_DrawingText text = DWGGGeom_TextConverter::ConvertDimensionText(dimension, finish.textValue, s);
    if (finish.moveText) {
        const ModelData_Point2d origin = text.TextOrigin();
        text.SetTextOrigin(ModelData_Point2d(origin.X() + s * dimension.cloneInsertionPoint.x,
                                             origin.Y() + s * dimension.cloneInsertionPoint.y));
    }
    result.SetText(text);
    if (!finish.tolerancesAndArrowheads) {
        return;
    }
    DWGGGeom_TextConverter::ParseDimensionMText(dimension, result);
    const DWGBase_Vector<ModelData_DrawingArrowType> arrowheads = DWGModelG_CollectDimensionArrowheads(dimension);
    result.SetFirstArrowType(arrowheads[0]);
    result.SetSecondArrowType(arrowheads[1]);
}

ModelData_DrawingLinearDimension::RotationType LinearRotationType(double rotation)
{
    if (std::abs(rotation) < kEpsilon) {
        return ModelData_DrawingLinearDimension::Horizontal;
    }
    if (std::abs(rotation - kPi / 2.0) < kTolerance || std::abs(rotation - 3.0 * kPi / 2.0) < kTolerance) {
        return ModelData_DrawingLinearDimension::Vertical;
    }
    return ModelData_DrawingLinearDimension::Rotated;
}

//! The line through start towards end; a zero direction is left as it is
//! (the line then runs along x).
ModelData_Line2d LineThrough(const gp_XY& start, const gp_XY& end)
{
    gp_XY direction = end - start;
    const double length = direction.Modulus();
    if (length > ModelData_XYTraits<double>::Zero) {
        direction /= length;
    }
    return ModelData_Line2d(Point(start), ModelData_Direction2d(direction.X(), direction.Y()));
}

//! The unsigned angle between two vectors; 0 when one has no direction.
double UnsignedAngle(const gp_Vec2d& a, const gp_Vec2d& b)
{
    if (a.Magnitude() <= gp::Resolution() || b.Magnitude() <= gp::Resolution()) {
        return 0.0;
    }
    return std::abs(a.Angle(b));
}

double NonNegativeAngle(double angle)
{
    angle = std::fmod(angle, kTwoPi);
    return angle < 0.0 ? angle + kTwoPi : angle;
}

//! Whether one circle runs through the three points: they are finite, apart
//! and not on one line. Open CASCADE's circle through two points that meet,
//! or three on one line, leaves its status unset, so the arc made on it
//! cannot even be asked whether it was made.
bool ArcPointsMakeACircle(const gp_Pnt2d& a, const gp_Pnt2d& b, const gp_Pnt2d& c)
{
    return IsFinite(a.XY()) && IsFinite(b.XY()) && IsFinite(c.XY()) && a.Distance(b) > kTolerance
           && a.Distance(c) > kTolerance && b.Distance(c) > kTolerance && MakeACircle(a.XY(), b.XY(), c.XY());
}

} // namespace

double AngleAroundCenter(const gp_XY& point, const gp_XY& center)
{
    const gp_XY d = point - center;
    const double angle = std::atan2(d.Y(), d.X());
    return angle < 0.0 ? angle + kTwoPi : angle;
}

gp_Pnt2d MakeDimensionArc(const ModelData_Circle2d& circle, const ModelData_Line2d& x, const ModelData_Line2d& y,
                          const gp_Pnt2d& arcPoint)
{
    const gp_Pnt2d none(0.0, 0.0);
    if (circle.IsNull() || x.IsNull() || y.IsNull()) {
        return none;
    }
    // A circle no larger than the tolerance of the intersections has no
    // points that they can tell apart: Open CASCADE's intersector of a line
    // and a circle of radius 1e-134 runs for minutes.
    if (!(circle.Radius() > kTolerance)) {
        return none;
    }
    try {
        std::vector<ModelAlgo_Geom2d::Crossing> onCircle;
        if (!ModelAlgo_Geom2d::Intersect(x.Data(), circle.Data(), kTolerance, onCircle) || onCircle.size() < 2) {
            return none;
        }
        if (!ArcPointsMakeACircle(onCircle[0].point, arcPoint, onCircle[1].point)) {
            return none;
        }
        const Handle(Geom2d_TrimmedCurve) arc = DWGModelG_MakeArc(onCircle[0].point, arcPoint, onCircle[1].point);
        if (arc.IsNull()) {
            return none;
        }
        std::vector<ModelAlgo_Geom2d::Crossing> onArc;
        return ModelAlgo_Geom2d::Intersect(arc, y.Data(), kTolerance, onArc) && !onArc.empty() ? onArc[0].point
                                                                                                : none;
    } catch (const Standard_Failure&) {
        return none;
    }
}

ModelData_DrawingLinearDimension ConvertLinearDimension(const DWGSchema_DimensionLinear& dimension, double s)
{
    const gp_XY first = Scaled(dimension.firstExtensionLinePoint, s);
    const gp_XY second = Scaled(dimension.secondExtensionLinePoint, s);
    const gp_XY line = Scaled(dimension.dimensionLinePoint, s);
    const double rotation = dimension.dimensionRotation;
    const ModelData_DrawingLinearDimension::RotationType type = LinearRotationType(rotation);

    // Measured along the dimension rotation: across x for a horizontal
    // dimension, across y for a vertical one.
    const gp_XY delta = second - first;
    double measured = 0.0;
    switch (type) {
    case ModelData_DrawingLinearDimension::Horizontal:
        measured = std::abs(delta.X());
        break;
    case ModelData_DrawingLinearDimension::Vertical:
        measured = std::abs(delta.Y());
        break;
    default:
        measured = std::abs(delta.X() * std::cos(rotation) + delta.Y() * std::sin(rotation));
        break;
    }
    const double measurement = MeasurementOr(dimension, measured);

    ModelData_DrawingLinearDimension result(Point(first), Point(second), Point(line), measurement, type);
    if (BothFlipped(dimension)) {
        result.SetArrowheadPlacement(ModelData_DrawingDimension::Outside);
    }
    Finish finish;
    finish.textValue = measurement;
    finish.moveText = true;
    FinishDimension(result, dimension, s, finish);
    return result;
}

ModelData_DrawingLinearDimension ConvertAlignedDimension(const DWGSchema_DimensionAligned& dimension, double s)
{
    const gp_XY first = Scaled(dimension.firstExtensionLinePoint, s);
    const gp_XY second = Scaled(dimension.secondExtensionLinePoint, s);
    const gp_XY line = Scaled(dimension.dimensionLinePoint, s);
    const double measurement = MeasurementOr(dimension, (second - first).Modulus());

    ModelData_DrawingLinearDimension result(Point(first), Point(second), Point(line), measurement,
                                            ModelData_DrawingLinearDimension::Rotated);
    result.SetArrowheadPlacement(BothFlipped(dimension) ? ModelData_DrawingDimension::Outside
                                                        : ModelData_DrawingDimension::Inside);
    Finish finish;
    finish.textValue = measurement;
    FinishDimension(result, dimension, s, finish);
    return result;
}

ModelData_DrawingAngularDimension ConvertAngularDimension(const DWGSchema_DimensionAngular2Line& dimension,
                                                          double s)
{
    const ModelData_DrawingAngularDimension none(nullptr);
    const gp_XY firstStart = Scaled(dimension.firstLineStart, s);
    const gp_XY firstEnd = Scaled(dimension.firstLineEnd, s);
    const gp_XY secondStart = Scaled(dimension.secondLineStart, s);
    const gp_XY secondEnd = Scaled(dimension.secondLineEnd, s);
    const gp_XY arcPoint = Scaled(dimension.arcPoint, s);
    if (!IsFinite(firstStart) || !IsFinite(firstEnd) || !IsFinite(secondStart) || !IsFinite(secondEnd)
        || !IsFinite(arcPoint)) {
        return none;
    }

    const ModelData_Line2d a = LineThrough(firstStart, firstEnd);
    const ModelData_Line2d b = LineThrough(secondStart, secondEnd);
    gp_Pnt2d center;
    gp_Pnt2d firstPoint;
    gp_Pnt2d secondPoint;
    try {
        std::vector<ModelAlgo_Geom2d::Crossing> meeting;
        if (!ModelAlgo_Geom2d::Intersect(a.Data(), b.Data(), kTolerance, meeting) || meeting.empty()) {
            return none;
        }
        center = meeting[0].point;
        const double radius = center.Distance(gp_Pnt2d(arcPoint));
        const ModelData_Circle2d circle(
            ModelData_Axis2Placement2d(ModelData_Point2d(center.XY()), ModelData_Direction2d::XDir(), true), radius);
        firstPoint = MakeDimensionArc(circle, a, b, gp_Pnt2d(arcPoint));
        secondPoint = MakeDimensionArc(circle, b, a, gp_Pnt2d(arcPoint));
    } catch (const Standard_Failure&) {
        return none;
    }

    const double angle = MeasurementOr(
        dimension, UnsignedAngle(gp_Vec2d(firstPoint, center), gp_Vec2d(secondPoint, center)));

    ModelData_DrawingAngularDimension result(ModelData_Point2d(center.XY()), ModelData_Point2d(firstPoint.XY()),
                                             ModelData_Point2d(secondPoint.XY()), Point(arcPoint), angle);
    if (BothFlipped(dimension)) {
        result.SetArrowheadPlacement(ModelData_DrawingDimension::Outside);
    }
    Finish finish;
    // The text shows degrees.
    finish.textValue = static_cast<double>(static_cast<float>(angle * 180.0 / kPi));
    finish.moveText = true;
    FinishDimension(result, dimension, s, finish);
    return result;
}

ModelData_DrawingDiametricDimension ConvertDiametricDimension(const DWGSchema_DimensionDiameter& dimension,
                                                              const DWGBase_Vector<const DWGSchema_Line*>& lines,
                                                              const DWGBase_Vector<const DWGSchema_MText*>& texts,
                                                              double s)
{
    // The text is the measurement at the place of the block's first text,
    // which the text conversion finds in the block itself.
    static_cast<void>(texts);
    if (lines.empty() || !lines.front()) {
        return ModelData_DrawingDiametricDimension(nullptr);
    }
    const DWGBase_Point3d& a = dimension.firstChordPoint;
    const DWGBase_Point3d& b = dimension.secondChordPoint;
    const double cx = (a.x + b.x) / 2.0;
    const double cy = (a.y + b.y) / 2.0;
    bool startsFromCenter = false;
    for (const DWGSchema_Line* line : lines) {
        if (line && std::abs(line->startPoint.x - cx) < kEpsilon && std::abs(line->startPoint.y - cy) < kEpsilon) {
            startsFromCenter = true;
            break;
        }
    }

    const DWGSchema_Line& first = *lines.front();
    const bool horizontal = IsHorizontal(first);
    const DWGSchema_Line* second = lines.size() >= 2 ? lines[1] : nullptr;
    const DWGBase_Point3d& third = horizontal && second ? second->startPoint : first.endPoint;

    const gp_XY p1 = Scaled(a, s);
    const gp_XY p2 = Scaled(b, s);
    const double measurement = MeasurementOr(dimension, (p2 - p1).Modulus());
    ModelData_DrawingDiametricDimension result(Point(p1), Point(p2), Point(Scaled(third, s)), measurement);
    result.SetAlignTextHorizontally(horizontal);
    result.SetStartsFromCenter(startsFromCenter);
    if (EitherFlipped(dimension)) {
        result.SetArrowheadPlacement(ModelData_DrawingDimension::Outside);
    }
    Finish finish;
    finish.textValue = measurement;
    FinishDimension(result, dimension, s, finish);
    return result;
}

ModelData_DrawingRadialDimension ConvertRadialDimension(const DWGSchema_DimensionRadius& dimension, double s)
{
    if (!dimension.block || dimension.block->children.empty()) {
        return ModelData_DrawingRadialDimension(nullptr);
    }
    const auto& entities = dimension.block->children;
    const auto lineAt = [&entities](std::size_t i) {
        return i < entities.size() ? dynamic_cast<const DWGSchema_Line*>(entities[i]) : nullptr;
    };

    // The text point: the start of the leader line of the block, or the
    // point on the circle when the block draws none.
    DWGBase_Point3d third = dimension.circlePoint;
    bool horizontal = false;
    if (const DWGSchema_Line* first = lineAt(0)) {
        third = first->startPoint;
        horizontal = IsHorizontal(*first);
        if (horizontal) {
            if (const DWGSchema_Line* second = lineAt(1)) {
                third = second->startPoint;
            }
        }
    } else if (const DWGSchema_Line* line = lineAt(2)) {
        third = line->startPoint;
        horizontal = IsHorizontal(*line);
    }

    const DWGBase_Point3d& center = dimension.centerPoint;
    bool startsFromCenter = false;
    const auto atCenter = [&center](const DWGBase_Point3d& p) {
        return std::abs(p.x - center.x) < kTolerance && std::abs(p.y - center.y) < kTolerance
               && std::abs(p.z - center.z) < kTolerance;
    };
    for (const DWGSchema_Object* entity : entities) {
        if (const auto* line = dynamic_cast<const DWGSchema_Line*>(entity)) {
            if (atCenter(line->startPoint) || atCenter(line->endPoint)) {
                startsFromCenter = true;
                break;
            }
        }
    }

    const gp_XY p1 = Scaled(center, s);
    const gp_XY p2 = Scaled(dimension.circlePoint, s);
    const gp_XY p3((third.x + dimension.cloneInsertionPoint.x) * s, (third.y + dimension.cloneInsertionPoint.y) * s);
    const double measurement = MeasurementOr(dimension, (p2 - p1).Modulus());
    ModelData_DrawingRadialDimension result(Point(p1), Point(p2), Point(p3), measurement);
    result.SetStartsFromCenter(startsFromCenter);
    result.SetAlignTextHorizontally(horizontal);
    result.SetArrowheadPlacement(EitherFlipped(dimension) ? ModelData_DrawingDimension::Inside
                                                          : ModelData_DrawingDimension::Outside);
    Finish finish;
    finish.textValue = measurement;
    finish.moveText = true;
    FinishDimension(result, dimension, s, finish);
    return result;
}

ModelData_DrawingArcLengthDimension ConvertArcLengthDimension(const DWGSchema_ArcDimension& dimension, double s)
{
    const gp_XY c = Scaled(dimension.arcCenter, s);
    const gp_XY f = Scaled(dimension.firstLeaderPoint, s);
    const gp_XY g = Scaled(dimension.secondLeaderPoint, s);
    const gp_XY d = Scaled(dimension.definitionPoint, s);

    double a1 = NonNegativeAngle(dimension.startAngle);
    double a2 = NonNegativeAngle(dimension.endAngle);
    if ((AngleAroundCenter(f, c) < AngleAroundCenter(g, c)) != (a1 < a2)) {
        std::swap(a1, a2);
    }
    const double angle = AngleAroundCenter(d, c);
    const bool onArc = a2 > a1 ? (a1 <= angle && angle <= a2) : (angle >= a1 || angle <= a2);

    double sweep = NonNegativeAngle(a2 - a1);
    gp_XY p = f;
    gp_XY q = g;
    if (!onArc) {
        std::swap(p, q);
        sweep = kTwoPi - sweep;
    }
    gp_XY toArc = p - c;
    const double length = toArc.Modulus();
    if (length > ModelData_XYTraits<double>::Zero) {
        toArc /= length;
    }
    const gp_XY arcPoint = c + toArc * (d - c).Modulus();

    const ModelData_DrawingArcLengthDimension::ExtensionLineType extension =
        sweep >= kPi / 2.0 ? ModelData_DrawingArcLengthDimension::Radial : ModelData_DrawingArcLengthDimension::Parallel;
    ModelData_DrawingArcLengthDimension result(Point(c), Point(q), Point(arcPoint), dimension.actualMeasurement,
                                               extension);
    result.SetArrowheadPlacement(EitherFlipped(dimension) ? ModelData_DrawingDimension::Outside
                                                          : ModelData_DrawingDimension::Inside);
    result.SetHasPointer(dimension.hasLeader);
    Finish finish;
    finish.textValue = dimension.actualMeasurement;
    finish.tolerancesAndArrowheads = false;
    FinishDimension(result, dimension, s, finish);
    return result;
}

} // namespace morva::internal
