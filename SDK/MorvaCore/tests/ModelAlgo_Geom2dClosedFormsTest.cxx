// The closed forms of the 2D algorithms against Open CASCADE's own answers,
// over many random lines, circles, arcs, ellipses and B-splines: where a
// form answers, it gives what the libraries give; where it is not sure, it
// says so; and it answers for nearly every curve of those kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include <BndLib_Add2dCurve.hxx>
#include <GCE2d_MakeArcOfCircle.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dInt_GInter.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <IntRes2d_IntersectionPoint.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Elips2d.hxx>

#include "ModelAlgo_Geom2dClosedForms.hxx"

namespace morva {
namespace {

// The seed is fixed, so a failing case number comes back on the next run of the same build. Each
// test starts its own Random, which keeps the tests independent of one another; within a test, one
// more or one fewer draw changes every case after it.
class Random
{
public:
    double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(myEngine); }
    gp_Pnt2d Point(double extent = 10.0) { return gp_Pnt2d(Real(-extent, extent), Real(-extent, extent)); }
    gp_Dir2d Direction()
    {
        // Drawing an angle instead of two coordinates spreads directions evenly and never yields a
        // zero vector, for which gp_Dir2d would throw.
        const double angle = Real(0.0, 2.0 * M_PI);
        return gp_Dir2d(std::cos(angle), std::sin(angle));
    }
    bool Coin() { return Real(0.0, 1.0) < 0.5; }

private:
    std::mt19937 myEngine{20270102};
};

Handle(Geom2d_Curve) Segment(const gp_Pnt2d& a, const gp_Pnt2d& b)
{
    // The segment is a line trimmed from 0 to the distance between the points, so its parameter is
    // the length from a. The points must differ: for coincident ones the maker holds no curve and
    // Value() throws.
    return Handle(Geom2d_Curve)(GCE2d_MakeSegment(a, b).Value());
}

Handle(Geom2d_Circle) Circle(Random& random)
{
    // The coin sets the sense of the axes, so both counterclockwise and clockwise circles occur.
    const gp_Ax22d axes(random.Point(), random.Direction(), random.Coin());
    return new Geom2d_Circle(axes, random.Real(0.5, 5.0));
}

Handle(Geom2d_Curve) Arc(Random& random)
{
    // Starts run past a full turn on both sides, so the trimmed curve has to bring them into the
    // circle's period: 6.5 with a length of 1 becomes about 0.217 to 1.217. Lengths stop at 6.0,
    // short of 2 pi, so an arc never closes, yet it may run over the circle's own start point.
    const double first = random.Real(-7.0, 7.0);
    return new Geom2d_TrimmedCurve(Circle(random), first, first + random.Real(0.1, 6.0));
}

// A cubic B-spline of one to four spans; unclamped, its end knots are
// simple, so that it neither starts nor ends on a pole.
Handle(Geom2d_BSplineCurve) BSpline(Random& random, bool rational, bool unclamped = false)
{
    const int degree = 3;
    // Truncation turns 0.0 to 3.99 into 0 to 3, hence one to four spans; the bound below 4 rules
    // out a fifth.
    const int spans = 1 + static_cast<int>(random.Real(0.0, 3.99));
    if (unclamped) {
        // With every knot simple, the curve is defined only between knot degree + 1 and knot
        // knotCount - degree. Two spans give 9 knots and 5 poles, and the curve runs from
        // parameter 4 to 6, not from 1 to 9.
        const int knotCount = spans + 2 * degree + 1;
        TColgp_Array1OfPnt2d poles(1, knotCount - degree - 1);
        gp_Pnt2d p = random.Point();
        for (int i = poles.Lower(); i <= poles.Upper(); ++i) {
            poles(i) = p;
            // The x step is always positive, so no two poles coincide and the polygon runs
            // steadily to the right.
            p.Translate(gp_Vec2d(random.Real(0.5, 3.0), random.Real(-3.0, 3.0)));
        }
        TColStd_Array1OfReal knots(1, knotCount);
        TColStd_Array1OfInteger multiplicities(1, knotCount);
        for (int i = 1; i <= knotCount; ++i) {
            knots(i) = static_cast<double>(i);
            multiplicities(i) = 1;
        }
        return new Geom2d_BSplineCurve(poles, knots, multiplicities, degree);
    }
    // The pole count must equal the sum of the multiplicities less degree + 1, or the constructor
    // throws. For two spans the multiplicities are 4, 1 and 4, which is 9, less 4 gives 5 poles,
    // the same as 2 + 3.
    const int count = spans + degree;
    TColgp_Array1OfPnt2d poles(1, count);
    gp_Pnt2d p = random.Point();
    for (int i = 1; i <= count; ++i) {
        poles(i) = p;
        p.Translate(gp_Vec2d(random.Real(0.5, 3.0), random.Real(-3.0, 3.0)));
    }
    TColStd_Array1OfReal knots(1, spans + 1);
    TColStd_Array1OfInteger multiplicities(1, spans + 1);
    // A random first knot and uneven steps keep the comparison from passing only for splines that
    // start at 0 or have uniform knots.
    double u = random.Real(-2.0, 2.0);
    for (int i = 1; i <= spans + 1; ++i) {
        knots(i) = u;
        multiplicities(i) = i == 1 || i == spans + 1 ? degree + 1 : 1;
        u += random.Real(0.5, 2.0);
    }
    if (!rational) {
        return new Geom2d_BSplineCurve(poles, knots, multiplicities, degree);
    }
    TColStd_Array1OfReal weights(1, count);
    for (int i = 1; i <= count; ++i) {
        // Weights must be positive; these stay well away from zero.
        weights(i) = random.Real(0.5, 2.0);
    }
    return new Geom2d_BSplineCurve(poles, weights, knots, multiplicities, degree);
}

// Void boxes are ruled out first because Get throws on them. Bounds 0 to 3 in a failure message
// are min x, min y, max x and max y, with the box's gap included. A failed ASSERT leaves only this
// helper, so the caller goes on to its next case.
void ExpectNearBox(const Bnd_Box2d& got, const Bnd_Box2d& want, double tolerance)
{
    ASSERT_FALSE(got.IsVoid());
    ASSERT_FALSE(want.IsVoid());
    double g[4], w[4];
    got.Get(g[0], g[1], g[2], g[3]);
    want.Get(w[0], w[1], w[2], w[3]);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(g[i], w[i], tolerance) << "bound " << i;
    }
}

