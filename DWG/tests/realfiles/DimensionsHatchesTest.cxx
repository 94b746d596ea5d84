// Dimensions and hatches of the real drawings: the same drawing saved in
// every version reads the same values, every dimension's measured value
// agrees with its definition points, and the hatch-pattern sample holds the
// patterns of the master sample.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>


#include "DWGBase_ClassName.hxx"
#include "DWGSchema_ArcDimension.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Circle.hxx"
#include "DWGSchema_DimensionAligned.hxx"
#include "DWGSchema_DimensionAngular2Line.hxx"
#include "DWGSchema_DimensionDiameter.hxx"
#include "DWGSchema_DimensionLinear.hxx"
#include "DWGSchema_DimensionRadius.hxx"
#include "DWGSchema_Ellipse.hxx"
#include "DWGSchema_Hatch.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_Spline.hxx"
#include "LogCapture.hxx"
#include "RealFileParse.hxx"
#include "TestData.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

const char* const kMasterVersions[] = {"AC1015", "AC1021", "AC1024", "AC1027", "AC1032"};

template <typename T>
std::map<uint64_t, const T*> ObjectsOf(const DWGBase_Model& model)
{
    std::map<uint64_t, const T*> out;
    for (const auto& o : model.objects) {
        if (const auto* object = dynamic_cast<const T*>(o.get())) {
            out[object->handle] = object;
        }
    }
    return out;
}

// Values as text, exact to the last bit, so that two reads compare as strings.
class Text
{
public:
    Text& operator<<(double v)
    {
        char buf[40];
        std::snprintf(buf, sizeof buf, " %.17g", v);
        myText += buf;
        return *this;
    }
    Text& operator<<(const char* s)
    {
        myText += ' ';
        myText += s;
        return *this;
    }
    Text& operator<<(const DWGBase_Point3d& p) { return *this << p.x << p.y << p.z; }
    Text& operator<<(const DWGBase_Point2d& p) { return *this << p.x << p.y; }
    Text& operator<<(const DWGBase_String& s)
    {
        return *this << ("\"" + std::string(s.c_str()) + "\"").c_str();
    }
    const std::string& str() const { return myText; }

private:
    std::string myText;
};

std::string Describe(const DWGSchema_Object& curve)
{
    Text t;
    if (const auto* line = dynamic_cast<const DWGSchema_Line*>(&curve)) {
        t << "line" << line->startPoint << line->endPoint;
    } else if (const auto* circle = dynamic_cast<const DWGSchema_Circle*>(&curve)) {
        t << "arc" << circle->center << circle->radius;
        if (circle->arcRange) {
            t << circle->arcRange->startAngle << circle->arcRange->endAngle
              << (circle->arcRange->counterClockwise ? "ccw" : "cw");
        }
    } else if (const auto* ellipse = dynamic_cast<const DWGSchema_Ellipse*>(&curve)) {
        t << "ellipse" << ellipse->center << ellipse->majorAxis << ellipse->axisRatio << ellipse->startAngle
          << ellipse->endAngle << (ellipse->counterClockwise ? "ccw" : "cw");
    } else if (const auto* spline = dynamic_cast<const DWGSchema_Spline*>(&curve)) {
        t << "spline" << double(spline->degree);
        if (spline->controlPoints) {
            for (double k : spline->controlPoints->knots) {
                t << k;
            }
            for (const auto& p : spline->controlPoints->controlPoints) {
                t << p;
            }
            for (double w : spline->controlPoints->weights) {
                t << w;
            }
        }
        // Fit data is stored only from R2010 on.
    } else if (const auto* polyline = dynamic_cast<const DWGSchema_LWPolyline*>(&curve)) {
        t << "polyline" << (polyline->closed ? "closed" : "open");
        for (std::size_t i = 0; i < polyline->points.size(); ++i) {
            t << polyline->points[i] << polyline->bulges.at(i);
        }
    } else {
        t << DWGBase_ClassName(typeid(curve)).c_str();
    }
    return t.str();
}

