#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <Standard_DomainError.hxx>
#include <Standard_NoMoreObject.hxx>
#include <Standard_NullObject.hxx>

#include "Algo_DrawingHatchContoursSorter.hxx"
#include "ModelData_Axis2Placement2d.hxx"
#include "ModelData_Circle2d.hxx"
#include "ModelData_Line2d.hxx"
#include "ModelData_TrimmedCurve2d.hxx"

namespace morva {
namespace {

ModelData_TrimmedCurve2d Segment(double x0, double y0, double x1, double y1)
{
    const double length = std::hypot(x1 - x0, y1 - y0);
    const ModelData_Line2d line(ModelData_Point2d(x0, y0),
                                ModelData_Direction2d((x1 - x0) / length, (y1 - y0) / length));
    return ModelData_TrimmedCurve2d(line, 0.0, length);
}

ModelData_DrawingPiecewiseContour Rectangle(double x, double y, double w, double h)
{
    ModelData_DrawingPiecewiseContour contour;
    contour.AddCurve(Segment(x, y, x + w, y));
    contour.AddCurve(Segment(x + w, y, x + w, y + h));
    contour.AddCurve(Segment(x + w, y + h, x, y + h));
    contour.AddCurve(Segment(x, y + h, x, y));
    return contour;
}

ModelData_DrawingPiecewiseContour Circle(double x, double y, double r)
{
    ModelData_DrawingPiecewiseContour contour;
    const ModelData_Circle2d circle(
        ModelData_Axis2Placement2d(ModelData_Point2d(x, y), ModelData_Direction2d::XDir(), true), r);
    contour.AddCurve(ModelData_TrimmedCurve2d(circle, 0.0, 2.0 * M_PI));
    return contour;
}

std::vector<Algo_DrawingHatchContoursSorter::ContourWithType> SortAll(
    const std::vector<ModelData_DrawingPiecewiseContour>& contours)
{
    Algo_DrawingHatchContoursSorter sorter;
    for (const ModelData_DrawingPiecewiseContour& contour : contours) {
        sorter.Add(contour);
    }
    std::vector<Algo_DrawingHatchContoursSorter::ContourWithType> sorted;
    while (sorter.HasNext()) {
        sorted.push_back(sorter.Next());
    }
    return sorted;
}

TEST(Algo_DrawingHatchContoursSorterTest, NestingDecidesTypeAndOrder)
{
    // An island (circle) in a hole (square) in an outer square, and a
    // separate square beside them, added innermost first.
    const ModelData_DrawingPiecewiseContour island = Circle(5, 5, 1);
    const ModelData_DrawingPiecewiseContour hole = Rectangle(2, 2, 6, 6);
    const ModelData_DrawingPiecewiseContour outer = Rectangle(0, 0, 10, 10);
    const ModelData_DrawingPiecewiseContour beside = Rectangle(20, 0, 3, 3);
    const auto sorted = SortAll({island, hole, beside, outer});
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted[0].first, beside);
    EXPECT_EQ(sorted[0].second, ModelData_DrawingHatch::Outer);
    EXPECT_EQ(sorted[1].first, outer);
    EXPECT_EQ(sorted[1].second, ModelData_DrawingHatch::Outer);
    EXPECT_EQ(sorted[2].first, hole);
    EXPECT_EQ(sorted[2].second, ModelData_DrawingHatch::Inner);
    EXPECT_EQ(sorted[3].first, island);
    EXPECT_EQ(sorted[3].second, ModelData_DrawingHatch::Outer);
}

TEST(Algo_DrawingHatchContoursSorterTest, HoleTouchingItsBoundaryAndOverlappingContours)
{
    // A hole sharing the outer square's bottom side is still a hole; two
    // squares that overlap without nesting are both outer; so are two
    // copies of one square.
    const ModelData_DrawingPiecewiseContour outer = Rectangle(0, 0, 10, 10);
    const ModelData_DrawingPiecewiseContour touching = Rectangle(0, 0, 4, 4);
    auto sorted = SortAll({touching, outer});
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0].first, outer);
    EXPECT_EQ(sorted[1].second, ModelData_DrawingHatch::Inner);

    sorted = SortAll({Rectangle(0, 0, 4, 4), Rectangle(2, 2, 4, 4), Rectangle(0, 0, 4, 4)});
    ASSERT_EQ(sorted.size(), 3u);
    for (const auto& entry : sorted) {
        EXPECT_EQ(entry.second, ModelData_DrawingHatch::Outer);
    }
}

