// An entity whose geometry the SDK refuses while it is converted or placed
// costs that entity only: its element is left out with one warning naming
// its handle, and the drawing keeps everything else.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <Base_Logger.hxx>

#include "DWGSchema_Arc.hxx"
#include "DWGSchema_Circle.hxx"
#include "DWGSchema_ComplexEntity.hxx"
#include "DWGSchema_Ellipse.hxx"
#include "DrawingTestModel.hxx"
#include "LogCapture.hxx"

using namespace drawingtest;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct FailureCase
{
    const char* name;
    // Adds the entity that fails to the block, on the layer, and returns it.
    std::function<const DWGSchema_Object&(TestModel&, DWGSchema_BlockHeader&, const DWGSchema_Layer&)> build;
    // The scale of the insert that places it; 0: drawn in model space.
    double insertScale;
};

class DrawingEntityFailureTest : public ::testing::TestWithParam<FailureCase>
{};

TEST_P(DrawingEntityFailureTest, TheEntityIsLeftOutWithAWarningAndTheRestIsDrawn)
{
    TestModel test;
    const auto& layer = test.Layer("0");
    auto& modelSpace = test.ModelSpace();
    auto& block = test.Block("Scaled");
    test.Line(modelSpace, &layer, 0, 0, 1, 0);
    const DWGSchema_Object& failing = GetParam().build(test, GetParam().insertScale != 0.0 ? block : modelSpace, layer);
    if (GetParam().insertScale != 0.0) {
        const double scale = GetParam().insertScale;
        test.Insert(modelSpace, &layer, block, 0, 0).scale = {scale, scale, scale};
    }
    test.Line(modelSpace, &layer, 0, 1, 1, 1);

    dwgtest::LogCapture log;
    ModelData_Drawing drawing(nullptr);
    ASSERT_NO_THROW(drawing = test.Build());
    const ModelData_DrawingView view = ViewOf(drawing, "Model");
    ASSERT_FALSE(view.IsNull());
    ASSERT_EQ(view.NumberOfElements(), 1u);
    EXPECT_EQ(ModelData_DrawingCurveSet(view.Element(0)).NumberOfCurves(), 2u);
    ASSERT_EQ(log.records.size(), 1u);
    EXPECT_EQ(log.records[0].level, Base_Logger::Warning);
    EXPECT_NE(log.records[0].message.find("DWG object " + std::to_string(failing.handle) + " "), std::string::npos)
        << log.records[0].message;
}

template <typename T>
T& Flat(TestModel& test, DWGSchema_BlockHeader& block, const DWGSchema_Layer& layer)
{
    T& entity = test.Entity<T>(block, &layer);
    entity.extrusion = {0.0, 0.0, 1.0};
    return entity;
}

const FailureCase kFailures[] = {
    {"EllipseTrimmedToATinyRangeFacingDown",
     [](TestModel& test, DWGSchema_BlockHeader& block, const DWGSchema_Layer& layer) -> const DWGSchema_Object& {
         auto& ellipse = Flat<DWGSchema_Ellipse>(test, block, layer);
         ellipse.extrusion = {0.0, 0.0, -1.0};
         ellipse.majorAxis = {2.0, 0.0, 0.0};
         ellipse.axisRatio = 0.5;
         ellipse.startAngle = 0.0;
         ellipse.endAngle = 1e-20;
         return ellipse;
     },
     0.0},
    {"ComplexEntityArcOfATinySweep",
     [](TestModel& test, DWGSchema_BlockHeader& block, const DWGSchema_Layer& layer) -> const DWGSchema_Object& {
         auto& complex = test.Entity<DWGSchema_ComplexEntity>(block, &layer);
         DWGSchema_ComplexEntity::Arc arc;
         arc.radius = 1.0;
         arc.sweepAngle = 1e-20;
         arc.normal = {0.0, 0.0, 1.0};
         // Starting a quarter turn round, the sweep is lost in rounding.
         arc.start = {0.0, 1.0, 0.0};
         complex.second.arcs.push_back(arc);
         return complex;
     },
     0.0},
    {"CircleOfRadius1e300InAnInsertScaled1e10",
     [](TestModel& test, DWGSchema_BlockHeader& block, const DWGSchema_Layer& layer) -> const DWGSchema_Object& {
         auto& circle = Flat<DWGSchema_Circle>(test, block, layer);
         circle.radius = 1e300;
         return circle;
     },
     1e10},
    {"EllipseOfAxis1e150InAnInsertScaled1e200",
     [](TestModel& test, DWGSchema_BlockHeader& block, const DWGSchema_Layer& layer) -> const DWGSchema_Object& {
         auto& ellipse = Flat<DWGSchema_Ellipse>(test, block, layer);
         ellipse.majorAxis = {1e150, 0.0, 0.0};
         ellipse.axisRatio = 0.5;
         ellipse.endAngle = 2.0 * kPi;
         return ellipse;
     },
     1e200},
    {"ArcOfRadius1e300InAnInsertScaled1e10",
     [](TestModel& test, DWGSchema_BlockHeader& block, const DWGSchema_Layer& layer) -> const DWGSchema_Object& {
         auto& arc = Flat<DWGSchema_Arc>(test, block, layer);
         arc.radius = 1e300;
         arc.startAngle = 0.0;
         arc.endAngle = kPi / 2.0;
         return arc;
     },
     1e10},
};

TEST(DrawingEntityFailureLogTest, TheFirstTwentyEntitiesLeftOutAreLogged)
{
    TestModel test;
    const auto& layer = test.Layer("0");
    auto& modelSpace = test.ModelSpace();
    for (int i = 0; i < 30; ++i) {
        kFailures[0].build(test, modelSpace, layer);
    }
    test.Line(modelSpace, &layer, 0, 0, 1, 0);

    dwgtest::LogCapture log;
    const ModelData_DrawingView view = ViewOf(test.Build(), "Model");
    ASSERT_FALSE(view.IsNull());
    EXPECT_EQ(ModelData_DrawingCurveSet(view.Element(0)).NumberOfCurves(), 1u);
    EXPECT_EQ(log.records.size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(Failures, DrawingEntityFailureTest, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

} // namespace