std::string Describe(const DWGSchema_Hatch& hatch)
{
    Text t;
    t << hatch.patternName << (hatch.solidFill ? "solid" : "pattern") << (hatch.associative ? "associative" : "")
      << double(hatch.style) << double(hatch.patternType) << hatch.patternScale << hatch.patternAngle
      << (hatch.doubled ? "double" : "");
    for (std::size_t i = 0; i < hatch.paths.size(); ++i) {
        t << "path" << double(hatch.pathFlags.at(i)) << (hatch.polylinePaths.at(i) ? "polyline" : "edges");
        for (const auto& curve : hatch.paths[i]) {
            t << Describe(*curve).c_str();
        }
    }
    for (const auto& line : hatch.patternLines) {
        t << "line" << line.angle << line.basePoint << line.offset;
        for (double dash : line.dashes) {
            t << dash;
        }
    }
    return t.str();
}

std::string Describe(const DWGSchema_Dimension& dim)
{
    Text t;
    t << DWGBase_ClassName(typeid(dim)).c_str() << dim.extrusion << dim.textMidpoint << dim.userText
      << dim.cloneInsertionPoint << dim.elevation << dim.textRotation << dim.horizontalDirection
      << dim.insertionScale << dim.insertionRotation << double(dim.attachmentPoint) << double(dim.lineSpacingStyle)
      << dim.lineSpacingFactor << dim.actualMeasurement << (dim.block ? double(dim.block->handle) : -1.0);
    if (const auto* x = dynamic_cast<const DWGSchema_DimensionAligned*>(&dim)) {
        t << x->firstExtensionLinePoint << x->secondExtensionLinePoint << x->dimensionLinePoint
          << x->extensionLineRotation;
    } else if (const auto* x = dynamic_cast<const DWGSchema_DimensionLinear*>(&dim)) {
        t << x->firstExtensionLinePoint << x->secondExtensionLinePoint << x->dimensionLinePoint
          << x->extensionLineRotation << x->dimensionRotation;
    } else if (const auto* x = dynamic_cast<const DWGSchema_DimensionAngular2Line*>(&dim)) {
        t << x->arcPoint << x->firstLineStart << x->firstLineEnd << x->secondLineStart << x->secondLineEnd;
    } else if (const auto* x = dynamic_cast<const DWGSchema_DimensionDiameter*>(&dim)) {
        t << x->firstChordPoint << x->secondChordPoint << x->leaderLength;
    } else if (const auto* x = dynamic_cast<const DWGSchema_DimensionRadius*>(&dim)) {
        t << x->centerPoint << x->circlePoint << x->leaderLength;
    } else if (const auto* x = dynamic_cast<const DWGSchema_ArcDimension*>(&dim)) {
        t << x->definitionPoint << x->firstExtensionLinePoint << x->secondExtensionLinePoint << x->arcCenter
          << x->firstLeaderPoint << x->secondLeaderPoint << x->startAngle << x->endAngle
          << (x->partial ? "partial" : "") << (x->hasLeader ? "leader" : "");
    }
    return t.str();
}

double Distance(const DWGBase_Point3d& a, const DWGBase_Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

//! The value a dimension measures, from its definition points (the
//! candidates when the points leave a choice).
std::vector<double> MeasuredByPoints(const DWGSchema_Dimension& dim)
{
    const double pi = 3.14159265358979323846;
    if (const auto* x = dynamic_cast<const DWGSchema_DimensionAligned*>(&dim)) {
        return {Distance(x->firstExtensionLinePoint, x->secondExtensionLinePoint)};
    }
    if (const auto* x = dynamic_cast<const DWGSchema_DimensionLinear*>(&dim)) {
        const DWGBase_Point3d& a = x->firstExtensionLinePoint;
        const DWGBase_Point3d& b = x->secondExtensionLinePoint;
        return {std::abs((b.x - a.x) * std::cos(x->dimensionRotation) + (b.y - a.y) * std::sin(x->dimensionRotation))};
    }
    if (const auto* x = dynamic_cast<const DWGSchema_DimensionAngular2Line*>(&dim)) {
        const DWGBase_Point3d& a = x->firstLineStart;
        const DWGBase_Point3d& b = x->firstLineEnd;
        const DWGBase_Point3d& c = x->secondLineStart;
        const DWGBase_Point3d& e = x->secondLineEnd;
        const double first = std::atan2(b.y - a.y, b.x - a.x);
        const double second = std::atan2(e.y - c.y, e.x - c.x);
        const double between = std::fmod(std::abs(first - second), pi);
        return {between, pi - between};
    }
    if (const auto* x = dynamic_cast<const DWGSchema_DimensionDiameter*>(&dim)) {
        return {Distance(x->firstChordPoint, x->secondChordPoint)};
    }
    if (const auto* x = dynamic_cast<const DWGSchema_DimensionRadius*>(&dim)) {
        return {Distance(x->centerPoint, x->circlePoint)};
    }
    if (const auto* x = dynamic_cast<const DWGSchema_ArcDimension*>(&dim)) {
        double sweep = std::fmod(x->endAngle - x->startAngle, 2 * pi);
        if (sweep < 0) {
            sweep += 2 * pi;
        }
        return {Distance(x->arcCenter, x->firstExtensionLinePoint) * sweep};
    }
    return {};
}

} // namespace

