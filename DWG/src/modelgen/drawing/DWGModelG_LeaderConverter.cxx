#include "DWGModelG_LeaderConverter.hxx"

#include <cmath>
#include <string>

#include <Base_UTF16String.hxx>
#include <ModelAlgo_Geom2d.hxx>
#include <ModelData_BSplineCurve2d.hxx>
#include <ModelData_DrawingCurveSet.hxx>
#include <ModelData_DrawingText.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelData_TextProperties.hxx>
#include <ModelData_XYTraits.hxx>
#include <Standard_Failure.hxx>
#include <gp_Vec2d.hxx>

#include "DWGGGeom_MTextFormatParser.hxx"
#include "DWGGGeom_TextConverter.hxx"
#include "DWGModelG_Geometry2d.hxx"
#include "DWGModelG_TransformCurve2d.hxx"
#include "DWGSchema_Leader.hxx"
#include "DWGSchema_MLeader.hxx"

namespace morva::internal {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesPerRadian = 180.0 / kPi;
constexpr double kAngleTolerance = 2.220446049250313e-16;
constexpr double kInterpolationTolerance = 1e-7;

//! A leader's landing is this long, in drawing units.
constexpr double kLeaderLandingLength = 2.5;
//! A straight leader gets a landing when its last segment is steeper than
//! this from the horizontal, in degrees, either way.
constexpr double kLandingMinAngle = 15.5;
constexpr double kLandingMaxAngle = 164.5;

enum LeaderPathType : uint16_t
{
    StraightPath = 0,
    SplinePath = 1
};

enum MLeaderLineType : uint32_t
{
    StraightLines = 1,
    SplineLines = 2
};

gp_XY Scaled(const DWGBase_Point3d& point, double s)
{
    return gp_XY(point.x * s, point.y * s);
}

bool AllFinite(const DWGBase_Vector<gp_XY>& points)
{
    for (const gp_XY& p : points) {
        if (!std::isfinite(p.X()) || !std::isfinite(p.Y())) {
            return false;
        }
    }
    return true;
}

//! A degree-1 B-spline through the points: knots 0, 1, ..., m − 1 with
//! multiplicities 2, 1, ..., 1, 2. Null for fewer than two points or a
//! point that is not finite.
ModelData_Curve2d MakePolylineBranch(const DWGBase_Vector<gp_XY>& points)
{
    const std::size_t m = points.size();
    if (m < 2 || !AllFinite(points)) {
        return ModelData_Curve2d();
    }
    DWGBase_Vector<ModelData_Point2d> poles;
    DWGBase_Vector<double> knots;
    DWGBase_Vector<int> multiplicities;
    poles.reserve(m);
    knots.reserve(m);
    multiplicities.reserve(m);
    for (std::size_t i = 0; i < m; ++i) {
        poles.emplace_back(points[i]);
        knots.push_back(static_cast<double>(i));
        multiplicities.push_back(i == 0 || i + 1 == m ? 2 : 1);
    }
    try {
        return ModelData_BSplineCurve2d(poles.data(), nullptr, static_cast<int>(m), knots.data(),
                                        static_cast<int>(m), multiplicities.data(), 1, false);
    } catch (const Standard_Failure&) {
        return ModelData_Curve2d();
    }
}

//! The spline through the points with the given end tangents (scaled to
//! the parameterisation). Points that the interpolation refuses (two of
//! them coincide, a tangent is zero) give the polyline through them
//! instead, so that the leader line is still drawn.
ModelData_Curve2d MakeSplineBranch(const DWGBase_Vector<gp_XY>& points, const gp_XY& startTangent,
                                   const gp_XY& endTangent)
{
    if (points.size() < 2 || !AllFinite(points)) {
        return ModelData_Curve2d();
    }
    if (std::isfinite(startTangent.X()) && std::isfinite(startTangent.Y()) && std::isfinite(endTangent.X())
        && std::isfinite(endTangent.Y())) {
        try {
            const gp_Vec2d start(startTangent);
            const gp_Vec2d end(endTangent);
            const Handle(Geom2d_BSplineCurve) curve = ModelAlgo_Geom2d::Interpolate(
                MakePointArray2d(points), Handle(TColStd_HArray1OfReal)(), kInterpolationTolerance, &start, &end);
            if (!curve.IsNull()) {
                return ModelData_BSplineCurve2d(curve);
            }
        } catch (const Standard_Failure&) {
            // Drawn as a polyline below.
        }
    }
    return MakePolylineBranch(points);
}

void AddCurve(ModelData_DrawingCurveSet set, const ModelData_Curve2d& curve)
{
    if (!curve.IsNull()) {
        set.AddCurve(curve);
    }
}

//! The unit vector of v, or v itself when it is too short to have a
//! direction.
gp_XY Unit(const gp_XY& v)
{
    const double length = v.Modulus();
    return length > ModelData_XYTraits<double>::Zero ? v / length : v;
}

void ConvertStraightLeader(const DWGBase_Vector<gp_XY>& p, bool hookOnX, ModelData_DrawingLeader& result)
{
    const std::size_t n = p.size();
    if (n < 2) {
        return;
    }
    const gp_XY& last = p[n - 1];
    const gp_XY& previous = p[n - 2];
    const double angle = std::acos(Unit(previous - last).X()) * kDegreesPerRadian;

    DWGBase_Vector<gp_XY> branch;
    branch.reserve(n + 1);
    if (angle > kLandingMinAngle && angle < kLandingMaxAngle) {
        result.SetHasLanding(true);
        const gp_XY landingEnd(last.X() + (hookOnX ? kLeaderLandingLength : -kLeaderLandingLength), last.Y());
        AddCurve(result.ContentsGeometry(), MakeSegment2d(last, landingEnd));
        // The branch runs from the landing's end through the leader's own
        // last vertex, so that it keeps the corner where the landing meets
        // the leader line.
        branch.push_back(landingEnd);
    }
    for (std::size_t i = n; i-- > 0;) {
        branch.push_back(p[i]);
    }
    AddCurve(result.Branches(), MakePolylineBranch(branch));
}

void ConvertSplineLeader(const DWGBase_Vector<gp_XY>& p, bool hookOnX, ModelData_DrawingLeader& result)
{
    if (p.size() < 2) {
        return;
    }
    DWGBase_Vector<gp_XY> branch(p.rbegin(), p.rend());
    const gp_XY start(hookOnX ? 1.0 : -1.0, 0.0);
    const gp_XY end = branch[branch.size() - 1] - branch[branch.size() - 2];
    AddCurve(result.Branches(), MakeSplineBranch(branch, start, end));
}

ModelData_TextProperties::JustificationType LabelJustification(uint16_t alignment)
{
    switch (alignment) {
    case 2:
        return ModelData_TextProperties::TopCenter;
    case 3:
        return ModelData_TextProperties::TopRight;
    default:
        return ModelData_TextProperties::TopLeft;
    }
}

ModelData_DrawingText ConvertLabel(const DWGSchema_MLeader& leader, double s, uint16_t codePage)
{
    const DWGSchema_MLeader::TextContent& content = leader.textContent;
    ModelData_DrawingText text;
    // The label is MText contents: its format codes become run modifiers.
    const MTextParseResult parsed = ParseMText(content.labelText, leader.textHeight * s, codePage);
    text.SetText(Base_UTF16String(std::string(parsed.text.data(), parsed.text.size())));
    for (const ModelData_DrawingTextModifier& modifier : parsed.modifiers) {
        text.AddModifier(modifier);
    }
    ModelData_TextProperties properties;
    properties.SetRotation(static_cast<float>(content.rotation * kDegreesPerRadian));
    properties.SetJustification(LabelJustification(content.alignment));
    properties.SetFontSize(static_cast<float>(leader.textHeight * s));
    text.SetTextProperties(properties);
    text.SetTextOrigin(ModelData_Point2d(Scaled(content.location, s)));
    return text;
}

} // namespace

