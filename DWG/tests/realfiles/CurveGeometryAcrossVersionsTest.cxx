// One drawing saved to every version must read the same: the small
// single-entity drawings of libredwg/20xx give, in each version, the
// geometry the R2000 file gives, and their curve objects are consumed
// exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <Base_ProgressStatus.hxx>

#include "DWGBase_ClassName.hxx"
#include "DWGBase_VoidVisitor.hxx"
#include "DWGRM_Parser.hxx"
#include "DWGSchema_3DFace.hxx"
#include "DWGSchema_Arc.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Circle.hxx"
#include "DWGSchema_Ellipse.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_Solid.hxx"
#include "DWGSchema_Spline.hxx"
#include "LogCapture.hxx"
#include "TestData.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

// Every value of the geometry, each with a name that says where it is.
using Values = std::vector<std::pair<std::string, double>>;

class GeometryRecorder : public DWGBase_VoidVisitor<0>
{
public:
    using DWGBase_VoidVisitor<0>::operator();

    Values values;

    void operator()(const DWGSchema_Line& o) override
    {
        Point("start", o.startPoint);
        Point("end", o.endPoint);
        Point("extrusion", o.extrusion);
        Add("thickness", o.thickness);
    }
    void operator()(const DWGSchema_Arc& o) override
    {
        Point("center", o.center);
        Point("extrusion", o.extrusion);
        Add("radius", o.radius);
        Add("thickness", o.thickness);
        Add("start angle", o.startAngle);
        Add("end angle", o.endAngle);
    }
    void operator()(const DWGSchema_Circle& o) override
    {
        Point("center", o.center);
        Point("extrusion", o.extrusion);
        Add("radius", o.radius);
        Add("thickness", o.thickness);
    }
    void operator()(const DWGSchema_Ellipse& o) override
    {
        Point("center", o.center);
        Point("major axis", o.majorAxis);
        Point("extrusion", o.extrusion);
        Add("axis ratio", o.axisRatio);
        Add("start angle", o.startAngle);
        Add("end angle", o.endAngle);
    }
    void operator()(const DWGSchema_Spline& o) override
    {
        Add("degree", o.degree);
        Add("has control points", o.controlPoints != nullptr);
        Add("has fit points", o.fitPoints != nullptr);
        if (o.controlPoints) {
            const auto& c = *o.controlPoints;
            Add("rational", c.rational);
            Add("closed", c.closed);
            Add("periodic", c.periodic);
            List("knot", c.knots);
            List("weight", c.weights);
            Points("control point", c.controlPoints);
        }
        if (o.fitPoints) {
            const auto& f = *o.fitPoints;
            Point("start tangent", f.startTangent);
            Point("end tangent", f.endTangent);
            Points("fit point", f.fitPoints);
        }
    }
    void operator()(const DWGSchema_LWPolyline& o) override
    {
        Add("closed", o.closed);
        Add("point count", double(o.points.size()));
        for (std::size_t i = 0; i < o.points.size(); ++i) {
            Add("point " + std::to_string(i) + " x", o.points[i].x);
            Add("point " + std::to_string(i) + " y", o.points[i].y);
        }
        List("bulge", o.bulges);
    }
    void operator()(const DWGSchema_3DFace& o) override
    {
        for (const auto& corner : o.corners) {
            Point("corner", corner);
        }
    }
    void operator()(const DWGSchema_Solid& o) override
    {
        Add("thickness", o.thickness);
        Add("elevation", o.elevation);
        for (const auto& corner : o.corners) {
            Add("corner x", corner.x);
            Add("corner y", corner.y);
        }
        Point("extrusion", o.extrusion);
    }

private:
    void Add(const std::string& name, double value) { values.emplace_back(name, value); }
    void Point(const std::string& name, const DWGBase_Point3d& p)
    {
        Add(name + " x", p.x);
        Add(name + " y", p.y);
        Add(name + " z", p.z);
    }
    void Points(const std::string& name, const DWGBase_Vector<DWGBase_Point3d>& points)
    {
        Add(name + " count", double(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i) {
            Point(name + " " + std::to_string(i), points[i]);
        }
    }
    void List(const std::string& name, const DWGBase_Vector<double>& list)
    {
        Add(name + " count", double(list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) {
            Add(name + " " + std::to_string(i), list[i]);
        }
    }
};

struct Drawing
{
    std::vector<std::string> entities; //!< handle and class of each model-space entity
    Values values;
    std::map<std::string, DWGBase_ReadReport::Consumption> consumption;
};

Drawing Read(const std::string& relative)
{
    Base_ProgressStatus status;
    dwgtest::LogCapture quiet;
    const auto model = DWGRM_Parser::ParseFile(status, Base_UTF16String(dwgtest::FullPath(relative)));
    Drawing drawing;
    if (!model || !model->modelSpace) {
        return drawing;
    }
    drawing.consumption = model->report.consumption;
    for (const DWGSchema_Object* child : model->modelSpace->children) {
        drawing.entities.push_back(std::to_string(child->handle) + " " + DWGBase_ClassName(typeid(*child)));
        GeometryRecorder recorder;
        child->Accept(recorder);
        drawing.values.insert(drawing.values.end(), recorder.values.begin(), recorder.values.end());
    }
    return drawing;
}

} // namespace

TEST(RealFiles, CurvesReadTheSameInEveryVersion)
{
    DWGTEST_REQUIRE_DATA();
    const char* const kDrawings[] = {"Arc", "Ellipse", "Spline", "Polyline", "circle", "Line", "Donut", "Polygon"};
    const char* const kLaterVersions[] = {"2007", "2010", "2013", "2018"};
    const char* const kCurveClasses[] = {"DWGSchema_Arc",        "DWGSchema_Circle", "DWGSchema_Ellipse",
                                         "DWGSchema_LWPolyline", "DWGSchema_Line",   "DWGSchema_Spline"};
    for (const char* name : kDrawings) {
        SCOPED_TRACE(name);
        const Drawing reference = Read(std::string("libredwg/2000/") + name + ".dwg");
        ASSERT_FALSE(reference.entities.empty());
        ASSERT_FALSE(reference.values.empty());
        for (const char* version : kLaterVersions) {
            SCOPED_TRACE(version);
            const Drawing drawing = Read(std::string("libredwg/") + version + "/" + name + ".dwg");
            EXPECT_EQ(drawing.entities, reference.entities);
            ASSERT_EQ(drawing.values.size(), reference.values.size());
            for (std::size_t i = 0; i < drawing.values.size(); ++i) {
                EXPECT_EQ(drawing.values[i].first, reference.values[i].first);
                EXPECT_NEAR(drawing.values[i].second, reference.values[i].second, 1e-9)
                    << drawing.values[i].first;
            }
            for (const char* curve : kCurveClasses) {
                const auto it = drawing.consumption.find(curve);
                if (it != drawing.consumption.end()) {
                    EXPECT_EQ(it->second.shortRead + it->second.over, 0u) << curve;
                }
            }
        }
    }
}