TEST(ModelAlgo_Geom2dClosedFormsTest, BoxesAreOpenCascadesBoxes)
{
    Random random;
    for (int i = 0; i < 400; ++i) {
        Handle(Geom2d_Curve) curve;
        switch (i % 6) {
        case 0:
            curve = Segment(random.Point(), random.Point());
            break;
        case 1:
            curve = Circle(random);
            break;
        case 2:
            curve = Arc(random);
            break;
        case 3:
            // The ranges meet at 2.0, so the major radius is never below the minor one, which
            // gp_Elips2d would refuse.
            curve = new Geom2d_Ellipse(gp_Elips2d(gp_Ax2d(random.Point(), random.Direction()), random.Real(2.0, 5.0),
                                                  random.Real(0.5, 2.0)));
            break;
        case 4:
            curve = BSpline(random, random.Coin());
            break;
        default: {
            const Handle(Geom2d_BSplineCurve) spline = BSpline(random, false);
            const double span = spline->LastParameter() - spline->FirstParameter();
            // Only the middle half of the spline is kept: for parameters 0 to 10 that is 2 to 7. A
            // form that boxed the whole spline would fail here.
            curve = new Geom2d_TrimmedCurve(spline, spline->FirstParameter() + 0.2 * span,
                                            spline->LastParameter() - 0.3 * span);
        }
        }
        SCOPED_TRACE(testing::Message() << "case " << i << " " << curve->DynamicType()->Name());
        Bnd_Box2d got, want;
        // No refusal is allowed for these six kinds: the form must answer each curve, and the
        // first refusal ends the test.
        ASSERT_TRUE(ModelAlgo_Geom2dClosedForms::AddCurveBox(curve, 1e-7, got));
        BndLib_Add2dCurve::Add(Geom2dAdaptor_Curve(curve), 1e-7, want);
        ExpectNearBox(got, want, 1e-12);
    }
    // The tight box of a segment is its ends'.
    for (int i = 0; i < 50; ++i) {
        const Handle(Geom2d_Curve) segment = Segment(random.Point(), random.Point());
        Bnd_Box2d got, want;
        ASSERT_TRUE(ModelAlgo_Geom2dClosedForms::AddOptimalCurveBox(segment, segment->FirstParameter(),
                                                                    segment->LastParameter(), 0.0, got));
        BndLib_Add2dCurve::AddOptimal(segment, segment->FirstParameter(), segment->LastParameter(), 0.0, want);
        // With a tolerance of 0 the bounds must be equal, not just close.
        ExpectNearBox(got, want, 0.0);
    }
    // Curves of other kinds are left to the library.
    Bnd_Box2d box;
    EXPECT_FALSE(ModelAlgo_Geom2dClosedForms::AddCurveBox(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 0, box));
    // An arc is answered by AddCurveBox above but refused for the tight box. Neither refusal may
    // touch the box, so that a caller can hand the same one to the library.
    EXPECT_FALSE(ModelAlgo_Geom2dClosedForms::AddOptimalCurveBox(Arc(random), 0.0, 1.0, 0.0, box));
    EXPECT_TRUE(box.IsVoid());
}

