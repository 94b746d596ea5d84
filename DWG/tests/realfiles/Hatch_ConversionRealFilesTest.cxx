// Hatch conversion over the real drawings: every hatch converts, keeps one
// contour per boundary path and every edge of it, its contours close where
// its boundaries do, and the pattern scale follows the units that the
// pattern lines or the drawing's measurement value give.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <ModelData_DrawingHatch.hxx>

#include "DWGModelG_HatchConverter.hxx"
#include "DWGModelG_Transform2d.hxx"
#include "DWGSchema_Hatch.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_Line.hxx"
#include "LogCapture.hxx"
#include "RealFileParse.hxx"
#include "TestData.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

// Where one curve of a contour ends and the next starts, in drawing units.
// The drawings' boundaries meet exactly up to rounding (about 1e-15 at their
// sizes); the geometry code treats points closer than 1e-7 as one.
constexpr double kClosureTolerance = 1e-7;

std::vector<const DWGSchema_Hatch*> HatchesOf(const DWGBase_Model& model)
{
    std::vector<const DWGSchema_Hatch*> hatches;
    for (const auto& object : model.objects) {
        if (const auto* hatch = dynamic_cast<const DWGSchema_Hatch*>(object.get())) {
            hatches.push_back(hatch);
        }
    }
    return hatches;
}

const DWGSchema_Hatch* HatchWithHandle(const DWGBase_Model& model, uint64_t handle)
{
    for (const DWGSchema_Hatch* hatch : HatchesOf(model)) {
        if (hatch->handle == handle) {
            return hatch;
        }
    }
    return nullptr;
}

gp_Pnt2d Start(const ModelData_Curve2d& curve)
{
    return curve.Value(curve.UMin());
}

gp_Pnt2d End(const ModelData_Curve2d& curve)
{
    return curve.Value(curve.UMax());
}

// The largest distance from the end of a curve to the start of the next,
// the last one's end to the first one's start included.
double LargestGap(const ModelData_DrawingPiecewiseContour& contour)
{
    double gap = 0.0;
    const std::size_t n = contour.NumberOfCurves();
    for (std::size_t i = 0; i < n; ++i) {
        gap = std::max(gap, End(contour.Curve(i)).Distance(Start(contour.Curve((i + 1) % n))));
    }
    return gap;
}

bool IsClosedBoundary(const DWGSchema_Hatch& hatch, std::size_t i)
{
    if (!hatch.polylinePaths[i]) {
        return true; // an edge path always bounds an area
    }
    const auto* polyline = dynamic_cast<const DWGSchema_LWPolyline*>(hatch.paths[i].front().get());
    if (!polyline || polyline->points.size() < 2) {
        return false;
    }
    const DWGBase_Point2d& first = polyline->points.front();
    const DWGBase_Point2d& last = polyline->points.back();
    return polyline->closed || std::hypot(last.x - first.x, last.y - first.y) < kClosureTolerance;
}

struct FileHatches
{
    std::string path;
    std::shared_ptr<DWGBase_Model> model;
};

std::vector<FileHatches> FilesWithHatches()
{
    std::vector<FileHatches> files;
    for (const dwgtest::CorpusFile& file : dwgtest::SupportedFiles()) {
        std::shared_ptr<DWGBase_Model> model;
        try {
            model = dwgtest::ParseFileQuietly(file.path);
        } catch (const std::exception&) {
            continue; // the malformed fixtures; their reading is tested elsewhere
        }
        if (model && !HatchesOf(*model).empty()) {
            files.push_back({file.path, model});
        }
    }
    return files;
}

} // namespace

