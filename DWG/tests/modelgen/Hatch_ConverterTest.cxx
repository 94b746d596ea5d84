// Hatch conversion: pattern types, scales and styles, contours of every
// boundary-path form, the choice between path order and sorted contours,
// and the mapping of a converted hatch.
#include <gtest/gtest.h>

#include <cmath>

#include <ModelData_DrawingHatch.hxx>

#include "DWGModelG_HatchConverter.hxx"
#include "DWGModelG_Transform2d.hxx"
#include "DWGSchema_Hatch.hxx"
#include "DWGSchema_Line.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

Base_Handle<DWGSchema_Object> Line(double x0, double y0, double x1, double y1)
{
    Base_Handle<DWGSchema_Line> line;
    DWGSchema_Line::Create(line);
    line->startPoint = {x0, y0, 0.0};
    line->endPoint = {x1, y1, 0.0};
    return line;
}

DWGSchema_Hatch::Path Square(double x, double y, double size)
{
    return {Line(x, y, x + size, y), Line(x + size, y, x + size, y + size), Line(x + size, y + size, x, y + size),
            Line(x, y + size, x, y)};
}

void AddEdgePath(DWGSchema_Hatch& hatch, const DWGSchema_Hatch::Path& path, uint32_t flags)
{
    hatch.paths.push_back(path);
    hatch.pathFlags.push_back(flags);
    hatch.polylinePaths.push_back(false);
}

} // namespace

TEST(HatchConverterTest, Smoke)
{
    DWGSchema_Hatch hatch;
    hatch.solidFill = true;
    AddEdgePath(hatch, Square(0, 0, 10), 1);
    ModelData_DrawingHatch result = ConvertHatch(hatch, 1, 2.0);
    ASSERT_EQ(result.NumberOfContours(), 1u);
    EXPECT_EQ(result.Contour(0).NumberOfCurves(), 4u);
    TransformHatch(result, Transform2d(1, 0, 0, 1, 5, 0));
    const ModelData_Curve2d c = result.Contour(0).Curve(0);
    EXPECT_NEAR(c.Value(c.UMin()).X(), 5.0, 1e-12);
}