TEST(ModelAlgo_Geom2dClosedFormsTest, ASplineThroughTwoPointsWithTangentsIsOpenCascadesSpline)
{
    Random random;
    for (int i = 0; i < 100; ++i) {
        Handle(TColgp_HArray1OfPnt2d) points = new TColgp_HArray1OfPnt2d(1, 2);
        points->SetValue(1, random.Point());
        points->SetValue(2, random.Point());
        Handle(TColStd_HArray1OfReal) parameters = new TColStd_HArray1OfReal(1, 2);
        const double start = random.Real(-5.0, 5.0);
        parameters->SetValue(1, start);
        parameters->SetValue(2, start + random.Real(0.1, 20.0));
        const gp_Vec2d t0(random.Direction().XY() * random.Real(0.01, 10.0));
        const gp_Vec2d t1(random.Direction().XY() * random.Real(0.01, 10.0));
        Handle(Geom2d_BSplineCurve) got;
        ASSERT_TRUE(ModelAlgo_Geom2dClosedForms::Interpolate(points, parameters, 1e-6, &t0, &t1, got));
        Geom2dAPI_Interpolate interpolation(points, parameters, Standard_False, 1e-6);
        // The last argument asks the library to scale the tangents, so the form has to reproduce
        // that scaling and not just take the vectors as given.
        interpolation.Load(t0, t1, Standard_True);
        interpolation.Perform();
        ASSERT_TRUE(interpolation.IsDone());
        const Handle(Geom2d_BSplineCurve) want = interpolation.Curve();
        // These counts must match before the loops below, which use the indices of one curve to
        // read the other.
        ASSERT_EQ(got->NbPoles(), want->NbPoles());
        ASSERT_EQ(got->NbKnots(), want->NbKnots());
        EXPECT_EQ(got->Degree(), want->Degree());
        for (int k = 1; k <= got->NbKnots(); ++k) {
            EXPECT_DOUBLE_EQ(got->Knot(k), want->Knot(k));
            EXPECT_EQ(got->Multiplicity(k), want->Multiplicity(k));
        }
        for (int p = 1; p <= got->NbPoles(); ++p) {
            // The allowance grows with the pole's distance from the origin: at a distance of 9 it
            // is 1e-11.
            EXPECT_LT(got->Pole(p).Distance(want->Pole(p)), 1e-12 * (1.0 + want->Pole(p).XY().Modulus())) << p;
        }
    }
    // More points, no parameters, no tangents, or points that meet: the
    // library's.
    Handle(TColgp_HArray1OfPnt2d) points = new TColgp_HArray1OfPnt2d(1, 2);
    points->SetValue(1, gp_Pnt2d(0, 0));
    points->SetValue(2, gp_Pnt2d(0, 0));
    Handle(TColStd_HArray1OfReal) parameters = new TColStd_HArray1OfReal(1, 2);
    parameters->SetValue(1, 0.0);
    parameters->SetValue(2, 1.0);
    const gp_Vec2d t(1, 0);
    Handle(Geom2d_BSplineCurve) curve;
    EXPECT_FALSE(ModelAlgo_Geom2dClosedForms::Interpolate(points, parameters, 1e-6, &t, &t, curve));
    // The points now differ, so each of the next two calls is refused for what it lacks alone:
    // first the parameters, then the tangents.
    points->SetValue(2, gp_Pnt2d(1, 0));
    EXPECT_FALSE(ModelAlgo_Geom2dClosedForms::Interpolate(points, nullptr, 1e-6, &t, &t, curve));
    EXPECT_FALSE(ModelAlgo_Geom2dClosedForms::Interpolate(points, parameters, 1e-6, nullptr, nullptr, curve));
    EXPECT_TRUE(curve.IsNull());
}