TEST(Algo_DrawingHatchContoursSorterTest, ContoursItCannotClassify)
{
    Algo_DrawingHatchContoursSorter sorter;
    EXPECT_THROW(sorter.Add(ModelData_DrawingPiecewiseContour(ModelData_DrawingElement())), Standard_NullObject);
    EXPECT_FALSE(sorter.HasNext());
    EXPECT_THROW(sorter.Next(), Standard_NoMoreObject);

    // A contour that reaches past the largest double.
    const ModelData_DrawingPiecewiseContour beyond = Circle(1.7e308, 0, 1.7e308);
    Algo_DrawingHatchContoursSorter withBeyond;
    withBeyond.Add(Rectangle(0, 0, 1, 1));
    withBeyond.Add(beyond);
    EXPECT_THROW(withBeyond.HasNext(), Standard_DomainError);
    EXPECT_THROW(withBeyond.Next(), Standard_DomainError);
}

TEST(Algo_DrawingHatchContoursSorterTest, AContourWithoutCurvesNestsNowhereAndTheOthersStillSort)
{
    const ModelData_DrawingPiecewiseContour empty;
    const ModelData_DrawingPiecewiseContour hole = Rectangle(2, 2, 2, 2);
    const ModelData_DrawingPiecewiseContour outer = Rectangle(0, 0, 10, 10);
    const std::vector<Algo_DrawingHatchContoursSorter::ContourWithType> expected{
        {empty, ModelData_DrawingHatch::Outer}, {outer, ModelData_DrawingHatch::Outer},
        {hole, ModelData_DrawingHatch::Inner}};
    EXPECT_EQ(SortAll({hole, empty, outer}), expected);
}

// Squares nested as a random tree: every child lies inside its parent, away
// from its edges, and apart from its siblings. Its depth is known from the
// tree, and so are its type and its place in the order.
TEST(Algo_DrawingHatchContoursSorterTest, ContoursNestedAsATreeSortByTheirDepth)
{
    std::mt19937 random(15);
    struct Square
    {
        double x, y, size;
        std::size_t depth;
    };
    std::vector<Square> squares{{0.0, 0.0, 1e6, 0}};
    for (std::size_t k = 0; squares.size() < 400 && k < squares.size(); ++k) {
        // Up to three children side by side in the lower half of the square,
        // three for the outermost.
        const Square parent = squares[k];
        const int children = k == 0 ? 3 : std::uniform_int_distribution<int>(0, 3)(random);
        const double size = parent.size / 8.0;
        for (int c = 0; c < children && parent.size > 1e-2; ++c) {
            squares.push_back({parent.x + size * (1 + 2.5 * c), parent.y + size, size, parent.depth + 1});
        }
    }
    std::shuffle(squares.begin(), squares.end(), random);
    std::vector<ModelData_DrawingPiecewiseContour> contours;
    for (const Square& square : squares) {
        contours.push_back(Rectangle(square.x, square.y, square.size, square.size));
    }
    const auto sorted = SortAll(contours);
    ASSERT_EQ(sorted.size(), squares.size());
    ASSERT_GT(squares.size(), 100u);

    // Outermost first, and in added order within a level.
    std::vector<std::size_t> expected(squares.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        expected[i] = i;
    }
    std::stable_sort(expected.begin(), expected.end(),
                     [&](std::size_t a, std::size_t b) { return squares[a].depth < squares[b].depth; });
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        const std::size_t i = expected[k];
        EXPECT_EQ(sorted[k].first, contours[i]) << "at " << k;
        EXPECT_EQ(sorted[k].second, squares[i].depth % 2 == 0 ? ModelData_DrawingHatch::Outer
                                                               : ModelData_DrawingHatch::Inner)
            << "at " << k;
    }
}

