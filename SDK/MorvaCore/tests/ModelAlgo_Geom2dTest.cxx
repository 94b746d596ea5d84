// The 2D algorithms of the data model, from their closed forms or from the
// library that is loaded on the first call: each gives what Open CASCADE
// gives called directly (to rounding where a closed form answers), and
// threads that ask at once are all served.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <BndLib_Add2dCurve.hxx>
#include <GCE2d_MakeArcOfCircle.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dConvert_CompCurveToBSplineCurve.hxx>
#include <Geom2dInt_GInter.hxx>
#include <Geom2d_Circle.hxx>
#include <IntRes2d_IntersectionPoint.hxx>

#include "ModelAlgo_Geom2d.hxx"

namespace morva {
namespace {

Handle(Geom2d_TrimmedCurve) Segment(double x1, double y1, double x2, double y2)
{
    return GCE2d_MakeSegment(gp_Pnt2d(x1, y1), gp_Pnt2d(x2, y2)).Value();
}

// The same bounds, to within tolerance (0: the very same).
void ExpectSameBox(const Bnd_Box2d& got, const Bnd_Box2d& want, double tolerance = 0.0)
{
    ASSERT_EQ(got.IsVoid(), want.IsVoid());
    double a[4], b[4];
    got.Get(a[0], a[1], a[2], a[3]);
    want.Get(b[0], b[1], b[2], b[3]);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(a[i], b[i], tolerance) << i;
    }
}

TEST(ModelAlgo_Geom2dTest, EachAlgorithmGivesWhatOpenCascadeGives)
{
    // Crossings of a circle and a line, in the intersector's order (a closed
    // form).
    const Handle(Geom2d_Curve) circle = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(1, 1), gp_Dir2d(1, 0)), 2.0);
    const Handle(Geom2d_Curve) line(Segment(-5, 0.5, 5, 1.5));
    std::vector<ModelAlgo_Geom2d::Crossing> crossings;
    ASSERT_TRUE(ModelAlgo_Geom2d::Intersect(line, circle, 1e-7, crossings));
    const Geom2dAPI_InterCurveCurve direct(line, circle, 1e-7);
    ASSERT_EQ(crossings.size(), static_cast<std::size_t>(direct.NbPoints()));
    ASSERT_EQ(crossings.size(), 2u);
    for (int i = 1; i <= direct.NbPoints(); ++i) {
        const ModelAlgo_Geom2d::Crossing& c = crossings[static_cast<std::size_t>(i - 1)];
        EXPECT_TRUE(c.point.IsEqual(direct.Point(i), 1e-12));
        EXPECT_NEAR(c.onFirst, direct.Intersector().Point(i).ParamOnFirst(), 1e-12);
        EXPECT_NEAR(c.onSecond, direct.Intersector().Point(i).ParamOnSecond(), 1e-12);
    }
    ASSERT_TRUE(ModelAlgo_Geom2d::Intersect(Segment(0, 0, 1, 0), Segment(0, 1, 1, 1), 1e-7, crossings));
    EXPECT_TRUE(crossings.empty());
    // A tangency is the library's: the line touches the circle once.
    const Handle(Geom2d_Curve) tangent(Segment(-5, 3, 5, 3));
    ASSERT_TRUE(ModelAlgo_Geom2d::Intersect(tangent, circle, 1e-7, crossings));
    const Geom2dAPI_InterCurveCurve touching(tangent, circle, 1e-7);
    ASSERT_EQ(crossings.size(), static_cast<std::size_t>(touching.NbPoints()));
    for (int i = 1; i <= touching.NbPoints(); ++i) {
        EXPECT_TRUE(crossings[static_cast<std::size_t>(i - 1)].point.IsEqual(touching.Point(i), 0.0));
    }

    // Boxes, plain and tight (closed forms for an arc's plain box; the
    // library for its tight one).
    const Handle(Geom2d_Curve) arc(GCE2d_MakeArcOfCircle(gp_Pnt2d(1, 0), gp_Pnt2d(0, 1), gp_Pnt2d(-1, 0)).Value());
    Bnd_Box2d box, want;
    ASSERT_TRUE(ModelAlgo_Geom2d::AddCurveBox(arc, 1e-7, box));
    BndLib_Add2dCurve::Add(Geom2dAdaptor_Curve(arc), 1e-7, want);
    ExpectSameBox(box, want, 1e-12);
    box.SetVoid();
    want.SetVoid();
    ASSERT_TRUE(ModelAlgo_Geom2d::AddOptimalCurveBox(arc, arc->FirstParameter(), arc->LastParameter(), 0.0, box));
    BndLib_Add2dCurve::AddOptimal(arc, arc->FirstParameter(), arc->LastParameter(), 0.0, want);
    ExpectSameBox(box, want);

    // Interpolation with parameters and tangents, and without either.
    Handle(TColgp_HArray1OfPnt2d) points = new TColgp_HArray1OfPnt2d(1, 4);
    points->SetValue(1, gp_Pnt2d(0, 0));
    points->SetValue(2, gp_Pnt2d(1, 2));
    points->SetValue(3, gp_Pnt2d(3, 1));
    points->SetValue(4, gp_Pnt2d(4, 3));
    Handle(TColStd_HArray1OfReal) parameters = new TColStd_HArray1OfReal(1, 4);
    for (int i = 1; i <= 4; ++i) {
        parameters->SetValue(i, 2.0 * i);
    }
    const gp_Vec2d start(1, 0), end(0, 1);
    const Handle(Geom2d_BSplineCurve) spline =
        ModelAlgo_Geom2d::Interpolate(points, parameters, 1e-6, &start, &end);
    Geom2dAPI_Interpolate withTangents(points, parameters, Standard_False, 1e-6);
    withTangents.Load(start, end, Standard_True);
    withTangents.Perform();
    ASSERT_FALSE(spline.IsNull());
    ASSERT_TRUE(withTangents.IsDone());
    ASSERT_EQ(spline->NbPoles(), withTangents.Curve()->NbPoles());
    for (int i = 1; i <= spline->NbPoles(); ++i) {
        EXPECT_TRUE(spline->Pole(i).IsEqual(withTangents.Curve()->Pole(i), 0.0)) << i;
    }
    const Handle(Geom2d_BSplineCurve) plain = ModelAlgo_Geom2d::Interpolate(points, nullptr, 1e-6);
    Geom2dAPI_Interpolate without(points, Standard_False, 1e-6);
    without.Perform();
    ASSERT_FALSE(plain.IsNull());
    EXPECT_TRUE(plain->EndPoint().IsEqual(without.Curve()->EndPoint(), 0.0));
    EXPECT_EQ(plain->NbPoles(), without.Curve()->NbPoles());
    // Coincident points are refused by throwing, as Open CASCADE does.
    points->SetValue(2, gp_Pnt2d(0, 0));
    EXPECT_THROW(ModelAlgo_Geom2d::Interpolate(points, nullptr, 1e-6), Standard_Failure);

    // Joined curves, and curves that do not meet.
    const Handle(Geom2d_BSplineCurve) joined =
        ModelAlgo_Geom2d::Join({Segment(0, 0, 1, 0), Segment(1, 0, 1, 1)}, 1e-7);
    ASSERT_FALSE(joined.IsNull());
    EXPECT_TRUE(joined->StartPoint().IsEqual(gp_Pnt2d(0, 0), 1e-12));
    EXPECT_TRUE(joined->EndPoint().IsEqual(gp_Pnt2d(1, 1), 1e-12));
    EXPECT_TRUE(ModelAlgo_Geom2d::Join({Segment(0, 0, 1, 0), Segment(5, 5, 6, 5)}, 1e-7).IsNull());
    EXPECT_TRUE(ModelAlgo_Geom2d::Join({Segment(0, 0, 1, 0), nullptr}, 1e-7).IsNull());
}

TEST(ModelAlgo_Geom2dTest, ThreadsThatAskAtOnceAreAllServed)
{
    std::vector<std::size_t> found(8, 0);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < found.size(); ++i) {
        threads.emplace_back([&, i] {
            std::vector<ModelAlgo_Geom2d::Crossing> crossings;
            const double x = static_cast<double>(i);
            if (ModelAlgo_Geom2d::Intersect(Segment(x, -1, x, 1), Segment(-10, 0, 10, 0), 1e-7, crossings)) {
                found[i] = crossings.size();
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (std::size_t count : found) {
        EXPECT_EQ(count, 1u);
    }
}

} // namespace
} // namespace morva
