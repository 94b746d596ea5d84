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
#include "ModelData_DrawingPiecewiseContour.hxx"
#include "ModelData_DrawingPointSet.hxx"

namespace morva {
namespace {

ModelData_Curve2d Segment(double x1, double y1, double x2, double y2)
{
    return ModelData_Curve2d(GCE2d_MakeSegment(gp_Pnt2d(x1, y1), gp_Pnt2d(x2, y2)).Value());
}

ModelData_Curve2d Circle()
{
    return ModelData_Curve2d(new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.0));
}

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
    void Record(const char* kind, const ModelData_DrawingElement& element)
    {
        myKinds.push_back(kind);
        myElements.push_back(element);
    }
};

TEST(ModelData_DrawingElementTest, AcceptCallsTheVisitOfItsKindWithTheSameObject)
{
    const std::vector<ModelData_DrawingElement> elements = {
        ModelData_DrawingPointSet(), ModelData_DrawingCurveSet(), ModelData_DrawingPiecewiseContour(),
        ModelData_DrawingElement()};
    KindRecorder recorder;
    for (const ModelData_DrawingElement& element : elements) {
        element.Accept(recorder);
    }
    EXPECT_EQ(recorder.myKinds, (std::vector<std::string>{"points", "curves", "contour"}));
    ASSERT_EQ(recorder.myElements.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(recorder.myElements[i], elements[i]);
    }
}

TEST(ModelData_DrawingElementTest, ChangesThroughAVisitReachTheElement)
{
    class AddPoint : public ModelData_DrawingElementVoidVisitor
    {
    public:
        void operator()(ModelData_DrawingPointSet& element) override { element.AddPoint(ModelData_Point2d(2, 3)); }
    } addPoint;
    const ModelData_DrawingPointSet points;
    ModelData_DrawingElement(points).Accept(addPoint);
    ASSERT_EQ(points.NumberOfPoints(), 1u);
    EXPECT_EQ(points.Point(0), ModelData_Point2d(2, 3));
}

TEST(ModelData_DrawingElementTest, TypedHandlesOfAnotherKindAreNull)
{
    const ModelData_DrawingElement curves = ModelData_DrawingCurveSet();
    EXPECT_EQ(curves.TypeId(), ModelData_DrawingCurveSet::GetTypeId());
    EXPECT_FALSE(ModelData_DrawingCurveSet(curves).IsNull());
    EXPECT_TRUE(ModelData_DrawingPointSet(curves).IsNull());
    EXPECT_TRUE(ModelData_DrawingPiecewiseContour(curves).IsNull());
    EXPECT_EQ(ModelData_DrawingElement().TypeId(), 0u);
    EXPECT_TRUE(ModelData_DrawingCurveSet(ModelData_DrawingElement()).IsNull());
    EXPECT_NE(ModelData_DrawingCurveSet::GetTypeId(), ModelData_DrawingPiecewiseContour::GetTypeId());
    EXPECT_NE(ModelData_DrawingPointSet::GetTypeId(), ModelData_DrawingPiecewiseContour::GetTypeId());
}

TEST(ModelData_DrawingElementTest, AttributesKeepTheirOrderAndKind)
{
    ModelData_DrawingCurveSet curves;
    curves.AddAttribute(ModelData_DrawingDisplayOrderAttribute(7));
    curves.AddAttribute(ModelData_DrawingElementAttribute());
    curves.AddAttribute(ModelData_DrawingDisplayOrderAttribute(3));
    ASSERT_EQ(curves.NumberOfAttributes(), 2u);
    EXPECT_EQ(ModelData_DrawingDisplayOrderAttribute(curves.Attributes()[0]).Order(), 7u);
    EXPECT_EQ(ModelData_DrawingDisplayOrderAttribute(curves.Attributes()[1]).Order(), 3u);
    EXPECT_EQ(curves.Attributes()[0].TypeId(), ModelData_DrawingDisplayOrderAttribute::GetTypeId());

    ModelData_DrawingElement none;
    none.AddAttribute(ModelData_DrawingDisplayOrderAttribute(1));
    EXPECT_EQ(none.NumberOfAttributes(), 0u);
}

TEST(ModelData_DrawingElementTest, CurveSetKeepsEveryCurveInOrderAndAnswersPastTheEnd)
{
    ModelData_DrawingCurveSet curves;
    curves.AddCurve(Segment(0, 0, 1, 0));
    curves.AddCurve(ModelData_Curve2d());
    curves.AddCurve(Circle());
    ASSERT_EQ(curves.NumberOfCurves(), 3u);
    EXPECT_EQ(curves.Curve(0).Type(), ModelData_Curve2d::Trimmed);
    EXPECT_TRUE(curves.Curve(1).IsNull());
    EXPECT_EQ(curves.Curve(2).Type(), ModelData_Curve2d::Circle);
    EXPECT_TRUE(curves.Curve(3).IsNull());

    curves.ChangeCurves().erase(curves.ChangeCurves().begin() + 1);
    EXPECT_EQ(curves.NumberOfCurves(), 2u);
}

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
        expected += c.added ? 1 : 0;
        EXPECT_EQ(contour.NumberOfCurves(), expected) << c.name;
    }
    EXPECT_EQ(contour.Curve(1).Type(), ModelData_Curve2d::BSpline);
    EXPECT_TRUE(contour.Curve(2).IsNull());
    EXPECT_FALSE(ModelData_DrawingPiecewiseContour(ModelData_DrawingElement()).AddCurve(Segment(0, 0, 1, 0)));
}

TEST(ModelData_DrawingElementTest, NullElementsAnswerEmpty)
{
    const ModelData_DrawingPointSet points{ModelData_DrawingElement()};
    EXPECT_TRUE(points.IsNull());
    EXPECT_EQ(points.NumberOfPoints(), 0u);
    EXPECT_EQ(points.Point(0), ModelData_Point2d());
    ModelData_DrawingCurveSet curves{ModelData_DrawingElement()};
    EXPECT_EQ(curves.NumberOfCurves(), 0u);
    EXPECT_THROW(curves.ChangeCurves(), std::logic_error);
}

} // namespace
} // namespace morva
