#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <ModelData_DrawingAngularDimension.hxx>
#include <ModelData_DrawingCurveSet.hxx>
#include <ModelData_DrawingLinearDimension.hxx>
#include <ModelData_DrawingPointSet.hxx>
#include <ModelData_DrawingText.hxx>
#include <ModelData_Line2d.hxx>
#include <ModelData_TrimmedCurve2d.hxx>

#include "DWGModelG_Geometry2d.hxx"
#include "DWGModelG_OccurrenceBudget.hxx"
#include "DimensionTransformer.hxx"
#include "DrawingViewAccumulator.hxx"
#include "LogCapture.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

ModelData_Appearance Colour(float r, float g, float b)
{
    return ModelData_Appearance(ModelData_Color(r, g, b, 1.0f));
}

ModelData_Curve2d Segment(double x0, double y0, double x1, double y1)
{
    return MakeSegment2d(gp_XY(x0, y0), gp_XY(x1, y1));
}

gp_Pnt2d StartOf(const ModelData_Curve2d& curve)
{
    return curve.Data()->Value(curve.Data()->FirstParameter());
}

} // namespace

TEST(DrawingViewAccumulatorTest, CurvesOfOneLayerAndColourShareOneSetInArrivalOrder)
{
    const ModelData_DrawingLayer layer(Base_UTF16String("L"));
    const ModelData_Appearance red = Colour(1, 0, 0);
    const ModelData_Appearance blue = Colour(0, 0, 1);
    DrawingViewAccumulator accumulator;
    const Transform2d identity;
    for (int i = 0; i < 3; ++i) {
        accumulator.AddCurve(Segment(0, i, 1, i), identity, red, layer);
    }
    accumulator.AddCurve(MakeArcFromBulge(gp_XY(0, 0), gp_XY(2, 0), 1.0, 1.0), identity, blue, layer);
    // An equal appearance that is another object still falls into the first group.
    accumulator.AddCurve(Segment(0, 9, 1, 9), identity, Colour(1, 0, 0), layer);

    const ModelData_DrawingView view = accumulator.BuildView();
    ASSERT_EQ(view.NumberOfElements(), 2u);
    const ModelData_DrawingCurveSet first(view.Element(0));
    const ModelData_DrawingCurveSet second(view.Element(1));
    ASSERT_FALSE(first.IsNull());
    ASSERT_FALSE(second.IsNull());
    ASSERT_EQ(first.NumberOfCurves(), 4u);
    EXPECT_EQ(second.NumberOfCurves(), 1u);
    EXPECT_DOUBLE_EQ(StartOf(first.Curve(3)).Y(), 9.0);
    EXPECT_EQ(view.ElementAppearance(first), red);
    EXPECT_EQ(view.ElementAppearance(second), blue);
    EXPECT_EQ(layer.NumberOfElements(), 2u);
}

TEST(DrawingViewAccumulatorTest, LayersAreGroupedByNameAndTheFirstLayerKeepsTheElements)
{
    const ModelData_DrawingLayer a(Base_UTF16String("Walls"));
    const ModelData_DrawingLayer b(Base_UTF16String("Walls"));
    const ModelData_DrawingLayer other(Base_UTF16String("Doors"));
    DrawingViewAccumulator accumulator;
    accumulator.AddCurve(Segment(0, 0, 1, 0), Transform2d(), Colour(1, 1, 1), a);
    accumulator.AddCurve(Segment(0, 1, 1, 1), Transform2d(), Colour(1, 1, 1), b);
    accumulator.AddCurve(Segment(0, 2, 1, 2), Transform2d(), Colour(1, 1, 1), other);

    const ModelData_DrawingView view = accumulator.BuildView();
    ASSERT_EQ(view.NumberOfElements(), 2u);
    EXPECT_EQ(ModelData_DrawingCurveSet(view.Element(0)).NumberOfCurves(), 2u);
    EXPECT_EQ(a.NumberOfElements(), 1u);
    EXPECT_EQ(b.NumberOfElements(), 0u);
    EXPECT_EQ(other.NumberOfElements(), 1u);
}

TEST(DrawingViewAccumulatorTest, IdentityKeepsTheCurveObjectAndANearIdentityMovesIt)
{
    const ModelData_Curve2d curve = Segment(1, 2, 3, 2);
    DrawingViewAccumulator accumulator;
    accumulator.AddCurve(curve, Transform2d(), ModelData_Appearance(), ModelData_DrawingLayer());
    accumulator.AddCurve(Segment(1, 2, 3, 2), Transform2d(1, 0, 0, 1, 1e-9, 0), Colour(0, 1, 0),
                         ModelData_DrawingLayer());

    const ModelData_DrawingView view = accumulator.BuildView();
    ASSERT_EQ(view.NumberOfElements(), 2u);
    const ModelData_DrawingCurveSet untouched(view.Element(0));
    EXPECT_EQ(untouched.Curve(0).Data().get(), curve.Data().get());
    const ModelData_DrawingCurveSet moved(view.Element(1));
    EXPECT_NE(StartOf(moved.Curve(0)).X(), 1.0);
    EXPECT_NEAR(StartOf(moved.Curve(0)).X(), 1.0 + 1e-9, 1e-15);
}

