#include "ModelAlgo_Geom2dClosedForms.hxx"

#include <algorithm>
#include <cmath>
#include <limits>

#include <ElCLib.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Lin2d.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>

namespace morva {

namespace {

constexpr double kTwoPi = 2.0 * M_PI;

// Crossings closer than this many tolerances to an end of a curve, or lines
// closer than this to parallel, are left to the intersector, which decides
// with the tolerance in ways these forms do not follow.
constexpr double kEndMargin = 10.0;
constexpr double kParallelSine = 1e-6;
// A crossing where the curve runs closer than this sine to the line is a
// near tangency: left to the intersector.
constexpr double kTangencySine = 1e-6;
// Halvings of a B-spline, in depth and in all, before its crossings are
// left to the intersector.
constexpr int kMaxDepth = 24;
constexpr int kMaxHalvings = 256;
// A B-spline of more poles than this is left to the intersector: each
// halving copies the curve.
constexpr int kMaxPoles = 1000;

// A curve seen through its trim: its basis and its range on the basis.
struct Piece
{
    Handle(Geom2d_Curve) basis;
    double first = 0.0;
    double last = 0.0;
};

Piece Unwrap(const Handle(Geom2d_Curve)& curve)
{
    Piece piece;
    const Handle(Geom2d_TrimmedCurve) trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(curve);
    piece.basis = trimmed.IsNull() ? curve : trimmed->BasisCurve();
    piece.first = curve->FirstParameter();
    piece.last = curve->LastParameter();
    return piece;
}

bool IsFinite(double value)
{
    return std::isfinite(value);
}

// A parameter that bounds: finite and short of Open CASCADE's infinity
// (the range of a line without ends).
bool IsBound(double value)
{
    return std::isfinite(value) && !Precision::IsInfinite(value);
}

bool FiniteRange(const Piece& piece)
{
    return IsBound(piece.first) && IsBound(piece.last) && piece.first <= piece.last;
}

// Where u lies on [first, last]: within margin of an end that bounds, the
// intersector's to decide, or clearly inside or outside.
enum class Place
{
    Inside,
    Outside,
    AtAnEnd,
};

Place Locate(double u, double first, double last, double margin)
{
    if ((IsBound(first) && std::abs(u - first) <= margin) || (IsBound(last) && std::abs(u - last) <= margin)) {
        return Place::AtAnEnd;
    }
    return u >= first && u <= last ? Place::Inside : Place::Outside;
}

// A B-spline piece these forms take: not periodic, trimmed within its own
// range, and of at most maxPoles poles.
bool IsPlainSpan(const Handle(Geom2d_BSplineCurve)& spline, const Piece& piece, int maxPoles)
{
    return !spline->IsPeriodic() && spline->NbPoles() <= maxPoles && FiniteRange(piece)
           && piece.first >= spline->FirstParameter() && piece.last <= spline->LastParameter()
           && piece.first < piece.last;
}

// The B-spline between a and b: the curve itself over its whole range, a
// copy cut to [a, b] otherwise.
Handle(Geom2d_BSplineCurve) SpanOf(const Handle(Geom2d_BSplineCurve)& spline, double a, double b)
{
    if (a <= spline->FirstParameter() && b >= spline->LastParameter()) {
        return spline;
    }
    const Handle(Geom2d_BSplineCurve) span = Handle(Geom2d_BSplineCurve)::DownCast(spline->Copy());
    span->Segment(a, b);
    return span;
}

// A crossing with the parameters of the two curves in the caller's order.
ModelAlgo_Geom2d::Crossing MakeCrossing(const gp_Pnt2d& point, double onThis, double onOther, bool thisFirst)
{
    return thisFirst ? ModelAlgo_Geom2d::Crossing{point, onThis, onOther}
                     : ModelAlgo_Geom2d::Crossing{point, onOther, onThis};
}

// The crossings found, in the intersector's order: along the first curve.
void AppendInOrder(std::vector<ModelAlgo_Geom2d::Crossing>& found, std::vector<ModelAlgo_Geom2d::Crossing>& crossings)
{
    std::sort(found.begin(), found.end(), [](const ModelAlgo_Geom2d::Crossing& x,
                                             const ModelAlgo_Geom2d::Crossing& y) { return x.onFirst < y.onFirst; });
    crossings.insert(crossings.end(), found.begin(), found.end());
}

// --- Lines --------------------------------------------------------------

bool IntersectLines(const Piece& a, const Piece& b, double tolerance,
                    std::vector<ModelAlgo_Geom2d::Crossing>& crossings)
{
    const Handle(Geom2d_Line) la = Handle(Geom2d_Line)::DownCast(a.basis);
    const Handle(Geom2d_Line) lb = Handle(Geom2d_Line)::DownCast(b.basis);
    const gp_XY pa = la->Location().XY();
    const gp_XY da = la->Direction().XY();
    const gp_XY pb = lb->Location().XY();
    const gp_XY db = lb->Direction().XY();
    const double cross = da.Crossed(db);
    const gp_XY w = pb - pa;
    if (std::abs(cross) <= kParallelSine) {
        // Parallel: apart by more than the tolerance, they never meet.
        return std::abs(w.Crossed(da)) > kEndMargin * tolerance;
    }
    const double u = w.Crossed(db) / cross;
    const double v = w.Crossed(da) / cross;
    if (!IsFinite(u) || !IsFinite(v)) {
        return false;
    }
    const double margin = kEndMargin * tolerance / std::abs(cross);
    const Place onA = Locate(u, a.first, a.last, margin);
    const Place onB = Locate(v, b.first, b.last, margin);
    if (onA == Place::AtAnEnd || onB == Place::AtAnEnd) {
        return false;
    }
    if (onA == Place::Inside && onB == Place::Inside) {
        crossings.push_back({gp_Pnt2d(pa + u * da), u, v});
    }
    return true;
}

// --- A line and a circle ------------------------------------------------

// The circle's parameter of a point on it, brought into the range of an
// arc that starts at first: first <= t < first + 2 pi.
double CircleParameterFrom(const gp_Circ2d& circle, const gp_Pnt2d& point, double first)
{
    double t = first + std::fmod(ElCLib::Parameter(circle, point) - first, kTwoPi);
    if (t < first) {
        t += kTwoPi;
    }
    return t;
}

bool IntersectLineCircle(const Piece& line, const Piece& arc, double tolerance, bool lineFirst,
                         std::vector<ModelAlgo_Geom2d::Crossing>& crossings)
{
    const Handle(Geom2d_Line) l = Handle(Geom2d_Line)::DownCast(line.basis);
    const gp_Circ2d circle = Handle(Geom2d_Circle)::DownCast(arc.basis)->Circ2d();
    const gp_XY p = l->Location().XY();
    const gp_XY d = l->Direction().XY();
    const gp_XY w = p - circle.Location().XY();
    const double r = circle.Radius();
    const double distance = std::abs(w.Crossed(d));
    if (!IsFinite(distance) || !(r > kEndMargin * tolerance)) {
        return false;
    }
    if (std::abs(distance - r) <= kEndMargin * tolerance + 1e-9 * r) {
        return false; // a tangency
    }
    if (distance > r) {
        return true;
    }
    const bool full = arc.last - arc.first >= kTwoPi;
    const double along = w.Dot(d);
    const double half = std::sqrt(r * r - distance * distance);
    if (!IsFinite(along) || !IsFinite(half)) {
        return false;
    }
    std::vector<ModelAlgo_Geom2d::Crossing> found;
    for (const double u : {-along - half, -along + half}) {
        const Place onLine = Locate(u, line.first, line.last, kEndMargin * tolerance);
        if (onLine == Place::AtAnEnd) {
            return false;
        }
        if (onLine == Place::Outside) {
            continue;
        }
        const gp_Pnt2d point(p + u * d);
        const double t = full ? ElCLib::Parameter(circle, point) : CircleParameterFrom(circle, point, arc.first);
        if (!full) {
            // Also near the start from below: t is at most 2 pi past it.
            const double margin = kEndMargin * tolerance / r;
            const Place onArc = Locate(t, arc.first, arc.last, margin);
            if (onArc == Place::AtAnEnd || Locate(t - kTwoPi, arc.first, arc.last, margin) == Place::AtAnEnd) {
                return false;
            }
            if (onArc == Place::Outside) {
                continue;
            }
        }
        found.push_back(MakeCrossing(point, u, t, lineFirst));
    }
    AppendInOrder(found, crossings);
    return true;
}

// --- A B-spline and a line ----------------------------------------------

// The signed distance from a line. The curve's own distance changes sign no
// more often than its poles' distances do (weights are positive and change
// no side), and a clamped curve starts and ends with the first and last.
struct LineSide
{
    gp_XY origin;
    gp_XY normal;
    double Of(const gp_Pnt2d& p) const { return normal.Dot(p.XY() - origin); }
};

enum class Signs
{
    None,    // all on one side, clear of the line
    One,     // one change of side, no pole near the line
    Unclear, // more changes, or a pole near the line
};

Signs CountSides(const Handle(Geom2d_BSplineCurve)& curve, const LineSide& side, double tolerance)
{
    int changes = 0;
    int previous = 0;
    for (int i = 1; i <= curve->NbPoles(); ++i) {
        const double s = side.Of(curve->Pole(i));
        if (!IsFinite(s) || std::abs(s) <= tolerance) {
            return Signs::Unclear;
        }
        const int sign = s > 0.0 ? 1 : -1;
        if (previous != 0 && sign != previous) {
            ++changes;
        }
        previous = sign;
    }
    return changes == 0 ? Signs::None : changes == 1 ? Signs::One : Signs::Unclear;
}

// The parameter in [a, b] where the curve's side changes, which it does
// once: halved and regula falsi (Illinois) down to the last bits.
double FindCrossing(const Handle(Geom2d_BSplineCurve)& curve, const LineSide& side, double a, double b)
{
    double fa = side.Of(curve->Value(a));
    double fb = side.Of(curve->Value(b));
    int kept = 0;
    for (int i = 0; i < 200 && b - a > 0.0; ++i) {
        double u = (a * fb - b * fa) / (fb - fa);
        if (!(u > a && u < b) || i % 4 == 3) {
            u = 0.5 * (a + b);
        }
        if (u <= a || u >= b) {
            break;
        }
        const double fu = side.Of(curve->Value(u));
        if (fu == 0.0) {
            return u;
        }
        if ((fu > 0.0) == (fa > 0.0)) {
            a = u;
            fa = fu;
            if (kept == -1) {
                fb *= 0.5;
            }
            kept = -1;
        } else {
            b = u;
            fb = fu;
            if (kept == 1) {
                fa *= 0.5;
            }
            kept = 1;
        }
    }
    return std::abs(fa) < std::abs(fb) ? a : b;
}

// Collects the crossings of the basis between a and b; false when one of
// them is not clear.
bool CollectCrossings(const Handle(Geom2d_BSplineCurve)& basis, double a, double b, const LineSide& side,
                      double tolerance, int depth, int& halvings, std::vector<double>& parameters)
{
    switch (CountSides(SpanOf(basis, a, b), side, tolerance)) {
    case Signs::None:
        return true;
    case Signs::One: {
        // One change of side among the poles is one crossing when the curve
        // starts and ends on their first and last poles' sides (a B-spline
        // whose end knots are not full may not).
        const double fa = side.Of(basis->Value(a));
        const double fb = side.Of(basis->Value(b));
        if (std::abs(fa) > tolerance && std::abs(fb) > tolerance && (fa > 0.0) != (fb > 0.0)) {
            parameters.push_back(FindCrossing(basis, side, a, b));
            return true;
        }
        break;
    }
    case Signs::Unclear:
        break;
    }
    if (depth >= kMaxDepth || ++halvings > kMaxHalvings) {
        return false;
    }
    const double middle = 0.5 * (a + b);
    if (!(middle > a && middle < b)) {
        return false;
    }
    return CollectCrossings(basis, a, middle, side, tolerance, depth + 1, halvings, parameters)
           && CollectCrossings(basis, middle, b, side, tolerance, depth + 1, halvings, parameters);
}

bool IntersectBSplineLine(const Piece& spline, const Piece& line, double tolerance, bool splineFirst,
                          std::vector<ModelAlgo_Geom2d::Crossing>& crossings)
{
    const Handle(Geom2d_BSplineCurve) basis = Handle(Geom2d_BSplineCurve)::DownCast(spline.basis);
    const Handle(Geom2d_Line) l = Handle(Geom2d_Line)::DownCast(line.basis);
    if (!IsPlainSpan(basis, spline, kMaxPoles)) {
        return false;
    }
    const gp_XY d = l->Direction().XY();
    const LineSide side{l->Location().XY(), gp_XY(-d.Y(), d.X())};
    std::vector<double> parameters;
    int halvings = 0;
    if (!CollectCrossings(basis, spline.first, spline.last, side, tolerance, 0, halvings, parameters)) {
        return false;
    }
    std::vector<ModelAlgo_Geom2d::Crossing> found;
    for (const double u : parameters) {
        gp_Pnt2d point;
        gp_Vec2d tangent;
        basis->D1(u, point, tangent);
        const double speed = tangent.Magnitude();
        if (!(speed > 0.0) || std::abs(side.normal.Dot(tangent.XY())) <= kTangencySine * speed) {
            return false;
        }
        const double v = d.Dot(point.XY() - side.origin);
        const Place onLine = Locate(v, line.first, line.last, kEndMargin * tolerance);
        if (!IsFinite(v) || onLine == Place::AtAnEnd) {
            return false;
        }
        if (onLine == Place::Outside) {
            continue;
        }
        found.push_back(MakeCrossing(point, u, v, splineFirst));
    }
    AppendInOrder(found, crossings);
    return true;
}

template <typename Kind>
bool Is(const Piece& piece)
{
    return !piece.basis.IsNull() && piece.basis->IsKind(STANDARD_TYPE(Kind));
}

// --- Boxes --------------------------------------------------------------

// A box of finite bounds; one of points that are not numbers is left to
// the library, whatever it makes of them.
bool IsFiniteBox(const Bnd_Box2d& box)
{
    if (box.IsVoid()) {
        return false;
    }
    double xmin, ymin, xmax, ymax;
    box.Get(xmin, ymin, xmax, ymax);
    return IsFinite(xmin) && IsFinite(ymin) && IsFinite(xmax) && IsFinite(ymax);
}

// The axis-parallel extremes of a circle that lie on its piece.
void AddCircleExtremes(const gp_Circ2d& circle, const Piece& piece, Bnd_Box2d& box)
{
    const gp_XY c = circle.Location().XY();
    const double r = circle.Radius();
    const gp_Pnt2d extremes[] = {gp_Pnt2d(c.X() + r, c.Y()), gp_Pnt2d(c.X(), c.Y() + r), gp_Pnt2d(c.X() - r, c.Y()),
                                 gp_Pnt2d(c.X(), c.Y() - r)};
    for (const gp_Pnt2d& extreme : extremes) {
        const double t = CircleParameterFrom(circle, extreme, piece.first);
        if (t <= piece.last) {
            box.Add(extreme);
        }
    }
}

bool AddBoxOf(const Handle(Geom2d_Curve)& curve, double tolerance, Bnd_Box2d& box)
{
    if (curve.IsNull()) {
        return false;
    }
    const Piece piece = Unwrap(curve);
    Bnd_Box2d added;
    if (Is<Geom2d_Line>(piece)) {
        if (!FiniteRange(piece)) {
            return false;
        }
        added.Add(curve->Value(piece.first));
        added.Add(curve->Value(piece.last));
    } else if (Is<Geom2d_Circle>(piece)) {
        const gp_Circ2d circle = Handle(Geom2d_Circle)::DownCast(piece.basis)->Circ2d();
        if (!FiniteRange(piece)) {
            return false;
        }
        if (piece.last - piece.first >= kTwoPi) {
            const gp_XY c = circle.Location().XY();
            const double r = circle.Radius();
            added.Update(c.X() - r, c.Y() - r, c.X() + r, c.Y() + r);
        } else {
            added.Add(curve->Value(piece.first));
            added.Add(curve->Value(piece.last));
            AddCircleExtremes(circle, piece, added);
        }
    } else if (Is<Geom2d_Ellipse>(piece) && curve == piece.basis) {
        const gp_Elips2d ellipse = Handle(Geom2d_Ellipse)::DownCast(piece.basis)->Elips2d();
        const gp_XY c = ellipse.Location().XY();
        const gp_XY x = ellipse.XAxis().Direction().XY();
        const double a = ellipse.MajorRadius();
        const double b = ellipse.MinorRadius();
        const double dx = std::sqrt(a * a * x.X() * x.X() + b * b * x.Y() * x.Y());
        const double dy = std::sqrt(a * a * x.Y() * x.Y() + b * b * x.X() * x.X());
        added.Update(c.X() - dx, c.Y() - dy, c.X() + dx, c.Y() + dy);
    } else if (Is<Geom2d_BSplineCurve>(piece)) {
        const Handle(Geom2d_BSplineCurve) basis = Handle(Geom2d_BSplineCurve)::DownCast(piece.basis);
        if (!IsPlainSpan(basis, piece, std::numeric_limits<int>::max())) {
            return false;
        }
        const Handle(Geom2d_BSplineCurve) spline = SpanOf(basis, piece.first, piece.last);
        for (int i = 1; i <= spline->NbPoles(); ++i) {
            added.Add(spline->Pole(i));
        }
    } else {
        return false;
    }
    if (!IsFiniteBox(added)) {
        return false;
    }
    added.Enlarge(tolerance);
    box.Add(added);
    return true;
}

} // namespace

bool ModelAlgo_Geom2dClosedForms::Intersect(const Handle(Geom2d_Curve)& first, const Handle(Geom2d_Curve)& second,
                                            double tolerance, std::vector<ModelAlgo_Geom2d::Crossing>& crossings)
{
    crossings.clear();
    if (first.IsNull() || second.IsNull() || !(tolerance > 0.0)) {
        return false;
    }
    const Piece a = Unwrap(first);
    const Piece b = Unwrap(second);
    if (!(a.first <= a.last) || !(b.first <= b.last)) {
        return false;
    }
    bool answered = false;
    try {
        if (Is<Geom2d_Line>(a) && Is<Geom2d_Line>(b)) {
            answered = IntersectLines(a, b, tolerance, crossings);
        } else if (Is<Geom2d_Line>(a) && Is<Geom2d_Circle>(b)) {
            answered = IntersectLineCircle(a, b, tolerance, true, crossings);
        } else if (Is<Geom2d_Circle>(a) && Is<Geom2d_Line>(b)) {
            answered = IntersectLineCircle(b, a, tolerance, false, crossings);
        } else if (Is<Geom2d_BSplineCurve>(a) && Is<Geom2d_Line>(b) && FiniteRange(b)) {
            answered = IntersectBSplineLine(a, b, tolerance, true, crossings);
        } else if (Is<Geom2d_Line>(a) && Is<Geom2d_BSplineCurve>(b) && FiniteRange(a)) {
            answered = IntersectBSplineLine(b, a, tolerance, false, crossings);
        }
    } catch (const Standard_Failure&) {
        // A curve that refuses to be cut or evaluated: the intersector's.
        answered = false;
    }
    if (!answered) {
        crossings.clear();
    }
    return answered;
}

bool ModelAlgo_Geom2dClosedForms::Interpolate(const Handle(TColgp_HArray1OfPnt2d)& points,
                                              const Handle(TColStd_HArray1OfReal)& parameters, double tolerance,
                                              const gp_Vec2d* startTangent, const gp_Vec2d* endTangent,
                                              Handle(Geom2d_BSplineCurve)& curve)
{
    // Two points, their parameters and both tangents: one cubic span whose
    // inner poles lie along the tangents, each scaled so that its sum of
    // coordinates' magnitudes over the chord's is a third.
    if (points.IsNull() || parameters.IsNull() || !startTangent || !endTangent || points->Length() != 2
        || parameters->Length() != 2) {
        return false;
    }
    const gp_Pnt2d p0 = points->Value(points->Lower());
    const gp_Pnt2d p1 = points->Value(points->Lower() + 1);
    const double u0 = parameters->Value(parameters->Lower());
    const double u1 = parameters->Value(parameters->Lower() + 1);
    const gp_XY chord = p1.XY() - p0.XY();
    const double chordSum = std::abs(chord.X()) + std::abs(chord.Y());
    const double startSum = std::abs(startTangent->X()) + std::abs(startTangent->Y());
    const double endSum = std::abs(endTangent->X()) + std::abs(endTangent->Y());
    if (!(p0.Distance(p1) > tolerance) || !(u1 > u0) || !IsFinite(u0) || !IsFinite(u1)
        || !(startTangent->Magnitude() > tolerance) || !(endTangent->Magnitude() > tolerance) || !IsFinite(chordSum)
        || !IsFinite(startSum) || !IsFinite(endSum)) {
        return false;
    }
    TColgp_Array1OfPnt2d poles(1, 4);
    poles(1) = p0;
    poles(2) = gp_Pnt2d(p0.XY() + startTangent->XY() * (chordSum / (3.0 * startSum)));
    poles(3) = gp_Pnt2d(p1.XY() - endTangent->XY() * (chordSum / (3.0 * endSum)));
    poles(4) = p1;
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = u0;
    knots(2) = u1;
    TColStd_Array1OfInteger multiplicities(1, 2);
    multiplicities(1) = 4;
    multiplicities(2) = 4;
    curve = new Geom2d_BSplineCurve(poles, knots, multiplicities, 3);
    return true;
}

bool ModelAlgo_Geom2dClosedForms::AddCurveBox(const Handle(Geom2d_Curve)& curve, double tolerance, Bnd_Box2d& box)
{
    try {
        return AddBoxOf(curve, tolerance, box);
    } catch (const Standard_Failure&) {
        // A curve that refuses to be cut or evaluated: the library's.
        return false;
    }
}

bool ModelAlgo_Geom2dClosedForms::AddOptimalCurveBox(const Handle(Geom2d_Curve)& curve, double first, double last,
                                                     double tolerance, Bnd_Box2d& box)
{
    if (curve.IsNull() || !IsFinite(first) || !IsFinite(last) || !(first <= last)) {
        return false;
    }
    const Piece piece = Unwrap(curve);
    if (!Is<Geom2d_Line>(piece)) {
        return false;
    }
    Bnd_Box2d added;
    added.Add(curve->Value(first));
    added.Add(curve->Value(last));
    if (!IsFiniteBox(added)) {
        return false;
    }
    added.Enlarge(tolerance);
    box.Add(added);
    return true;
}

} // namespace morva