struct LargeHatch
{
    const char* name;
    // The i-th of n contours.
    ModelData_DrawingPiecewiseContour (*contour)(int i, int n);
    // How many of the others it lies inside; null when that is not the point.
    int (*depth)(int i, int n);
};

class Algo_DrawingHatchContoursSorterLargeTest : public ::testing::TestWithParam<LargeHatch>
{};

// 50,000 paths, as a hatch of a couple of megabytes holds: a sorter that
// compares every pair takes seconds, and hours where their boxes nest. The
// bound leaves room for the sanitizer build on a busy machine.
TEST_P(Algo_DrawingHatchContoursSorterLargeTest, FiftyThousandPathsSortInAMomentWhateverTheirLayout)
{
    constexpr int kPaths = 50000;
    std::vector<ModelData_DrawingPiecewiseContour> contours;
    contours.reserve(kPaths);
    for (int i = 0; i < kPaths; ++i) {
        contours.push_back(GetParam().contour(i, kPaths));
    }
    const auto start = std::chrono::steady_clock::now();
    const auto sorted = SortAll(contours);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    ASSERT_EQ(sorted.size(), contours.size());
    if (!GetParam().depth) {
        return;
    }

    // Outermost first, and in added order within a level.
    std::vector<int> expected(kPaths);
    for (int i = 0; i < kPaths; ++i) {
        expected[static_cast<std::size_t>(i)] = i;
    }
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        return GetParam().depth(a, kPaths) < GetParam().depth(b, kPaths);
    });
    std::size_t wrong = 0;
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        const int i = expected[k];
        const auto type = GetParam().depth(i, kPaths) % 2 == 0 ? ModelData_DrawingHatch::Outer
                                                                 : ModelData_DrawingHatch::Inner;
        wrong += sorted[k].first == contours[static_cast<std::size_t>(i)] && sorted[k].second == type ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0u);
}

const LargeHatch kLargeHatches[] = {
    {"ApartInAGrid", [](int i, int) { return Rectangle(2.0 * (i % 250), 2.0 * (i / 250), 1, 1); },
     [](int, int) { return 0; }},
    {"AllOnOnePlace", [](int, int) { return Rectangle(0, 0, 1, 1); }, [](int, int) { return 0; }},
    {"EachInsideTheNext", [](int i, int) { return Rectangle(-i, -i, 1 + 2.0 * i, 1 + 2.0 * i); },
     [](int i, int n) { return n - 1 - i; }},
    // One box for all, each a different area, and none inside another: the
    // bottom side shared, a top side that moves right as it grows.
    {"OneBoxForAll",
     [](int i, int n) {
         const double b = 0.25 * i / n;
         const double a = 0.5 + 0.5 * i / n;
         ModelData_DrawingPiecewiseContour contour;
         contour.AddCurve(Segment(0, 0, 1, 0));
         contour.AddCurve(Segment(1, 0, a, 1));
         contour.AddCurve(Segment(a, 1, b, 1));
         contour.AddCurve(Segment(b, 1, 0, 0));
         return contour;
     },
     nullptr},
    // Every box holds the common middle, none holds another.
    {"CrossingEachOther", [](int i, int n) { return Rectangle(-i, -(n - i), 2.0 * i + 1, 2.0 * (n - i) + 1); },
     [](int, int) { return 0; }},
};

INSTANTIATE_TEST_SUITE_P(Layouts, Algo_DrawingHatchContoursSorterLargeTest, ::testing::ValuesIn(kLargeHatches),
                         [](const ::testing::TestParamInfo<LargeHatch>& info) { return std::string(info.param.name); });

} // namespace
} // namespace morva