TEST(DrawingViewAccumulatorTest, NullCurvesAndCurvesATransformLosesAreDropped)
{
    DrawingViewAccumulator accumulator;
    accumulator.AddCurve(ModelData_Curve2d(), Transform2d(), Colour(1, 0, 0), ModelData_DrawingLayer());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    accumulator.AddCurve(Segment(0, 0, 1, 0), Transform2d(1, 0, 0, 1, nan, 0), Colour(1, 0, 0),
                         ModelData_DrawingLayer());
    EXPECT_TRUE(accumulator.IsEmpty());
    EXPECT_EQ(accumulator.BuildView().NumberOfElements(), 0u);
}

TEST(DrawingViewAccumulatorTest, PointsAreAlwaysMoved)
{
    DrawingViewAccumulator accumulator;
    accumulator.AddPoint(ModelData_Point2d(1, 1), Transform2d(0, -1, 1, 0, 10, 0), Colour(1, 0, 0),
                         ModelData_DrawingLayer());
    const ModelData_DrawingPointSet points(accumulator.BuildView().Element(0));
    ASSERT_EQ(points.NumberOfPoints(), 1u);
    EXPECT_DOUBLE_EQ(points.Point(0).X(), 9.0);
    EXPECT_DOUBLE_EQ(points.Point(0).Y(), 1.0);
}

TEST(DrawingViewAccumulatorTest, TextsKeepTheirPlaceUnderTheIdentityAndGrowUnderAScale)
{
    const auto makeText = [] {
        ModelData_DrawingText text;
        text.SetText(Base_UTF16String("A"));
        text.SetTextOrigin(ModelData_Point2d(1, 2));
        ModelData_TextProperties properties;
        properties.SetFontSize(3.0f);
        properties.SetRotation(30.0f);
        text.SetTextProperties(properties);
        return text;
    };
    ModelData_DrawingText kept = makeText();
    ModelData_DrawingText scaled = makeText();
    DrawingViewAccumulator accumulator;
    accumulator.AddText(kept, Transform2d(), Colour(1, 0, 0), ModelData_DrawingLayer());
    accumulator.AddText(scaled, Transform2d(2, 0, 0, 2, 5, 0), Colour(1, 0, 0), ModelData_DrawingLayer());

    EXPECT_EQ(kept.TextOrigin(), ModelData_Point2d(1, 2));
    EXPECT_FLOAT_EQ(kept.TextProperties().FontSize(), 3.0f);
    EXPECT_FLOAT_EQ(kept.TextProperties().Rotation(), 30.0f);
    EXPECT_EQ(scaled.TextOrigin(), ModelData_Point2d(7, 4));
    EXPECT_FLOAT_EQ(scaled.TextProperties().FontSize(), 6.0f);
    EXPECT_EQ(accumulator.BuildView().NumberOfElements(), 2u);
}

TEST(DrawingViewAccumulatorTest, TheViewHoldsTheKindsInTheirFixedOrder)
{
    const ModelData_DrawingLayer layer(Base_UTF16String("L"));
    DrawingViewAccumulator accumulator;
    ModelData_DrawingText text;
    accumulator.AddText(text, Transform2d(), Colour(1, 0, 0), layer);
    accumulator.AddHatch(ModelData_DrawingHatch(), Transform2d(), Colour(1, 0, 0), layer);
    ModelData_DrawingLinearDimension dimension(ModelData_Point2d(0, 0), ModelData_Point2d(1, 0),
                                               ModelData_Point2d(0, 1), 1.0,
                                               ModelData_DrawingLinearDimension::Horizontal);
    accumulator.AddDimension(dimension, Transform2d(), Colour(1, 0, 0), layer);
    accumulator.AddPoint(ModelData_Point2d(0, 0), Transform2d(), Colour(1, 0, 0), layer);
    accumulator.AddCurve(Segment(0, 0, 1, 0), Transform2d(), Colour(1, 0, 0), layer);

    const ModelData_DrawingView view = accumulator.BuildView();
    ASSERT_EQ(view.NumberOfElements(), 5u);
    EXPECT_EQ(view.Element(0).TypeId(), ModelData_DrawingCurveSet::GetTypeId());
    EXPECT_EQ(view.Element(1).TypeId(), ModelData_DrawingPointSet::GetTypeId());
    EXPECT_EQ(view.Element(2).TypeId(), ModelData_DrawingLinearDimension::GetTypeId());
    EXPECT_EQ(view.Element(3).TypeId(), ModelData_DrawingHatch::GetTypeId());
    EXPECT_EQ(view.Element(4).TypeId(), ModelData_DrawingText::GetTypeId());
    EXPECT_EQ(layer.NumberOfElements(), 5u);
}

