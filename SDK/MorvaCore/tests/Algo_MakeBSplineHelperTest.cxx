// Flat knot lists, B-splines from plain arrays, straight B-spline segments.
#include <gtest/gtest.h>

#include <limits>

#include "Algo_MakeBSplineHelper.hxx"
#include "Base_Logger.hxx"
#include "LogRecords.hxx"

namespace morva {
namespace {

TEST(Algo_MakeBSplineHelperTest, FlatArrayToMults)
{
    struct Case
    {
        std::vector<double> flat;
        double tolerance;
        std::vector<double> knots;
        std::vector<int> mults;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 1, 1, 1, 1}, 0, {0, 1}, {4, 4}},
        {{0, 1, 2, 3}, 0, {0, 1, 2, 3}, {1, 1, 1, 1}},
        {{0, 0, 0.5, 1, 1}, 0, {0, 0.5, 1}, {2, 1, 2}},
        {{}, 0, {}, {}},
        {{0, 1e-12, 1}, 0, {0, 1e-12, 1}, {1, 1, 1}},
        {{0, 1e-12, 1}, 1e-9, {0, 1}, {2, 1}},
        {{2, 1, 1}, 0, {2, 1}, {1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<double> knots = {42};
        std::vector<int> mults = {42};
        Algo_MakeBSplineHelper::FlatArrayToMults(c.flat.data(), c.flat.size(), knots, mults, c.tolerance);
        EXPECT_EQ(knots, c.knots);
        EXPECT_EQ(mults, c.mults);
    }
}

TEST(Algo_MakeBSplineHelperTest, MakeBSplineOfADegreeOnePolyline)
{
    // Three points: knots 0..4, each once, as a proxy polyline makes them.
    const std::vector<gp_Pnt2d> poles = {{0, 0}, {1, 0}, {1, 1}};
    const Handle(Geom2d_BSplineCurve) curve =
        Algo_MakeBSplineHelper::MakeBSpline(1, poles, nullptr, {0, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, -1.0, nullptr);
    ASSERT_FALSE(curve.IsNull());
    EXPECT_EQ(curve->NbPoles(), 3);
    EXPECT_LT(curve->Value(2).Distance(gp_Pnt2d(1, 0)), 1e-12);
}

TEST(Algo_MakeBSplineHelperTest, MakeBSplineRefusesAndLogsOnlyWithAMessage)
{
    const std::vector<gp_Pnt2d> poles = {{0, 0}, {1, 0}, {1, 1}};
    const std::vector<double> weights = {1, 1};
    struct Case
    {
        const char* what;
        int degree;
        const std::vector<double>* weights;
        std::vector<double> knots;
        std::vector<int> mults;
        double tolerance;
    };
    const Case cases[] = {
        {"counts disagree", 1, nullptr, {0, 1, 2, 3}, {1, 1, 1, 1}, -1},
        {"weights short", 2, &weights, {0, 1}, {3, 3}, -1},
        {"knots within the tolerance", 2, nullptr, {0, 0.5}, {3, 3}, 1.0},
        {"knots equal", 2, nullptr, {0, 0}, {3, 3}, -1},
        {"knots NaN", 2, nullptr, {0, std::numeric_limits<double>::quiet_NaN()}, {3, 3}, -1},
        {"mults and knots differ in number", 2, nullptr, {0, 1}, {3}, -1},
        {"degree 0", 0, nullptr, {0, 1, 2}, {1, 1, 1}, -1},
    };
    for (const Case& c : cases) {
        LogRecords log;
        EXPECT_TRUE(Algo_MakeBSplineHelper::MakeBSpline(c.degree, poles, c.weights, c.knots, c.mults, c.tolerance,
                                                        nullptr)
                        .IsNull())
            << c.what;
        EXPECT_TRUE(log.records.empty()) << c.what;
        EXPECT_TRUE(Algo_MakeBSplineHelper::MakeBSpline(c.degree, poles, c.weights, c.knots, c.mults, c.tolerance,
                                                        "leader")
                        .IsNull());
        ASSERT_EQ(log.records.size(), 1u) << c.what;
        EXPECT_EQ(log.records[0].message.rfind("leader: ", 0), 0u) << log.records[0].message;
    }
}

TEST(Algo_MakeBSplineHelperTest, MakeCurveIsAStraightSegment)
{
    const Handle(Geom2d_BSplineCurve) segment = MakeCurve(gp_Pnt2d(1, 1), gp_Pnt2d(3, 5));
    ASSERT_FALSE(segment.IsNull());
    EXPECT_EQ(segment->Degree(), 1);
    EXPECT_LT(segment->Value(segment->FirstParameter()).Distance(gp_Pnt2d(1, 1)), 1e-15);
    EXPECT_LT(segment->Value(segment->LastParameter()).Distance(gp_Pnt2d(3, 5)), 1e-15);
    EXPECT_LT(segment->Value(0.5).Distance(gp_Pnt2d(2, 3)), 1e-15);
}

} // namespace
} // namespace morva