TEST(RealFiles, MasterSampleHatchesReadTheSameInEveryVersion)
{
    DWGTEST_REQUIRE_DATA();
    std::map<uint64_t, std::string> first;
    for (const char* version : kMasterVersions) {
        SCOPED_TRACE(version);
        const auto model = dwgtest::ParseFileQuietly(std::string("acadsharp/samples/sample_") + version + ".dwg");
        ASSERT_TRUE(model);
        const auto hatches = ObjectsOf<DWGSchema_Hatch>(*model);
        ASSERT_EQ(hatches.size(), 8u);
        std::map<uint64_t, std::string> described;
        for (const auto& [handle, hatch] : hatches) {
            described[handle] = Describe(*hatch);
            EXPECT_EQ(hatch->paths.size(), hatch->pathFlags.size());
            EXPECT_FALSE(hatch->paths.empty()) << handle;
        }
        if (first.empty()) {
            first = described;
            // Four rectangles of four lines: ANSI31, AR-PARQ1 and two solids.
            const DWGSchema_Hatch& ansi = *hatches.at(858);
            EXPECT_EQ(std::string(ansi.patternName.c_str()), "ANSI31");
            ASSERT_EQ(ansi.paths.size(), 1u);
            EXPECT_EQ(ansi.paths[0].size(), 4u);
            EXPECT_EQ(ansi.patternLines.size(), 1u);
            EXPECT_TRUE(hatches.at(881)->solidFill);
            EXPECT_TRUE(hatches.at(881)->patternLines.empty());
            EXPECT_EQ(hatches.at(878)->patternLines.size(), 14u);
        } else {
            EXPECT_EQ(described, first);
        }
    }
}

TEST(RealFiles, HatchPatternSampleHoldsTheMasterSamplesCustomPatterns)
{
    DWGTEST_REQUIRE_DATA();
    const auto patterns = dwgtest::ParseFileQuietly("acadsharp/samples/patterns/hatch_pattern.dwg");
    const auto master = dwgtest::ParseFileQuietly("acadsharp/samples/sample_AC1032.dwg");
    ASSERT_TRUE(patterns && master);
    std::map<std::string, const DWGSchema_Hatch*> byName;
    for (const auto& [handle, hatch] : ObjectsOf<DWGSchema_Hatch>(*master)) {
        byName[hatch->patternName.c_str()] = hatch;
    }
    const std::map<std::string, std::size_t> expected = {
        {"HSBDR3E0", 78}, {"HSHP21E0", 69}, {"HSHP31E0", 55}, {"HVEGE100", 232}};
    const auto hatches = ObjectsOf<DWGSchema_Hatch>(*patterns);
    ASSERT_EQ(hatches.size(), expected.size());
    for (const auto& [handle, hatch] : hatches) {
        const std::string name = hatch->patternName.c_str();
        SCOPED_TRACE(name);
        ASSERT_EQ(expected.count(name), 1u);
        ASSERT_EQ(byName.count(name), 1u);
        const DWGSchema_Hatch& other = *byName.at(name);
        EXPECT_EQ(hatch->patternType, uint32_t(DWGSchema_Hatch::Custom));
        EXPECT_EQ(hatch->patternScale, other.patternScale);
        EXPECT_EQ(hatch->pathFlags, other.pathFlags);
        ASSERT_EQ(hatch->patternLines.size(), expected.at(name));
        ASSERT_EQ(other.patternLines.size(), expected.at(name));
        // The same lines, moved with the hatch's origin.
        const double dx = other.patternLines[0].basePoint.x - hatch->patternLines[0].basePoint.x;
        const double dy = other.patternLines[0].basePoint.y - hatch->patternLines[0].basePoint.y;
        for (std::size_t i = 0; i < hatch->patternLines.size(); ++i) {
            const auto& a = hatch->patternLines[i];
            const auto& b = other.patternLines[i];
            EXPECT_NEAR(a.angle, b.angle, 1e-9) << i;
            EXPECT_NEAR(a.offset.x, b.offset.x, 1e-9) << i;
            EXPECT_NEAR(a.offset.y, b.offset.y, 1e-9) << i;
            EXPECT_NEAR(a.basePoint.x + dx, b.basePoint.x, 1e-9) << i;
            EXPECT_NEAR(a.basePoint.y + dy, b.basePoint.y, 1e-9) << i;
            ASSERT_EQ(a.dashes.size(), b.dashes.size()) << i;
            for (std::size_t j = 0; j < a.dashes.size(); ++j) {
                EXPECT_NEAR(a.dashes[j], b.dashes[j], 1e-9) << i << " " << j;
            }
        }
        // One path each: a closed four-sided polyline or four lines.
        ASSERT_EQ(hatch->paths.size(), 1u);
        const bool polyline = hatch->polylinePaths[0];
        ASSERT_EQ(hatch->paths[0].size(), polyline ? 1u : 4u);
        if (polyline) {
            const auto* p = dynamic_cast<const DWGSchema_LWPolyline*>(hatch->paths[0][0].get());
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(p->closed);
            EXPECT_EQ(p->points.size(), 4u);
        }
    }
}