TEST(DrawingViewAccumulatorTest, ElementsWithoutAppearanceAreInTheViewAndTheirLayerOnly)
{
    const ModelData_DrawingLayer layer(Base_UTF16String("L"));
    DrawingViewAccumulator accumulator;
    accumulator.AddCurve(Segment(0, 0, 1, 0), Transform2d(), ModelData_Appearance(), layer);
    accumulator.AddCurve(Segment(0, 0, 1, 0), Transform2d(), ModelData_Appearance(), ModelData_DrawingLayer());

    const ModelData_DrawingView view = accumulator.BuildView();
    // A null layer and a layer are different names ("" and "L").
    ASSERT_EQ(view.NumberOfElements(), 2u);
    EXPECT_TRUE(view.ElementAppearance(view.Element(0)).IsNull());
    EXPECT_TRUE(view.ElementsByAppearance().empty());
    EXPECT_EQ(layer.NumberOfElements(), 1u);
}

TEST(DrawingViewAccumulatorTest, DimensionsMoveTheirPointsAndTheirText)
{
    ModelData_DrawingLinearDimension dimension(ModelData_Point2d(0, 0), ModelData_Point2d(4, 0),
                                               ModelData_Point2d(2, 1), 4.0,
                                               ModelData_DrawingLinearDimension::Horizontal);
    ModelData_DrawingText text;
    text.SetTextOrigin(ModelData_Point2d(2, 1));
    dimension.SetText(text);
    DrawingViewAccumulator accumulator;
    accumulator.AddDimension(dimension, Transform2d(1, 0, 0, 1, 10, 20), Colour(1, 0, 0), ModelData_DrawingLayer());

    EXPECT_EQ(dimension.FirstReferencePoint(), ModelData_Point2d(10, 20));
    EXPECT_EQ(dimension.SecondReferencePoint(), ModelData_Point2d(14, 20));
    EXPECT_EQ(dimension.DimensionLinePoint(), ModelData_Point2d(12, 21));
    EXPECT_EQ(dimension.Text().TextOrigin(), ModelData_Point2d(12, 21));
}

TEST(DrawingViewAccumulatorTest, AngularDimensionsMoveAllFourPoints)
{
    ModelData_DrawingAngularDimension dimension(ModelData_Point2d(0, 0), ModelData_Point2d(1, 0),
                                                ModelData_Point2d(0, 1), ModelData_Point2d(1, 1), 90.0);
    DimensionTransformer transformer(Transform2d(1, 0, 0, 1, 5, 0));
    dimension.Accept(transformer);
    EXPECT_EQ(dimension.Center(), ModelData_Point2d(5, 0));
    EXPECT_EQ(dimension.FirstPoint(), ModelData_Point2d(6, 0));
    EXPECT_EQ(dimension.SecondPoint(), ModelData_Point2d(5, 1));
    EXPECT_EQ(dimension.ArcPoint(), ModelData_Point2d(6, 1));
}

// With a budget, each element takes its units on behalf of the object being
// drawn: a curve one, a text one for itself and one for each 64 characters.
// The first element that does not fit spends the budget, which names its
// object once, and nothing is collected after it.
TEST(DrawingViewAccumulatorTest, ElementsTakeTheirUnitsFromTheBudget)
{
    DWGModelG_OccurrenceBudget budget(0, 0);
    ASSERT_TRUE(budget.Take(budget.Limit() - 5, 0, 1));
    DrawingViewAccumulator accumulator(&budget);
    const ModelData_Appearance red = Colour(1, 0, 0);
    ModelData_DrawingText text;
    text.SetText(Base_UTF16String(std::string(130, 'x')));
    dwgtest::LogCapture log;
    accumulator.SetSource(0x20);
    accumulator.AddCurve(Segment(0, 0, 1, 0), Transform2d(), red, ModelData_DrawingLayer());
    accumulator.AddText(text, Transform2d(), red, ModelData_DrawingLayer());
    EXPECT_EQ(budget.Used(), budget.Limit() - 1);
    accumulator.SetSource(0x21);
    accumulator.AddText(text, Transform2d(), red, ModelData_DrawingLayer());
    accumulator.AddCurve(Segment(0, 1, 1, 1), Transform2d(), red, ModelData_DrawingLayer());

    EXPECT_TRUE(budget.IsSpent());
    EXPECT_EQ(accumulator.BuildView().NumberOfElements(), 2u);
    EXPECT_EQ(accumulator.DroppedCount(), 0u);
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_NE(log.records[0].message.find("DWG object 33 "), std::string::npos) << log.records[0].message;
}
