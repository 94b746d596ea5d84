#include "DWGModelG_TransformCurve2d.hxx"

#include <algorithm>
#include <cmath>
#include <limits>

#include <Convert_CircleToBSplineCurve.hxx>
#include <Convert_EllipseToBSplineCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips2d.hxx>
#include <ModelData_Circle2d.hxx>
#include <ModelData_Ellipse2d.hxx>
#include <ModelData_Line2d.hxx>
#include <ModelData_TrimmedCurve2d.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include "DWGModelG_Geometry2d.hxx"

namespace morva::internal {

namespace {

constexpr double kUniformScaleTolerance = 1e-7;

bool IsUniform(const Transform2d& t)
{
    return std::abs(t.ScaleX() - t.ScaleY()) < kUniformScaleTolerance;
}

gp_XY Normalised(const gp_XY& v)
{
    const double length = v.Modulus();
    return length > std::numeric_limits<double>::min() ? v / length : v;
}

// The B-spline of the conversion with its poles mapped by t.
ModelData_Curve2d MappedConversion(const Convert_ConicToBSplineCurve& conversion, const Transform2d& t)
{
    ModelData_Curve2d result = DWGModelG_ConicToBSplineCurve2d(conversion);
    DWGModelG_TransformBSplineCurve2d(result, t);
    return result;
}

// A trimmed circle or ellipse under a non-uniform map: the conic's own
// parameters do not carry over to the B-spline of the whole conic (its
// rational parameterisation agrees with the angle only at the knots), so the
// trimmed range itself is converted and the piece spans the whole B-spline.
bool TransformTrimmedConicNonUniform(ModelData_Curve2d& curve, const Handle(Geom2d_Curve)& basis,
                                     double first, double last, const Transform2d& t)
{
    if (IsUniform(t)) {
        return false;
    }
    ModelData_Curve2d mapped;
    if (const auto circle = Handle(Geom2d_Circle)::DownCast(basis)) {
        mapped = MappedConversion(Convert_CircleToBSplineCurve(circle->Circ2d(), first, last,
                                                               Convert_TgtThetaOver2),
                                  t);
    } else if (const auto ellipse = Handle(Geom2d_Ellipse)::DownCast(basis)) {
        mapped = MappedConversion(Convert_EllipseToBSplineCurve(ellipse->Elips2d(), first, last,
                                                                Convert_TgtThetaOver2),
                                  t);
    } else {
        return false;
    }
    curve = ModelData_TrimmedCurve2d(mapped, mapped.UMin(), mapped.UMax());
    return true;
}

} // namespace

void DWGModelG_TransformCurve2d(ModelData_Curve2d& curve, const Transform2d& t)
{
    if (curve.IsNull()) {
        return;
    }
    if (!t.IsFinite()) {
        curve = ModelData_Curve2d();
        return;
    }
    switch (curve.Type()) {
    case ModelData_Curve2d::Line: {
        const ModelData_Line2d line = ModelData_Line2d::Cast(curve);
        ModelData_Point2d location = line.Location();
        t.Apply(location);
        const gp_XY direction = t.ApplyToVector(Normalised(line.Direction().XY()));
        const double length = direction.Modulus();
        if (!(length > std::numeric_limits<double>::min())) {
            // A transform that flattens the line's direction leaves no line.
            curve = ModelData_Curve2d();
            return;
        }
        curve = ModelData_Line2d(location, ModelData_Direction2d(direction.X(), direction.Y()));
        return;
    }
    case ModelData_Curve2d::Circle:
        DWGModelG_TransformCircle2d(curve, t);
        return;
    case ModelData_Curve2d::Ellipse:
        DWGModelG_TransformEllipse2d(curve, t);
        return;
    case ModelData_Curve2d::BSpline:
        DWGModelG_TransformBSplineCurve2d(curve, t);
        return;
    case ModelData_Curve2d::Trimmed:
        DWGModelG_TransformTrimmedCurve2d(curve, t);
        return;
    default:
        return;
    }
}

void DWGModelG_TransformCurves2d(std::vector<ModelData_Curve2d>& curves, const Transform2d& t)
{
    for (ModelData_Curve2d& curve : curves) {
        try {
            DWGModelG_TransformCurve2d(curve, t);
        } catch (const Standard_Failure&) {
            // Dropped with the degenerate ones below.
            curve.Nullify();
        }
    }
    curves.erase(std::remove_if(curves.begin(), curves.end(),
                                [](const ModelData_Curve2d& curve) { return curve.IsNull(); }),
                 curves.end());
}

void DWGModelG_TransformPlacement2d(ModelData_Axis2Placement2d& placement, const Transform2d& t)
{
    ModelData_Point2d location = placement.Location();
    t.Apply(location);
    const gp_XY x = t.ApplyToVector(Normalised(placement.XDirection().XY()));
    const gp_XY y = t.ApplyToVector(Normalised(placement.YDirection().XY()));
    const double length = x.Modulus();
    if (!(length > std::numeric_limits<double>::min())) {
        // The map flattens the X direction: only the location moves.
        placement = ModelData_Axis2Placement2d(
            gp_Ax22d(gp_Pnt2d(location.X(), location.Y()), placement.Data().XDirection(),
                     placement.Data().YDirection()));
        return;
    }
    const double cross = x.X() * y.Y() - x.Y() * y.X();
    const gp_XY newY = cross >= 0.0 ? gp_XY(-x.Y(), x.X()) / length : gp_XY(x.Y(), -x.X()) / length;
    placement = ModelData_Axis2Placement2d(
        gp_Ax22d(gp_Pnt2d(location.X(), location.Y()), gp_Dir2d(x), gp_Dir2d(newY)));
}

void DWGModelG_TransformCircle2d(ModelData_Curve2d& curve, const Transform2d& t)
{
    const ModelData_Circle2d circle = ModelData_Circle2d::Cast(curve);
    if (circle.IsNull()) {
        return;
    }
    if (IsUniform(t)) {
        ModelData_Axis2Placement2d placement = circle.Position();
        DWGModelG_TransformPlacement2d(placement, t);
        curve = ModelData_Circle2d(placement, circle.Radius() * t.ScaleX());
        return;
    }
    curve = MappedConversion(Convert_CircleToBSplineCurve(circle.Circle()->Circ2d(), Convert_TgtThetaOver2), t);
}

void DWGModelG_TransformEllipse2d(ModelData_Curve2d& curve, const Transform2d& t)
{
    const ModelData_Ellipse2d ellipse = ModelData_Ellipse2d::Cast(curve);
    if (ellipse.IsNull()) {
        return;
    }
    if (IsUniform(t)) {
        ModelData_Axis2Placement2d placement = ellipse.Position();
        DWGModelG_TransformPlacement2d(placement, t);
        const double s = t.ScaleX();
        curve = ModelData_Ellipse2d(placement, ellipse.MajorRadius() * s, ellipse.MinorRadius() * s);
        return;
    }
    curve = MappedConversion(
        Convert_EllipseToBSplineCurve(ellipse.Ellipse()->Elips2d(), Convert_TgtThetaOver2), t);
}

void DWGModelG_TransformBSplineCurve2d(ModelData_Curve2d& curve, const Transform2d& t)
{
    const Handle(Geom2d_BSplineCurve) source = Handle(Geom2d_BSplineCurve)::DownCast(curve.Data());
    if (source.IsNull()) {
        return;
    }
    const Handle(Geom2d_BSplineCurve) mapped = Handle(Geom2d_BSplineCurve)::DownCast(source->Copy());
    for (int i = 1; i <= mapped->NbPoles(); ++i) {
        mapped->SetPole(i, gp_Pnt2d(t.Apply(mapped->Pole(i).XY())));
    }
    curve = ModelData_BSplineCurve2d(mapped);
}

void DWGModelG_TransformTrimmedCurve2d(ModelData_Curve2d& curve, const Transform2d& t)
{
    const ModelData_TrimmedCurve2d trimmed = ModelData_TrimmedCurve2d::Cast(curve);
    if (trimmed.IsNull()) {
        return;
    }
    ModelData_Curve2d basis = trimmed.BasisCurve();
    const double first = curve.UMin();
    const double last = curve.UMax();
    if (basis.Type() == ModelData_Curve2d::Line) {
        const gp_XY p1 = t.Apply(curve.Value(first).XY());
        const gp_XY p2 = t.Apply(curve.Value(last).XY());
        curve = MakeSegment2d(p1, p2);
        return;
    }
    if (TransformTrimmedConicNonUniform(curve, basis.Data(), first, last, t)) {
        return;
    }
    DWGModelG_TransformCurve2d(basis, t);
    if (basis.IsNull()) {
        curve = ModelData_Curve2d();
        return;
    }
    curve = ModelData_TrimmedCurve2d(basis, first, last);
}

ModelData_BSplineCurve2d DWGModelG_ConicToBSplineCurve2d(const Convert_ConicToBSplineCurve& conversion)
{
    const int nPoles = conversion.NbPoles();
    const int nKnots = conversion.NbKnots();
    TColgp_Array1OfPnt2d poles(1, nPoles);
    TColStd_Array1OfReal weights(1, nPoles);
    for (int i = 1; i <= nPoles; ++i) {
        poles.SetValue(i, conversion.Pole(i));
        weights.SetValue(i, conversion.Weight(i));
    }
    TColStd_Array1OfReal knots(1, nKnots);
    TColStd_Array1OfInteger mults(1, nKnots);
    for (int i = 1; i <= nKnots; ++i) {
        knots.SetValue(i, conversion.Knot(i));
        mults.SetValue(i, conversion.Multiplicity(i));
    }
    return ModelData_BSplineCurve2d(
        new Geom2d_BSplineCurve(poles, weights, knots, mults, conversion.Degree(), conversion.IsPeriodic()));
}

bool DWGModelG_SegmentCrossesChord(const gp_Pnt2d& p0, const gp_Pnt2d& p1, const Handle(Geom2d_Curve)& curve,
                                   gp_Pnt2d& crossing)
{
    if (curve.IsNull()) {
        return false;
    }
    const gp_XY q0 = curve->Value(curve->FirstParameter()).XY();
    const gp_XY q1 = curve->Value(curve->LastParameter()).XY();
    const gp_XY d = p1.XY() - p0.XY();
    const double dLength = d.Modulus();
    if (dLength == 0.0) {
        return false;
    }
    const gp_XY e = q1 - q0;
    const double eLength = e.Modulus();
    // A closed curve has no chord: its ends meet up to rounding, and a
    // direction made from that rounding is no direction.
    constexpr double kNoChord = 1e-12;
    if (!(eLength > kNoChord)) {
        return false;
    }
    const double cosine = (d / dLength) * (e / eLength);
    if (1.0 - std::abs(cosine) <= 1e-7) {
        return false;
    }
    const double sOnChord = ((p0.Y() - q0.Y()) * d.X() + d.Y() * (q0.X() - p0.X())) / (d.X() * e.Y() - d.Y() * e.X());
    const double tOnSegment = d.X() != 0.0 ? (sOnChord * e.X() + q0.X() - p0.X()) / d.X()
                                           : (sOnChord * e.Y() + q0.Y() - p0.Y()) / d.Y();
    if (tOnSegment >= 0.0 && tOnSegment <= 1.0 && sOnChord >= 0.0 && sOnChord <= 1.0) {
        crossing = gp_Pnt2d(p0.XY() + tOnSegment * d);
        return true;
    }
    return false;
}

} // namespace morva::internal