TEST(RealFiles, DimensionsReadTheSameValuesInEveryVersion)
{
    DWGTEST_REQUIRE_DATA();
    const std::vector<std::vector<std::string>> drawings = {
        {"acadsharp/samples/sample_AC1015.dwg", "acadsharp/samples/sample_AC1021.dwg",
         "acadsharp/samples/sample_AC1024.dwg", "acadsharp/samples/sample_AC1027.dwg",
         "acadsharp/samples/sample_AC1032.dwg"},
        {"libredwg/example_2000.dwg", "libredwg/example_2007.dwg", "libredwg/example_2010.dwg",
         "libredwg/example_2013.dwg", "libredwg/example_2018.dwg"},
    };
    const std::size_t counts[] = {8, 7};
    for (std::size_t d = 0; d < drawings.size(); ++d) {
        std::map<uint64_t, std::string> first;
        for (const std::string& path : drawings[d]) {
            SCOPED_TRACE(path);
            const auto model = dwgtest::ParseFileQuietly(path);
            ASSERT_TRUE(model);
            std::map<uint64_t, std::string> described;
            for (const auto& [handle, dim] : ObjectsOf<DWGSchema_Dimension>(*model)) {
                described[handle] = Describe(*dim);
                const bool r2000 = path.find("AC1015") != std::string::npos || path.find("2000") != std::string::npos;
                EXPECT_EQ(bool(dim->flipFirstArrow), !r2000) << handle;
            }
            EXPECT_EQ(described.size(), counts[d]);
            if (first.empty()) {
                first = described;
            } else {
                EXPECT_EQ(described, first);
            }
        }
    }
}

TEST(RealFiles, EveryDimensionMeasuresWhatItsPointsSayAndHasItsBlock)
{
    DWGTEST_REQUIRE_DATA();
    std::size_t checked = 0;
    for (const auto& file : dwgtest::SupportedFiles()) {
        SCOPED_TRACE(file.path);
        const auto model = dwgtest::ParseFileQuietly(file.path);
        ASSERT_TRUE(model);
        for (const auto& [handle, dim] : ObjectsOf<DWGSchema_Dimension>(*model)) {
            const std::vector<double> candidates = MeasuredByPoints(*dim);
            ASSERT_FALSE(candidates.empty()) << handle;
            bool matches = false;
            for (double value : candidates) {
                matches = matches || std::abs(value - dim->actualMeasurement) <= 1e-6 * std::max(1.0, value);
            }
            EXPECT_TRUE(matches) << handle << " measures " << dim->actualMeasurement << ", its points give "
                                 << candidates[0];
            ASSERT_NE(dim->block, nullptr) << handle;
            EXPECT_EQ(std::string(dim->block->name.c_str()), "*D") << handle;
            ++checked;
        }
    }
    EXPECT_GE(checked, 60u);
}
