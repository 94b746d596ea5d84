/*
 * Covers drawing elements other than dimensions: curve sets, contours, point sets, hatches and
 * leaders. A default-made typed element holds a new, empty object, whereas a default
 * ModelData_DrawingElement is null, and many tests turn on that difference. Visitors and
 * containers pass handles to shared objects, so additions made through one handle are seen through
 * the others. Null elements answer with zero counts and default values, but asking one for its
 * changeable curve list throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <GCE2d_MakeSegment.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax2d.hxx>

#include "ModelData_DrawingCurveSet.hxx"
#include "ModelData_DrawingDisplayOrderAttribute.hxx"
#include "ModelData_DrawingElementVoidVisitor.hxx"
#include "ModelData_DrawingHatch.hxx"
#include "ModelData_DrawingLeader.hxx"
#include "ModelData_DrawingPiecewiseContour.hxx"
#include "ModelData_DrawingPointSet.hxx"

namespace morva {
namespace {

ModelData_Curve2d Segment(double x1, double y1, double x2, double y2)
{
    return ModelData_Curve2d(GCE2d_MakeSegment(gp_Pnt2d(x1, y1), gp_Pnt2d(x2, y2)).Value());
}

// A full circle is a closed curve without trimming, which is what the contour test needs as a
// curve to refuse.
ModelData_Curve2d Circle()
{
    return ModelData_Curve2d(new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0));
}

// The smallest valid B-spline: degree 1 with two poles. Open CASCADE arrays run here from 1 to 2,
// and the multiplicities add up to 2 + 2 = poles + degree + 1.
ModelData_Curve2d LinearBSpline()
{
    TColgp_Array1OfPnt2d poles(1, 2);
    poles(1) = gp_Pnt2d(0, 0);
    poles(2) = gp_Pnt2d(1, 1);
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = 0.0;
    knots(2) = 1.0;
    TColStd_Array1OfInteger multiplicities(1, 2);
    multiplicities(1) = 2;
    multiplicities(2) = 2;
    return ModelData_Curve2d(new Geom2d_BSplineCurve(poles, knots, multiplicities, 1));
}

//! Records which visit ran, and the object it was given.
class KindRecorder : public ModelData_DrawingElementVoidVisitor
{
public:
    void operator()(ModelData_DrawingCurveSet& element) override { Record("curves", element); }
    void operator()(ModelData_DrawingPiecewiseContour& element) override { Record("contour", element); }
    void operator()(ModelData_DrawingPointSet& element) override { Record("points", element); }

    std::vector<std::string> myKinds;
    std::vector<ModelData_DrawingElement> myElements;

private:
    // Keeping the handle as well as the name lets the test check that the visit received the very
    // element that was sent. Both lists grow together, so their indices match.
    void Record(const char* kind, const ModelData_DrawingElement& element)
    {
        myKinds.push_back(kind);
        myElements.push_back(element);
    }
};

TEST(ModelData_DrawingElementTest, AcceptCallsTheVisitOfItsKindWithTheSameObject)
{
    // The last element is null and must cause no visit. It stands at the end so that the recorded
    // elements keep the same indices as this list.
    const std::vector<ModelData_DrawingElement> elements = {
        ModelData_DrawingPointSet(), ModelData_DrawingCurveSet(), ModelData_DrawingPiecewiseContour(),
        ModelData_DrawingElement()};
    KindRecorder recorder;
    for (const ModelData_DrawingElement& element : elements) {
        element.Accept(recorder);
    }
    // Three names for four elements: the null one was passed over.
    EXPECT_EQ(recorder.myKinds, (std::vector<std::string>{"points", "curves", "contour"}));
    ASSERT_EQ(recorder.myElements.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(recorder.myElements[i], elements[i]);
    }
}

TEST(ModelData_DrawingElementTest, ChangesThroughAVisitReachTheElement)
{
    // Overrides a single visit; the void visitor supplies the other ones, so a visitor needs to
    // name only the kinds it cares about.
    class AddPoint : public ModelData_DrawingElementVoidVisitor
    {
    public:
        void operator()(ModelData_DrawingPointSet& element) override { element.AddPoint(ModelData_Point2d(2, 3)); }
    } addPoint;
    const ModelData_DrawingPointSet points;
    // The visit goes through a second handle, so it can change the object although points itself
    // is const.
    ModelData_DrawingElement(points).Accept(addPoint);
    ASSERT_EQ(points.NumberOfPoints(), 1u);
    EXPECT_EQ(points.Point(0), ModelData_Point2d(2, 3));
}

TEST(ModelData_DrawingElementTest, TypedHandlesOfAnotherKindAreNull)
{
    const ModelData_DrawingElement curves = ModelData_DrawingCurveSet();
    EXPECT_EQ(curves.TypeId(), ModelData_DrawingCurveSet::GetTypeId());
    EXPECT_FALSE(ModelData_DrawingCurveSet(curves).IsNull());
    // Conversion to another kind gives null rather than a handle that misreads the object.
    EXPECT_TRUE(ModelData_DrawingPointSet(curves).IsNull());
    EXPECT_TRUE(ModelData_DrawingPiecewiseContour(curves).IsNull());
    // Type id 0 belongs to the null element, so it can't be taken for a curve set.
    EXPECT_EQ(ModelData_DrawingElement().TypeId(), 0u);
    EXPECT_TRUE(ModelData_DrawingCurveSet(ModelData_DrawingElement()).IsNull());
    EXPECT_NE(ModelData_DrawingCurveSet::GetTypeId(), ModelData_DrawingPiecewiseContour::GetTypeId());
    EXPECT_NE(ModelData_DrawingPointSet::GetTypeId(), ModelData_DrawingPiecewiseContour::GetTypeId());
}

TEST(ModelData_DrawingElementTest, AttributesKeepTheirOrderAndKind)
{
    ModelData_DrawingCurveSet curves;
    curves.AddAttribute(ModelData_DrawingDisplayOrderAttribute(7));
    // A null attribute is dropped, so the order value 3 lands at index 1 and the count is 2.
    curves.AddAttribute(ModelData_DrawingElementAttribute());
    curves.AddAttribute(ModelData_DrawingDisplayOrderAttribute(3));
    ASSERT_EQ(curves.NumberOfAttributes(), 2u);
    EXPECT_EQ(ModelData_DrawingDisplayOrderAttribute(curves.Attributes()[0]).Order(), 7u);
    EXPECT_EQ(ModelData_DrawingDisplayOrderAttribute(curves.Attributes()[1]).Order(), 3u);
    EXPECT_EQ(curves.Attributes()[0].TypeId(), ModelData_DrawingDisplayOrderAttribute::GetTypeId());

    ModelData_DrawingElement none;
    // Adding to a null element is ignored without an exception.
    none.AddAttribute(ModelData_DrawingDisplayOrderAttribute(1));
    EXPECT_EQ(none.NumberOfAttributes(), 0u);
}

TEST(ModelData_DrawingElementTest, CurveSetKeepsEveryCurveInOrderAndAnswersPastTheEnd)
{
    ModelData_DrawingCurveSet curves;
    curves.AddCurve(Segment(0, 0, 1, 0));
    // Unlike a contour, a curve set stores a null curve too, which keeps the indices in step with
    // the calls.
    curves.AddCurve(ModelData_Curve2d());
    curves.AddCurve(Circle());
    ASSERT_EQ(curves.NumberOfCurves(), 3u);
    EXPECT_EQ(curves.Curve(0).Type(), ModelData_Curve2d::Trimmed);
    EXPECT_TRUE(curves.Curve(1).IsNull());
    EXPECT_EQ(curves.Curve(2).Type(), ModelData_Curve2d::Circle);
    // An index past the end gives a null curve, so callers can't tell it from a stored null
    // without checking the count.
    EXPECT_TRUE(curves.Curve(3).IsNull());

    // ChangeCurves gives access to the stored list itself: erasing the null curve at index 1
    // shrinks the set. Both calls must reach the same list, or the iterator would not belong to
    // the container.
    curves.ChangeCurves().erase(curves.ChangeCurves().begin() + 1);
    EXPECT_EQ(curves.NumberOfCurves(), 2u);
}

// AddCurve reports whether the curve was taken, and a refused curve leaves the contour unchanged.
TEST(ModelData_DrawingElementTest, ContourTakesOnlyTrimmedCurvesAndBSplines)
{
    struct Case
    {
        const char* name;
        ModelData_Curve2d curve;
        bool added;
    };
    const Case cases[] = {
        {"segment", Segment(0, 0, 1, 0), true},
        {"B-spline", LinearBSpline(), true},
        {"full circle", Circle(), false},
        {"null", ModelData_Curve2d(), false},
    };
    ModelData_DrawingPiecewiseContour contour;
    std::size_t expected = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(contour.AddCurve(c.curve), c.added) << c.name;
        // The running count goes 1, 2, 2, 2 through the table, which catches a curve that is
        // refused by the return value but stored all the same.
        expected += c.added ? 1 : 0;
        EXPECT_EQ(contour.NumberOfCurves(), expected) << c.name;
    }
    EXPECT_EQ(contour.Curve(1).Type(), ModelData_Curve2d::BSpline);
    EXPECT_TRUE(contour.Curve(2).IsNull());
    // A null contour refuses even a curve of an accepted kind.
    EXPECT_FALSE(ModelData_DrawingPiecewiseContour(ModelData_DrawingElement()).AddCurve(Segment(0, 0, 1, 0)));
}

TEST(ModelData_DrawingElementTest, NullElementsAnswerEmpty)
{
    // The braces matter: with round brackets this would declare a function instead of a variable.
    const ModelData_DrawingPointSet points{ModelData_DrawingElement()};
    EXPECT_TRUE(points.IsNull());
    EXPECT_EQ(points.NumberOfPoints(), 0u);
    EXPECT_EQ(points.Point(0), ModelData_Point2d());
    ModelData_DrawingCurveSet curves{ModelData_DrawingElement()};
    EXPECT_EQ(curves.NumberOfCurves(), 0u);
    // This call gives access to a stored list, and a null element has none to offer, so it throws
    // where the reading calls answer empty.
    EXPECT_THROW(curves.ChangeCurves(), std::logic_error);
}

TEST(ModelData_DrawingHatchTest, ContoursKeepTheirTypesAndPatternValues)
{
    ModelData_DrawingHatch hatch;
    EXPECT_EQ(hatch.Pattern(), ModelData_DrawingHatch::Solid);
    EXPECT_DOUBLE_EQ(hatch.Scale(), 1.0);
    EXPECT_EQ(hatch.Style(), ModelData_DrawingHatch::Normal);

    // Both contours are empty but not null, so the hatch accepts them; curves may follow later.
    const ModelData_DrawingPiecewiseContour outer, inner;
    hatch.AddContour(outer, ModelData_DrawingHatch::Outer);
    // The null contour is skipped together with its type, so inner takes index 1 and types stay
    // paired with their contours.
    hatch.AddContour(ModelData_DrawingPiecewiseContour(ModelData_DrawingElement()), ModelData_DrawingHatch::Outer);
    hatch.AddContour(inner, ModelData_DrawingHatch::Inner);
    ASSERT_EQ(hatch.NumberOfContours(), 2u);
    EXPECT_EQ(hatch.Contour(0), outer);
    EXPECT_EQ(hatch.TypeOfContour(0), ModelData_DrawingHatch::Outer);
    EXPECT_EQ(hatch.Contour(1), inner);
    EXPECT_EQ(hatch.TypeOfContour(1), ModelData_DrawingHatch::Inner);
    EXPECT_TRUE(hatch.Contour(2).IsNull());

    // The contour is shared: curves added later belong to the hatch.
    ASSERT_TRUE(ModelData_DrawingPiecewiseContour(outer).AddCurve(
        ModelData_Curve2d(GCE2d_MakeSegment(gp_Pnt2d(0, 0), gp_Pnt2d(1, 0)).Value())));
    // The curve was added through a temporary handle made from outer, after the hatch had taken
    // the contour.
    EXPECT_EQ(hatch.Contour(0).NumberOfCurves(), 1u);

    hatch.SetPattern(ModelData_DrawingHatch::UserDefined);
    hatch.SetAngle(0.5);
    hatch.SetScale(1 / 25.4);
    hatch.SetStyle(ModelData_DrawingHatch::Double);
    ModelData_DrawingHatchDefinitionLine line;
    line.SetAngle(0.25);
    line.SetBasePoint(ModelData_Point2d(1, 1));
    line.SetOffset(ModelData_Vector2d(0, 3.175));
    line.AddDash(2.0);
    line.AddDash(-1.0);
    hatch.AddDefinitionLine(line);
    ASSERT_EQ(hatch.NumberOfDefinitionLines(), 1u);
    // Dash lengths keep their order and their sign.
    EXPECT_EQ(hatch.DefinitionLines()[0].Dashes(), (std::vector<double>{2.0, -1.0}));
    EXPECT_DOUBLE_EQ(hatch.DefinitionLines()[0].Offset().Y(), 3.175);
    EXPECT_EQ(hatch.Pattern(), ModelData_DrawingHatch::UserDefined);
    // The numeric values are fixed here, so inserting or reordering enumerators fails the test.
    EXPECT_EQ(static_cast<int>(ModelData_DrawingHatch::UserDefined), 1000);
    EXPECT_EQ(static_cast<int>(ModelData_DrawingHatch::ISO15), 22);
}

TEST(ModelData_DrawingLeaderTest, CurveSetsAreTheLeadersOwn)
{
    ModelData_DrawingLeader leader;
    EXPECT_EQ(leader.Arrow(), ModelData_DAT_ClosedFilled);
    EXPECT_EQ(leader.Sign(), ModelData_DrawingLeader::NoSign);
    EXPECT_FALSE(leader.HasLanding());
    EXPECT_TRUE(leader.Text().IsNull());
    // Branches() returns a handle to the leader's own set, so adding through the temporary changes
    // the leader.
    leader.Branches().AddCurve(ModelData_Curve2d(GCE2d_MakeSegment(gp_Pnt2d(0, 0), gp_Pnt2d(1, 0)).Value()));
    leader.ContentsGeometry().AddCurve(ModelData_Curve2d(GCE2d_MakeSegment(gp_Pnt2d(1, 0), gp_Pnt2d(2, 0)).Value()));
    EXPECT_EQ(leader.Branches().NumberOfCurves(), 1u);
    EXPECT_EQ(leader.ContentsGeometry().NumberOfCurves(), 1u);
    // The set left untouched stays empty, which shows that the three don't share one object.
    EXPECT_EQ(leader.AdditionalGeometry().NumberOfCurves(), 0u);
    EXPECT_NE(leader.Branches(), leader.ContentsGeometry());
    // A new leader starts with its own sets and sees nothing added to another.
    EXPECT_NE(ModelData_DrawingLeader().Branches(), leader.Branches());

    // A null leader returns null sets, and these count zero curves, so the calls can be chained
    // without a check in between.
    const ModelData_DrawingLeader none(nullptr);
    EXPECT_TRUE(none.Branches().IsNull());
    EXPECT_EQ(none.Branches().NumberOfCurves(), 0u);
}

} // namespace
} // namespace morva
