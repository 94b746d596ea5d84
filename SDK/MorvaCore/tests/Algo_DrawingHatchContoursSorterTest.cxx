#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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
    const ModelData_Line2d line(ModelData_Point2d(x0, y0), ModelData_Direction2d((x1 - x0) / length, (y1 - y0) / length));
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

    Algo_DrawingHatchContoursSorter withEmpty;
    withEmpty.Add(Rectangle(0, 0, 1, 1));
    withEmpty.Add(ModelData_DrawingPiecewiseContour());
    EXPECT_THROW(withEmpty.HasNext(), Standard_DomainError);
    EXPECT_THROW(withEmpty.Next(), Standard_DomainError);
}

} // namespace
} // namespace morva