TEST(HatchConversionRealFilesTest, EveryHatchConvertsWithClosedContoursForItsPaths)
{
    DWGTEST_REQUIRE_DATA();
    const std::vector<FileHatches> files = FilesWithHatches();
    std::size_t hatches = 0;
    std::size_t contours = 0;
    std::size_t sorted = 0;
    for (const FileHatches& file : files) {
        for (const DWGSchema_Hatch* hatch : HatchesOf(*file.model)) {
            SCOPED_TRACE(file.path + " hatch 0x" + std::to_string(hatch->handle));
            ASSERT_EQ(hatch->paths.size(), hatch->pathFlags.size());
            ASSERT_EQ(hatch->paths.size(), hatch->polylinePaths.size());
            ModelData_DrawingHatch converted;
            ASSERT_NO_THROW(converted = ConvertHatch(*hatch, file.model->measurement, 1.0));
            ++hatches;

            std::size_t expectedContours = 0;
            std::size_t expectedEdgeCurves = 0;
            for (std::size_t i = 0; i < hatch->paths.size(); ++i) {
                if (!hatch->polylinePaths[i]) {
                    expectedEdgeCurves += hatch->paths[i].size();
                }
                if (!hatch->polylinePaths[i] || !hatch->paths[i].empty()) {
                    ++expectedContours;
                }
            }
            ASSERT_EQ(converted.NumberOfContours(), expectedContours);
            contours += expectedContours;

            // The sorter may reorder the contours, so they are matched to
            // the paths as a whole: no edge is lost, every closed boundary
            // gives a closed contour.
            bool allClosed = true;
            for (std::size_t i = 0; i < hatch->paths.size(); ++i) {
                allClosed = allClosed && IsClosedBoundary(*hatch, i);
            }
            std::size_t edgeCurves = 0;
            for (std::size_t c = 0; c < converted.NumberOfContours(); ++c) {
                const ModelData_DrawingPiecewiseContour contour = converted.Contour(c);
                EXPECT_GT(contour.NumberOfCurves(), 0u);
                if (allClosed) {
                    EXPECT_LT(LargestGap(contour), kClosureTolerance) << "contour " << c;
                }
            }
            for (std::size_t i = 0; i < hatch->paths.size(); ++i) {
                if (!hatch->polylinePaths[i]) {
                    edgeCurves += EdgePathToContour(hatch->paths[i], 1.0).NumberOfCurves();
                }
            }
            EXPECT_EQ(edgeCurves, expectedEdgeCurves);

            std::size_t external = 0;
            for (const uint32_t flags : hatch->pathFlags) {
                external += flags & 1;
            }
            if (external != 1) {
                ++sorted;
            }
        }
    }
    // 8 hatches in each of the five versions of the master sample, 4 in the
    // pattern sample, 14 in the export sample, 2 in TS1 and one in each of
    // the five coverage drawings.
    EXPECT_EQ(hatches, 65u);
    EXPECT_GE(contours, hatches);
    EXPECT_GT(sorted, 0u);
}