// The crossings of the pair by the closed form and by the intersector;
// counts the pairs the form answered.
void CompareCrossings(const Handle(Geom2d_Curve)& a, const Handle(Geom2d_Curve)& b, double tolerance, int& answered)
{
    std::vector<ModelAlgo_Geom2d::Crossing> got;
    if (!ModelAlgo_Geom2dClosedForms::Intersect(a, b, tolerance, got)) {
        // A refusal must leave no partial result behind, since the caller will go on to ask the
        // intersector.
        EXPECT_TRUE(got.empty());
        return;
    }
    ++answered;
    const Geom2dAPI_InterCurveCurve want(a, b, tolerance);
    ASSERT_EQ(got.size(), static_cast<std::size_t>(want.NbPoints()));
    for (int i = 1; i <= want.NbPoints(); ++i) {
        // Crossings are paired by index, not by nearness, so a right set in another order fails.
        // The library counts from 1, the vector from 0.
        const ModelAlgo_Geom2d::Crossing& c = got[static_cast<std::size_t>(i - 1)];
        const IntRes2d_IntersectionPoint& w = want.Intersector().Point(i);
        EXPECT_LT(c.point.Distance(w.Value()), 1e-8) << i;
        EXPECT_NEAR(c.onFirst, w.ParamOnFirst(), 1e-8) << i;
        EXPECT_NEAR(c.onSecond, w.ParamOnSecond(), 1e-8) << i;
    }
}

