/*
 * Exercises the drawing dimension kinds: their points and values, their common settings, and the
 * text and attributes attached to them. The types are handles to shared objects, and the tests
 * depend on it: a change made by a visitor, or through a returned text, shows up in handles
 * created earlier. Accept sends an element to the visitor overload of its actual kind, even when
 * it is held as a plain ModelData_DrawingElement. Converting to a typed handle doubles as a kind
 * check, giving null on a mismatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <GCE2d_MakeSegment.hxx>

#include "ModelData_DrawingAngularDimension.hxx"
#include "ModelData_DrawingArcLengthDimension.hxx"
#include "ModelData_DrawingDiametricDimension.hxx"
#include "ModelData_DrawingDisplayOrderAttribute.hxx"
#include "ModelData_DrawingElementVoidVisitor.hxx"
#include "ModelData_DrawingHatch.hxx"
#include "ModelData_DrawingLeader.hxx"
#include "ModelData_DrawingLinearDimension.hxx"
#include "ModelData_DrawingRadialDimension.hxx"

namespace morva {
namespace {

// No two coordinates are equal, so a getter that returns the wrong point, or swaps X and Y, can't
// pass by chance.
const ModelData_Point2d A(1, 2), B(3, 4), C(5, 6), D(7, 8);

//! Moves every point it can reach by (100, 0), kind by kind, and records
//! the kinds it saw.
class Mover : public ModelData_DrawingElementVoidVisitor
{
public:
    // These three kinds are only recorded; nothing in them is moved.
    void operator()(ModelData_DrawingText&) override { myKinds.push_back("text"); }
    void operator()(ModelData_DrawingHatch&) override { myKinds.push_back("hatch"); }
    void operator()(ModelData_DrawingLeader&) override { myKinds.push_back("leader"); }
    void operator()(ModelData_DrawingLinearDimension& d) override
    {
        myKinds.push_back("linear");
        // The second reference point is left alone on purpose, so the test can tell that the
        // setters change only their own point.
        d.SetFirstReferencePoint(Moved(d.FirstReferencePoint()));
        d.SetDimensionLinePoint(Moved(d.DimensionLinePoint()));
    }
    void operator()(ModelData_DrawingAngularDimension& d) override
    {
        myKinds.push_back("angular");
        // Only the arc point moves, which leaves the centre and both side points to be compared
        // with the constructor arguments.
        d.SetArcPoint(Moved(d.ArcPoint()));
    }
    void operator()(ModelData_DrawingRadialDimension& d) override
    {
        myKinds.push_back("radial");
        d.SetThirdPoint(Moved(d.ThirdPoint()));
    }
    void operator()(ModelData_DrawingDiametricDimension& d) override
    {
        myKinds.push_back("diametric");
        d.SetFirstPoint(Moved(d.FirstPoint()));
    }
    void operator()(ModelData_DrawingArcLengthDimension& d) override
    {
        myKinds.push_back("arc length");
        d.SetCenter(Moved(d.Center()));
    }

    std::vector<std::string> myKinds;

private:
    // Only X is shifted, so a moved point is easy to recognise: (1, 2) becomes (101, 2).
    static ModelData_Point2d Moved(const ModelData_Point2d& p) { return ModelData_Point2d(p.X() + 100, p.Y()); }
};

TEST(ModelData_DrawingDimensionTest, EveryKindKeepsItsPointsInOrderAndIsVisitedAsItself)
{
    // The dimensions are const and are never passed to the visitor directly. It reaches them
    // through the handles copied into the vector, so the moved points read back below prove that
    // those copies share the object.
    const ModelData_DrawingLinearDimension linear(A, B, C, 2.5, ModelData_DrawingLinearDimension::Vertical);
    const ModelData_DrawingAngularDimension angular(A, B, C, D, 1.25);
    const ModelData_DrawingRadialDimension radial(A, B, C, 4.0);
    const ModelData_DrawingDiametricDimension diametric(A, B, C, 8.0);
    const ModelData_DrawingArcLengthDimension arc(A, B, C, 3.0, ModelData_DrawingArcLengthDimension::Radial);
    const std::vector<ModelData_DrawingElement> elements = {linear,    angular, radial, diametric, arc,
                                                            ModelData_DrawingText(), ModelData_DrawingHatch(),
                                                            ModelData_DrawingLeader()};
    Mover mover;
    for (const ModelData_DrawingElement& element : elements) {
        element.Accept(mover);
    }
    // The order must match the vector; a kind sent to the wrong overload would show up as a wrong
    // name, and one not visited as a missing name.
    EXPECT_EQ(mover.myKinds, (std::vector<std::string>{"linear", "angular", "radial", "diametric", "arc length",
                                                        "text", "hatch", "leader"}));

    EXPECT_EQ(linear.FirstReferencePoint(), ModelData_Point2d(101, 2));
    EXPECT_EQ(linear.SecondReferencePoint(), B);
    // The third argument, C = (5, 6), is the dimension line point, moved here to (105, 6).
    EXPECT_EQ(linear.DimensionLinePoint(), ModelData_Point2d(105, 6));
    EXPECT_EQ(linear.Rotation(), ModelData_DrawingLinearDimension::Vertical);
    EXPECT_DOUBLE_EQ(linear.MeasurementValue(), 2.5);

    EXPECT_EQ(angular.Center(), A);
    EXPECT_EQ(angular.FirstPoint(), B);
    EXPECT_EQ(angular.SecondPoint(), C);
    // The arc point is the fourth argument, D = (7, 8), after the centre and the two side points.
    EXPECT_EQ(angular.ArcPoint(), ModelData_Point2d(107, 8));
    EXPECT_DOUBLE_EQ(angular.Angle(), 1.25);

    EXPECT_EQ(radial.FirstPoint(), A);
    EXPECT_EQ(radial.ThirdPoint(), ModelData_Point2d(105, 6));
    EXPECT_EQ(diametric.FirstPoint(), ModelData_Point2d(101, 2));
    EXPECT_EQ(diametric.ThirdPoint(), C);
    // The centre comes first for an arc length, so A is the point that moved.
    EXPECT_EQ(arc.Center(), ModelData_Point2d(101, 2));
    EXPECT_EQ(arc.SecondPoint(), C);
    EXPECT_EQ(arc.ExtensionLine(), ModelData_DrawingArcLengthDimension::Radial);
}

TEST(ModelData_DrawingDimensionTest, KindsAreDistinctAndNullDimensionsAreSafe)
{
    const ModelData_DrawingElement radial = ModelData_DrawingRadialDimension(A, B, C, 4.0);
    // The typed constructors act as checked casts. A radial dimension fits its own kind and the
    // general dimension, but not the diametric kind; a text is an element yet no dimension.
    EXPECT_FALSE(ModelData_DrawingRadialDimension(radial).IsNull());
    EXPECT_TRUE(ModelData_DrawingDiametricDimension(radial).IsNull());
    EXPECT_FALSE(ModelData_DrawingDimension(radial).IsNull());
    EXPECT_TRUE(ModelData_DrawingDimension(ModelData_DrawingText()).IsNull());

    // Passing nullptr gives a null handle, unlike the constructor that takes points. Setters on it
    // do nothing, and getters answer with a default point, a null text, an empty list or type id
    // 0, so callers need no null check before these calls.
    ModelData_DrawingAngularDimension none(nullptr);
    EXPECT_TRUE(none.IsNull());
    none.SetArcPoint(D);
    none.SetText(ModelData_DrawingText());
    none.AddAttribute(ModelData_DrawingDimensionToleranceAttribute(-1, 1));
    EXPECT_EQ(none.ArcPoint(), ModelData_Point2d());
    EXPECT_TRUE(none.Text().IsNull());
    EXPECT_TRUE(none.ToleranceAttributes().empty());
    EXPECT_EQ(none.TypeId(), 0u);
}

TEST(ModelData_DrawingDimensionTest, DefaultsAndCommonValues)
{
    ModelData_DrawingDiametricDimension dimension(A, B, C, 8.0);
    // A new dimension has no text object at all, so callers must set one before editing it through
    // Text().
    EXPECT_TRUE(dimension.Text().IsNull());
    EXPECT_FALSE(dimension.AlignTextHorizontally());
    EXPECT_FALSE(dimension.StartsFromCenter());
    EXPECT_EQ(dimension.ArrowheadPlacement(), ModelData_DrawingDimension::Inside);
    EXPECT_EQ(dimension.FirstArrowType(), ModelData_DAT_ClosedFilled);
    EXPECT_EQ(dimension.SecondArrowType(), ModelData_DAT_ClosedFilled);

    dimension.SetAlignTextHorizontally(true);
    dimension.SetStartsFromCenter(true);
    dimension.SetArrowheadPlacement(ModelData_DrawingDimension::Outside);
    dimension.SetFirstArrowType(ModelData_DAT_None);
    dimension.SetSecondArrowType(ModelData_DAT_Integral);
    // The copy is a handle of the general dimension type, made after the changes. Reading the
    // settings through it shows that they belong to the common part and survive the conversion.
    const ModelData_DrawingDimension copy = dimension;
    EXPECT_TRUE(copy.AlignTextHorizontally());
    EXPECT_TRUE(dimension.StartsFromCenter());
    EXPECT_EQ(copy.ArrowheadPlacement(), ModelData_DrawingDimension::Outside);
    EXPECT_EQ(copy.FirstArrowType(), ModelData_DAT_None);
    EXPECT_EQ(copy.SecondArrowType(), ModelData_DAT_Integral);

    ModelData_DrawingArcLengthDimension arc(A, B, C, 3.0, ModelData_DrawingArcLengthDimension::Parallel);
    EXPECT_FALSE(arc.HasPointer());
    arc.SetHasPointer(true);
    EXPECT_TRUE(arc.HasPointer());
    // Switching the pointer on must leave the extension line setting as the constructor set it.
    EXPECT_EQ(arc.ExtensionLine(), ModelData_DrawingArcLengthDimension::Parallel);
}

TEST(ModelData_DrawingDimensionTest, TextIsSharedSoChangesReachTheDimension)
{
    ModelData_DrawingLinearDimension dimension(A, B, C, 2.0, ModelData_DrawingLinearDimension::Rotated);
    ModelData_DrawingText text;
    text.SetText(Base_UTF16String("2"));
    dimension.SetText(text);
    // Text() returns a handle to the text that was set, so a change made through this temporary
    // reaches the caller's own variable as well.
    dimension.Text().SetTextOrigin(ModelData_Point2d(9, 9));
    EXPECT_EQ(text.TextOrigin(), ModelData_Point2d(9, 9));
}

TEST(ModelData_DrawingDimensionTest, ToleranceAttributesAreTheToleranceKindInOrder)
{
    ModelData_DrawingRadialDimension dimension(A, B, C, 4.0);
    dimension.AddAttribute(ModelData_DrawingDimensionToleranceAttribute(-0.05, 0.1));
    // An attribute of another kind sits between the two tolerances, so the filter has something to
    // skip.
    dimension.AddAttribute(ModelData_DrawingDisplayOrderAttribute(3));
    dimension.AddAttribute(ModelData_DrawingDimensionToleranceAttribute(-0.2, 0.2));
    const auto tolerances = dimension.ToleranceAttributes();
    ASSERT_EQ(tolerances.size(), 2u);
    EXPECT_DOUBLE_EQ(tolerances[0].Lower(), -0.05);
    EXPECT_DOUBLE_EQ(tolerances[0].Upper(), 0.1);
    // This is the third attribute added: filtered positions close up and don't match the indices
    // in Attributes().
    EXPECT_DOUBLE_EQ(tolerances[1].Lower(), -0.2);
    // The full list still holds the display order at index 1, and reading it as a tolerance gives
    // null.
    EXPECT_TRUE(ModelData_DrawingDimensionToleranceAttribute(dimension.Attributes()[1]).IsNull());
    EXPECT_EQ(dimension.NumberOfAttributes(), 3u);
}

} // namespace
} // namespace morva