TEST(HatchConversionRealFilesTest, PatternScaleFollowsTheUnitsOfTheDrawing)
{
    DWGTEST_REQUIRE_DATA();
    std::size_t metric = 0;
    std::size_t imperial = 0;
    for (const FileHatches& file : FilesWithHatches()) {
        const bool isCoverage = file.path.find("libredwg/example_") != std::string::npos;
        const bool isSample = file.path.find("acadsharp/samples/") != std::string::npos;
        if (isCoverage) {
            EXPECT_NE(file.model->measurement, 0u) << file.path;
        }
        if (isSample) {
            EXPECT_EQ(file.model->measurement, 0u) << file.path;
        }
        for (const DWGSchema_Hatch* hatch : HatchesOf(*file.model)) {
            SCOPED_TRACE(file.path + " hatch 0x" + std::to_string(hatch->handle));
            const ModelData_DrawingHatch converted = ConvertHatch(*hatch, file.model->measurement, 1.0);
            if (hatch->solidFill) {
                EXPECT_EQ(converted.Pattern(), ModelData_DrawingHatch::Solid);
                EXPECT_EQ(converted.Scale(), 1.0);
                continue;
            }
            if (converted.Pattern() != ModelData_DrawingHatch::UserDefined) {
                continue; // scaled by their own line spacing (below)
            }
            // User-defined patterns: the drawing's units decide.
            if (file.model->measurement != 0) {
                EXPECT_DOUBLE_EQ(converted.Scale(), hatch->patternScale);
                ++metric;
            } else {
                EXPECT_DOUBLE_EQ(converted.Scale(), hatch->patternScale / 25.4);
                ++imperial;
            }
            ASSERT_EQ(converted.NumberOfDefinitionLines(), hatch->patternLines.size());
            for (std::size_t i = 0; i < hatch->patternLines.size(); ++i) {
                const DWGSchema_Hatch::HatchPatternLine& line = hatch->patternLines[i];
                const ModelData_DrawingHatchDefinitionLine& definition = converted.DefinitionLines()[i];
                EXPECT_EQ(definition.Angle(), line.angle);
                EXPECT_EQ(definition.Offset().X(), line.offset.x);
                EXPECT_EQ(definition.Offset().Y(), line.offset.y);
                EXPECT_EQ(definition.Dashes().size(), line.dashes.size());
            }
        }
    }
    // The coverage drawings' "ANGLE" hatch, and the user-defined hatches of
    // the samples.
    EXPECT_EQ(metric, 5u);
    EXPECT_GT(imperial, 0u);
}