TEST(ModelAlgo_Geom2dClosedFormsTest, CrossingsAreOpenCascadesCrossingsInItsOrder)
{
    Random random;
    // All the makers draw from the one engine of the test, so changing the number of pairs of one
    // kind changes the curves of the kinds after it.
    struct Kind
    {
        const char* name;
        int pairs;
        std::function<std::pair<Handle(Geom2d_Curve), Handle(Geom2d_Curve)>()> make;
    };
    const auto frameSide = [&random]() {
        // Sides of a viewport's frame: parallel to an axis.
        const gp_Pnt2d a = random.Point();
        // Only one coordinate of the copy is changed, so the other stays exactly equal and the
        // side is exactly parallel to its axis.
        gp_Pnt2d b = a;
        if (random.Coin()) {
            b.SetX(a.X() + random.Real(1.0, 15.0));
        } else {
            b.SetY(a.Y() + random.Real(1.0, 15.0));
        }
        return Segment(a, b);
    };
    const Kind kinds[] = {
        {"segment and segment", 300, [&] { return std::make_pair(Segment(random.Point(), random.Point()),
                                                                 Segment(random.Point(), random.Point())); }},
        {"line and line", 100,
         [&] {
             return std::make_pair(Handle(Geom2d_Curve)(new Geom2d_Line(random.Point(), random.Direction())),
                                   Handle(Geom2d_Curve)(new Geom2d_Line(random.Point(), random.Direction())));
         }},
        {"line and circle", 200,
         [&] {
             return std::make_pair(Handle(Geom2d_Curve)(new Geom2d_Line(random.Point(3.0), random.Direction())),
                                   Handle(Geom2d_Curve)(Circle(random)));
         }},
        {"arc and line", 200,
         [&] {
             // The arc comes first here and the line second, the reverse of the kind above, which
             // shows up any mix-up of onFirst and onSecond.
             return std::make_pair(Arc(random),
                                   Handle(Geom2d_Curve)(new Geom2d_Line(random.Point(3.0), random.Direction())));
         }},
        {"segment and arc", 200, [&] { return std::make_pair(Segment(random.Point(5.0), random.Point(5.0)), Arc(random)); }},
        {"B-spline and side", 300,
         [&] { return std::make_pair(Handle(Geom2d_Curve)(BSpline(random, random.Coin())), frameSide()); }},
        {"unclamped B-spline and side", 200,
         [&] { return std::make_pair(Handle(Geom2d_Curve)(BSpline(random, false, true)), frameSide()); }},
        {"side and B-spline", 100,
         [&] { return std::make_pair(frameSide(), Handle(Geom2d_Curve)(BSpline(random, false))); }},
    };
    for (const Kind& kind : kinds) {
        // Counted per kind, so that a kind the form often refuses cannot hide behind the others.
        // Pairs that miss each other count as answered too, when the form is sure of it.
        int answered = 0;
        for (int i = 0; i < kind.pairs; ++i) {
            SCOPED_TRACE(testing::Message() << kind.name << " " << i);
            const auto pair = kind.make();
            CompareCrossings(pair.first, pair.second, 1e-6, answered);
        }
        // Near tangencies and crossings at ends are rare among random
        // curves: the form answers for nearly all of them.
        EXPECT_GE(answered, kind.pairs * 9 / 10) << kind.name;
    }

    // A crossing at the very end of a segment, parallel lines that meet and
    // a tangency are the intersector's.
    std::vector<ModelAlgo_Geom2d::Crossing> crossings;
    // The segments meet at (2, 0), the end of the first and the middle of the second.
    EXPECT_FALSE(ModelAlgo_Geom2dClosedForms::Intersect(Segment(gp_Pnt2d(0, 0), gp_Pnt2d(2, 0)),
                                                        Segment(gp_Pnt2d(2, -1), gp_Pnt2d(2, 1)), 1e-7, crossings));
    // These overlap from x = 1 to x = 2, so they share a stretch and not a single point.
    EXPECT_FALSE(ModelAlgo_Geom2dClosedForms::Intersect(Segment(gp_Pnt2d(0, 0), gp_Pnt2d(2, 0)),
                                                        Segment(gp_Pnt2d(1, 0), gp_Pnt2d(3, 0)), 1e-7, crossings));
    // The line y = 2 touches the circle of radius 2 at (0, 2) only.
    EXPECT_FALSE(ModelAlgo_Geom2dClosedForms::Intersect(
        new Geom2d_Line(gp_Pnt2d(0, 2), gp_Dir2d(1, 0)),
        new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 2.0), 1e-7, crossings));
    EXPECT_TRUE(crossings.empty());
    // Parallel lines apart meet nowhere, for sure.
    EXPECT_TRUE(ModelAlgo_Geom2dClosedForms::Intersect(Segment(gp_Pnt2d(0, 0), gp_Pnt2d(2, 0)),
                                                       Segment(gp_Pnt2d(0, 1), gp_Pnt2d(2, 1)), 1e-7, crossings));
    EXPECT_TRUE(crossings.empty());
}

} // namespace
} // namespace morva