Handle(TColgp_HArray1OfPnt2d) MakePointArray2d(const DWGBase_Vector<gp_XY>& points)
{
    if (points.empty()) {
        return Handle(TColgp_HArray1OfPnt2d)();
    }
    Handle(TColgp_HArray1OfPnt2d) array = new TColgp_HArray1OfPnt2d(1, static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        array->SetValue(static_cast<int>(i) + 1, gp_Pnt2d(points[i]));
    }
    return array;
}

ModelData_DrawingLeader ConvertLeader(const DWGSchema_Leader& leader, double s)
{
    ModelData_DrawingLeader result;
    result.SetArrow(ModelData_DAT_ClosedFilled);
    result.SetSign(ModelData_DrawingLeader::NoSign);
    result.SetHasLanding(false);

    DWGBase_Vector<gp_XY> points;
    points.reserve(leader.points.size());
    for (const DWGBase_Point3d& point : leader.points) {
        points.push_back(Scaled(point, s));
    }
    switch (leader.pathType) {
    case StraightPath:
        ConvertStraightLeader(points, leader.hookLineOnXDirection, result);
        break;
    case SplinePath:
        ConvertSplineLeader(points, leader.hookLineOnXDirection, result);
        break;
    default:
        break;
    }
    return result;
}

ModelData_DrawingLeader ConvertMLeader(const DWGSchema_MLeader& leader, double s, uint16_t codePage)
{
    ModelData_DrawingLeader result;
    result.SetArrow(ModelData_DAT_ClosedFilled);
    result.SetSign(ModelData_DrawingLeader::NoSign);

    double rotation = 0.0;
    if (std::abs(leader.textContent.rotation) >= kAngleTolerance) {
        rotation = leader.textContent.rotation;
    } else if (std::abs(leader.blockContent.rotation) >= kAngleTolerance) {
        rotation = leader.blockContent.rotation;
    }
    const bool isRotated = std::abs(rotation) >= kAngleTolerance;
    const double c = std::cos(rotation);
    const double sn = std::sin(rotation);

    for (const DWGSchema_MLeader::Root& root : leader.leaderRoots) {
        const gp_XY connection = Scaled(root.connectionPoint, s);
        // The landing runs from the connection point away from the content.
        const double distance = (root.direction.x > 0.0 ? root.landingDistance : -root.landingDistance) * s;
        gp_XY landingEnd(distance, 0.0);
        if (isRotated) {
            landingEnd = gp_XY(c * landingEnd.X() - sn * landingEnd.Y(), sn * landingEnd.X() + c * landingEnd.Y());
        }
        landingEnd += connection;

        switch (leader.leaderLineType) {
        case StraightLines: {
            if (leader.dogLegEnabled && root.attachmentDirection == 0) {
                result.SetHasLanding(true);
                AddCurve(result.ContentsGeometry(), MakeSegment2d(connection, landingEnd));
            }
            for (const DWGSchema_MLeader::Line& line : root.lines) {
                DWGBase_Vector<gp_XY> branch;
                branch.reserve(line.points.size() + 1);
                branch.push_back(leader.dogLegEnabled ? connection : landingEnd);
                for (const DWGBase_Point3d& point : line.points) {
                    branch.push_back(Scaled(point, s));
                }
                AddCurve(result.Branches(), MakePolylineBranch(branch));
            }
            break;
        }
        case SplineLines: {
            const gp_XY start(-root.direction.x * c, -root.direction.x * sn);
            for (const DWGSchema_MLeader::Line& line : root.lines) {
                DWGBase_Vector<gp_XY> branch;
                branch.reserve(line.points.size() + 1);
                branch.push_back(landingEnd);
                for (const DWGBase_Point3d& point : line.points) {
                    branch.push_back(Scaled(point, s));
                }
                if (branch.size() < 2) {
                    continue;
                }
                const gp_XY end = branch[branch.size() - 1] - branch[branch.size() - 2];
                AddCurve(result.Branches(), MakeSplineBranch(branch, start, end));
            }
            break;
        }
        default:
            break;
        }
    }

    if (leader.hasTextContent) {
        result.SetText(ConvertLabel(leader, s, codePage));
    }
    return result;
}

void TransformDrawingLeader(ModelData_DrawingLeader& leader, const Transform2d& t)
{
    if (t.IsIdentity() || leader.IsNull()) {
        return;
    }
    // A transform that collapses an axis empties the curves along it: they
    // leave the sets, as they leave a hatch's contours.
    for (ModelData_DrawingCurveSet set : {leader.Branches(), leader.ContentsGeometry(), leader.AdditionalGeometry()}) {
        if (!set.IsNull()) {
            DWGModelG_TransformCurves2d(set.ChangeCurves(), t);
        }
    }
    ModelData_DrawingText text = leader.Text();
    if (!text.IsNull()) {
        DWGGGeom_TextConverter::TransformText(text, t);
    }
}

} // namespace morva::internal