TEST(HatchConversionRealFilesTest, MasterSampleHatchesInEveryVersion)
{
    DWGTEST_REQUIRE_DATA();
    for (const char* version : {"AC1015", "AC1021", "AC1024", "AC1027", "AC1032"}) {
        const std::string path = std::string("acadsharp/samples/sample_") + version + ".dwg";
        SCOPED_TRACE(path);
        const std::shared_ptr<DWGBase_Model> model = dwgtest::ParseFileQuietly(path);
        ASSERT_TRUE(model);

        // ANSI31 stored with the spacing of the inch pattern (0.125): the
        // scale brings it to the SDK's millimetre pattern.
        const DWGSchema_Hatch* ansi = HatchWithHandle(*model, 0x35A);
        ASSERT_NE(ansi, nullptr);
        ASSERT_EQ(ansi->paths.size(), 1u);
        ASSERT_EQ(ansi->paths[0].size(), 4u);
        const double s = 2.0;
        const ModelData_DrawingHatch converted = ConvertHatch(*ansi, model->measurement, s);
        EXPECT_EQ(converted.Pattern(), ModelData_DrawingHatch::ANSI31);
        EXPECT_DOUBLE_EQ(converted.Scale(), ansi->patternScale / 25.4);
        EXPECT_EQ(converted.NumberOfDefinitionLines(), 0u);
        ASSERT_EQ(converted.NumberOfContours(), 1u);
        EXPECT_EQ(converted.TypeOfContour(0), ModelData_DrawingHatch::Outer);
        const ModelData_DrawingPiecewiseContour contour = converted.Contour(0);
        ASSERT_EQ(contour.NumberOfCurves(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const auto* edge = dynamic_cast<const DWGSchema_Line*>(ansi->paths[0][i].get());
            ASSERT_NE(edge, nullptr);
            const gp_Pnt2d start = Start(contour.Curve(i));
            const gp_Pnt2d end = End(contour.Curve(i));
            EXPECT_NEAR(start.X(), s * edge->startPoint.x, 1e-9);
            EXPECT_NEAR(start.Y(), s * edge->startPoint.y, 1e-9);
            EXPECT_NEAR(end.X(), s * edge->endPoint.x, 1e-9);
            EXPECT_NEAR(end.Y(), s * edge->endPoint.y, 1e-9);
        }

        const DWGSchema_Hatch* solid = HatchWithHandle(*model, 0x371);
        ASSERT_NE(solid, nullptr);
        EXPECT_EQ(ConvertHatch(*solid, model->measurement, 1.0).Pattern(), ModelData_DrawingHatch::Solid);
    }
}

TEST(HatchConversionRealFilesTest, MappedHatchesKeepTheirCurvesAndStayClosed)
{
    DWGTEST_REQUIRE_DATA();
    // A rotation by 30 degrees, a uniform scale by 3 and a shift, then a
    // stretch that turns arcs and ellipses into B-splines.
    const double c = 3.0 * std::cos(M_PI / 6.0);
    const double sn = 3.0 * std::sin(M_PI / 6.0);
    const Transform2d transforms[] = {Transform2d(c, -sn, sn, c, 100.0, -50.0), Transform2d(2, 0, 0, 0.5, 0, 0)};
    for (const FileHatches& file : FilesWithHatches()) {
        for (const DWGSchema_Hatch* hatch : HatchesOf(*file.model)) {
            SCOPED_TRACE(file.path + " hatch 0x" + std::to_string(hatch->handle));
            for (const Transform2d& t : transforms) {
                ModelData_DrawingHatch converted = ConvertHatch(*hatch, file.model->measurement, 1.0);
                std::vector<std::size_t> counts;
                for (std::size_t i = 0; i < converted.NumberOfContours(); ++i) {
                    counts.push_back(converted.Contour(i).NumberOfCurves());
                }
                const double scale = converted.Scale();
                ASSERT_NO_THROW(TransformHatch(converted, t));
                EXPECT_EQ(converted.Scale(), scale);
                ASSERT_EQ(converted.NumberOfContours(), counts.size());
                for (std::size_t i = 0; i < counts.size(); ++i) {
                    EXPECT_EQ(converted.Contour(i).NumberOfCurves(), counts[i]);
                    EXPECT_LT(LargestGap(converted.Contour(i)), 100 * kClosureTolerance);
                }
            }
        }
    }
}

TEST(HatchConversionRealFilesTest, ExportSampleIslandsAreSortedByNesting)
{
    DWGTEST_REQUIRE_DATA();
    const std::shared_ptr<DWGBase_Model> model = dwgtest::ParseFileQuietly("acadsharp/samples/svg/export_sample.dwg");
    ASSERT_TRUE(model);

    // An outer polyline path (flags 7) and a hole inside it (flags 0x16,
    // not external): the sorter types the hole inner and puts it second.
    const DWGSchema_Hatch* withHole = HatchWithHandle(*model, 0xA16);
    ASSERT_NE(withHole, nullptr);
    ASSERT_EQ(withHole->pathFlags, (DWGBase_Vector<uint32_t>{7, 0x16}));
    const ModelData_DrawingHatch sorted = ConvertHatch(*withHole, model->measurement, 1.0);
    ASSERT_EQ(sorted.NumberOfContours(), 2u);
    EXPECT_EQ(sorted.TypeOfContour(0), ModelData_DrawingHatch::Outer);
    EXPECT_EQ(sorted.TypeOfContour(1), ModelData_DrawingHatch::Inner);
    EXPECT_EQ(sorted.Pattern(), ModelData_DrawingHatch::ANSI31);

    // Four external paths side by side: all outer, an elliptic-arc path
    // among them.
    const DWGSchema_Hatch* apart = HatchWithHandle(*model, 0xAE1);
    ASSERT_NE(apart, nullptr);
    ASSERT_EQ(apart->paths.size(), 4u);
    const ModelData_DrawingHatch four = ConvertHatch(*apart, model->measurement, 1.0);
    ASSERT_EQ(four.NumberOfContours(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(four.TypeOfContour(i), ModelData_DrawingHatch::Outer) << i;
        EXPECT_LT(LargestGap(four.Contour(i)), kClosureTolerance) << i;
    }
    EXPECT_EQ(four.Pattern(), ModelData_DrawingHatch::ANSI35);
}
