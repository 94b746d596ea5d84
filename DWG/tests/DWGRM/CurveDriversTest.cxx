// The drivers of lines, arcs, circles, ellipses, splines, light-weight
// polylines, 3D faces and solids, read from objects built value by value for
// every version: each field lands where it belongs and the read stops
// exactly at the object's end.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CurveDriverSupport.hxx"
#include "DWGRM_DriverRegistry.hxx"
#include "DWGSchema_3DFace.hxx"
#include "DWGSchema_Arc.hxx"
#include "DWGSchema_Circle.hxx"
#include "DWGSchema_Ellipse.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_Solid.hxx"
#include "DWGSchema_Spline.hxx"

using namespace morva;
using namespace morva::internal;
using namespace morva::internal::DWGRM_Version;
using dwgtest::DriverRun;
using dwgtest::DWGTest_BitWriter;
using dwgtest::DWGTest_ObjectImage;
using dwgtest::kAllVersions;

namespace {

// These type numbers go both into the built object and into the registry lookup of ReadFixedType.
// The two must agree: the driver is chosen by the lookup argument, not by what the object says of
// itself.
constexpr uint16_t kArc = 17;
constexpr uint16_t kCircle = 18;
constexpr uint16_t kLine = 19;
constexpr uint16_t k3DFace = 28;
constexpr uint16_t kSolid = 31;
constexpr uint16_t kEllipse = 35;
constexpr uint16_t kSpline = 36;
constexpr uint16_t kLWPolyline = 77;

// Compares without tolerance, because the coordinates pass through the streams as stored doubles
// and no arithmetic touches them. A failure is reported at these lines, so callers in loops rely
// on SCOPED_TRACE to name the case.
void ExpectPoint(const DWGBase_Point3d& p, double x, double y, double z)
{
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
    EXPECT_EQ(p.z, z);
}

} // namespace

TEST(CurveDrivers, LineReadsItsEndsAgainstTheStartAsDefault)
{
    for (int32_t version : kAllVersions) {
        for (bool zIsZero : {false, true}) {
            SCOPED_TRACE(testing::Message() << "version " << version << (zIsZero ? ", z is zero" : ""));
            DWGRM_HandleMap objects;
            // The layer must be in the map before the read, as the handle resolves there. It is
            // the only object a line refers to in this test.
            dwgtest::AddObject<DWGSchema_Layer>(objects, 0x10);
            DWGTest_ObjectImage image(version, kLine, 0x40);
            dwgtest::WriteEntityPrelude(image, 0x10);
            DWGTest_BitWriter& d = image.Data();
            // The flag comes before the coordinates because it decides whether the z pair exists
            // at all. When it is set, neither z is stored and both must read as 0.
            d.WriteBit(zIsZero);
            d.WriteRawDouble(1.5).WriteBitDoubleWithDefault(1.5, 1.5);   // x: the end repeats the start
            d.WriteRawDouble(2.0).WriteBitDoubleWithDefault(-7.25, 2.0); // y
            if (!zIsZero) {
                // The end differs from its default by 1e-7, about 2.25e8 steps of the last bit of
                // 3.0. That is below 2^32, so the two doubles differ in their low four bytes
                // alone, a case the format can store as a patch of the default. The value must
                // still come back exactly.
                d.WriteRawDouble(3.0).WriteBitDoubleWithDefault(3.0000001, 3.0); // z: a close value
            }
            // A false bit means that the value follows; a true one stands for the default and
            // nothing follows. FlagBitsGiveTheDefaultExtrusionAndThickness covers the true case.
            d.WriteBit(false).WriteBitDouble(0.5); // thickness
            d.WriteBit(false).Write3BitDouble(0.0, 1.0, 0.0); // extrusion
            const DriverRun run = dwgtest::ReadFixedType(image, kLine, objects);
            const auto& line = run.As<DWGSchema_Line>();
            // Exact holds if the data stream stopped at its last bit and fewer than 8 bits are
            // left in the handle stream. It catches a field of the wrong length even where the
            // values compared below happen to be right.
            EXPECT_TRUE(run.Exact());
            ExpectPoint(line.startPoint, 1.5, 2.0, zIsZero ? 0.0 : 3.0);
            ExpectPoint(line.endPoint, 1.5, -7.25, zIsZero ? 0.0 : 3.0000001);
            EXPECT_EQ(line.thickness, 0.5);
            ExpectPoint(line.extrusion, 0.0, 1.0, 0.0);
            ASSERT_NE(line.layer, nullptr);
            EXPECT_EQ(line.layer->handle, 0x10u);
        }
    }
}

TEST(CurveDrivers, FlagBitsGiveTheDefaultExtrusionAndThickness)
{
    for (int32_t version : kAllVersions) {
        SCOPED_TRACE(version);
        // Arc: center, radius, thickness, extrusion, angles.
        DWGTest_ObjectImage arcImage(version, kArc, 0x41);
        dwgtest::WriteEntityPrelude(arcImage);
        arcImage.Data().Write3BitDouble(1.0, 2.0, 0.0).WriteBitDouble(4.0);
        arcImage.Data().WriteBit(true).WriteBit(true); // thickness 0, extrusion (0, 0, 1)
        // The angles come after the two flags. A driver that read a thickness or an extrusion in
        // spite of a set flag would consume these bits and give wrong angles.
        arcImage.Data().WriteBitDouble(0.25).WriteBitDouble(3.0);
        const DriverRun arcRun = dwgtest::ReadFixedType(arcImage, kArc);
        const auto& arc = arcRun.As<DWGSchema_Arc>();
        EXPECT_TRUE(arcRun.Exact());
        ExpectPoint(arc.center, 1.0, 2.0, 0.0);
        EXPECT_EQ(arc.radius, 4.0);
        EXPECT_EQ(arc.thickness, 0.0);
        ExpectPoint(arc.extrusion, 0.0, 0.0, 1.0);
        EXPECT_EQ(arc.startAngle, 0.25);
        EXPECT_EQ(arc.endAngle, 3.0);

        // Circle: no arc range whatever is read.
        DWGTest_ObjectImage circleImage(version, kCircle, 0x42);
        dwgtest::WriteEntityPrelude(circleImage);
        circleImage.Data().Write3BitDouble(-1.0, 0.0, 5.0).WriteBitDouble(2.5);
        circleImage.Data().WriteBit(false).WriteBitDouble(1.0);             // thickness 1.0
        circleImage.Data().WriteBit(false).Write3BitDouble(0.0, 0.0, -1.0); // extrusion
        const DriverRun circleRun = dwgtest::ReadFixedType(circleImage, kCircle);
        const auto& circle = circleRun.As<DWGSchema_Circle>();
        EXPECT_TRUE(circleRun.Exact());
        ExpectPoint(circle.center, -1.0, 0.0, 5.0);
        EXPECT_EQ(circle.radius, 2.5);
        EXPECT_EQ(circle.thickness, 1.0);
        ExpectPoint(circle.extrusion, 0.0, 0.0, -1.0);
        EXPECT_FALSE(circle.arcRange.has_value());

        // Solid: thickness, elevation, four raw corners, extrusion.
        DWGTest_ObjectImage solidImage(version, kSolid, 0x43);
        dwgtest::WriteEntityPrelude(solidImage);
        // Unlike the arc and the circle, the solid starts with its thickness flag, and the
        // elevation comes before the corners.
        solidImage.Data().WriteBit(true).WriteBitDouble(7.0);
        for (int i = 0; i < 4; ++i) {
            // A corner has just x and y, as the elevation gives the height for all four. Corner 3
            // is (3, 13).
            solidImage.Data().WriteRawDouble(i).WriteRawDouble(10.0 + i);
        }
        solidImage.Data().WriteBit(true);
        const DriverRun solidRun = dwgtest::ReadFixedType(solidImage, kSolid);
        const auto& solid = solidRun.As<DWGSchema_Solid>();
        EXPECT_TRUE(solidRun.Exact());
        EXPECT_EQ(solid.thickness, 0.0);
        EXPECT_EQ(solid.elevation, 7.0);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(solid.corners[i].x, i);
            EXPECT_EQ(solid.corners[i].y, 10.0 + i);
        }
        ExpectPoint(solid.extrusion, 0.0, 0.0, 1.0);
    }
}

TEST(CurveDrivers, EllipseKeepsCounterClockwise)
{
    for (int32_t version : kAllVersions) {
        SCOPED_TRACE(version);
        DWGTest_ObjectImage image(version, kEllipse, 0x44);
        dwgtest::WriteEntityPrelude(image);
        // The extrusion is a full point here, with no flag bit before it, so (0, 0, 1) has to be
        // written out.
        image.Data().Write3BitDouble(1.0, 1.0, 0.0).Write3BitDouble(3.0, 0.0, 0.0).Write3BitDouble(0.0, 0.0, 1.0);
        image.Data().WriteBitDouble(0.5).WriteBitDouble(0.0).WriteBitDouble(6.283185307179586);
        const DriverRun run = dwgtest::ReadFixedType(image, kEllipse);
        const auto& ellipse = run.As<DWGSchema_Ellipse>();
        EXPECT_TRUE(run.Exact());
        ExpectPoint(ellipse.center, 1.0, 1.0, 0.0);
        ExpectPoint(ellipse.majorAxis, 3.0, 0.0, 0.0);
        ExpectPoint(ellipse.extrusion, 0.0, 0.0, 1.0);
        EXPECT_EQ(ellipse.axisRatio, 0.5);
        EXPECT_EQ(ellipse.endAngle, 6.283185307179586);
        // No bit for the direction is written above. The value must be the one the object got when
        // it was created, and the read must leave it alone.
        EXPECT_TRUE(ellipse.counterClockwise);
    }
}

namespace {

// None means that the object ends after the degree; neither block of data is written and neither
// may be read.
enum class SplineForm { None, ControlPoints, FitPoints };

// One case serves both sides: SplineImage writes from it and the test compares the result with it.
// form must therefore agree with what the version, scenario and flags select, or the driver would
// read one form from the bits of the other.
struct SplineCase
{
    int32_t version;
    uint32_t scenario;
    uint32_t flags;         //!< R2013 and later only
    uint32_t storedParam;   //!< R2013 and later only
    SplineForm form;        //!< what the file holds and the read must give
    // The expected result, not a stored value. It differs from storedParam in two rows of the
    // test: 15 is read as 3 and 7 as 0.
    uint32_t parameterization;
};

// Both counts and the weight flag come before the arrays, so a driver knows all sizes before it
// reads the first knot.
void WriteControlPoints(DWGTest_BitWriter& d, bool weighted)
{
    d.WriteBit(true).WriteBit(false).WriteBit(true); // rational, closed, periodic
    d.WriteBitDouble(1e-9).WriteBitDouble(1e-8);     // tolerances
    d.WriteBitLong(6).WriteBitLong(2).WriteBit(weighted);
    for (double knot : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0}) {
        d.WriteBitDouble(knot);
    }
    for (int i = 0; i < 2; ++i) {
        d.Write3BitDouble(i, 2.0 * i, 0.0);
        // A weight directly follows its point instead of standing in an array of its own. The two
        // points get 0.5 and 1.5, and a driver that missed the flag would take the first weight
        // for the x of the second point.
        if (weighted) {
            d.WriteBitDouble(0.5 + i);
        }
    }
}

// The tolerance and both tangents come before the count, so they survive in the object even when
// the count is refused. The last of the three points is (2, -2, 0.5).
void WriteFitPoints(DWGTest_BitWriter& d)
{
    d.WriteBitDouble(1e-10);
    d.Write3BitDouble(1.0, 0.0, 0.0).Write3BitDouble(0.0, 1.0, 0.0);
    d.WriteBitLong(3);
    for (int i = 0; i < 3; ++i) {
        d.Write3BitDouble(i, -i, 0.5);
    }
}

DWGTest_ObjectImage SplineImage(const SplineCase& c, bool weighted = false)
{
    DWGTest_ObjectImage image(c.version, kSpline, 0x45);
    dwgtest::WriteEntityPrelude(image);
    DWGTest_BitWriter& d = image.Data();
    d.WriteBitLong(c.scenario);
    // Flags and parameterisation lie between scenario and degree. Before R2013 they are not
    // written, so the values a case gives for them have no effect on the image.
    if (Since(c.version, kR2013)) {
        d.WriteBitLong(c.flags).WriteBitLong(c.storedParam);
    }
    d.WriteBitLong(3); // degree
    if (c.form == SplineForm::ControlPoints) {
        WriteControlPoints(d, weighted);
    } else if (c.form == SplineForm::FitPoints) {
        WriteFitPoints(d);
    }
    return image;
}

} // namespace

TEST(CurveDrivers, SplineDataFormByVersion)
{
    std::vector<SplineCase> cases;
    for (int32_t version : {kR2000, kR2007, kR2010}) {
        // The scenario alone decides; no parameterisation is stored.
        cases.push_back({version, 1, 0, 0, SplineForm::ControlPoints, 0});
        cases.push_back({version, 2, 0, 0, SplineForm::FitPoints, 0});
        // Scenario 3 selects neither form, so the read must stop after the degree with both
        // pointers null.
        cases.push_back({version, 3, 0, 0, SplineForm::None, 0});
    }
    for (int32_t version : {kR2013, kR2018}) {
        // Flags 8 asks for fit data unless the parameterisation is custom
        // (15); the scenario is not used (AutoCAD writes 1 for both forms).
        cases.push_back({version, 1, 8, 15, SplineForm::ControlPoints, 3});
        cases.push_back({version, 1, 8, 2, SplineForm::FitPoints, 2});
        // Of the stored values tried with flag 8, only 15 turns fit data off. 7 is reported as 0
        // but still leaves the fit points in place.
        cases.push_back({version, 1, 8, 7, SplineForm::FitPoints, 0});
        // Scenario 2 would mean fit points before R2013. Here flags 0 must win and give control
        // points.
        cases.push_back({version, 2, 0, 2, SplineForm::ControlPoints, 2});
        // 9 is 8 with a further bit set, so the driver has to test the bit and not compare the
        // whole word.
        cases.push_back({version, 1, 9, 0, SplineForm::FitPoints, 0});
        cases.push_back({version, 1, 8, 1, SplineForm::FitPoints, 1});
    }
    for (const SplineCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << ", scenario " << c.scenario << ", flags "
                                        << c.flags << ", parameterisation " << c.storedParam);
        const DriverRun run = dwgtest::ReadFixedType(SplineImage(c), kSpline);
        const auto& spline = run.As<DWGSchema_Spline>();
        EXPECT_TRUE(run.Exact());
        EXPECT_EQ(spline.degree, 3u);
        EXPECT_EQ(spline.knotParameterization, c.parameterization);
        // The two pointers tell which form was read. Both are compared in all cases, so a driver
        // that created the wrong block or both of them would fail here.
        EXPECT_EQ(spline.controlPoints != nullptr, c.form == SplineForm::ControlPoints);
        EXPECT_EQ(spline.fitPoints != nullptr, c.form == SplineForm::FitPoints);
        // The pointer is null for the other forms, so the details are compared under this test. A
        // block that should be there and is not has already failed above.
        if (spline.controlPoints) {
            const auto& data = *spline.controlPoints;
            EXPECT_TRUE(data.rational);
            EXPECT_FALSE(data.closed);
            EXPECT_TRUE(data.periodic);
            EXPECT_EQ(data.knotTolerance, 1e-9);
            EXPECT_EQ(data.controlPointTolerance, 1e-8);
            EXPECT_EQ(data.knots, (DWGBase_Vector<double>{0.0, 0.0, 0.0, 1.0, 1.0, 1.0}));
            ASSERT_EQ(data.controlPoints.size(), 2u);
            ExpectPoint(data.controlPoints[1], 1.0, 2.0, 0.0);
            // Without the weight flag the list stays empty; it is not filled with ones.
            EXPECT_TRUE(data.weights.empty());
        }
        if (spline.fitPoints) {
            const auto& data = *spline.fitPoints;
            EXPECT_EQ(data.fitTolerance, 1e-10);
            ExpectPoint(data.startTangent, 1.0, 0.0, 0.0);
            ExpectPoint(data.endTangent, 0.0, 1.0, 0.0);
            ASSERT_EQ(data.fitPoints.size(), 3u);
            ExpectPoint(data.fitPoints[2], 2.0, -2.0, 0.5);
        }
    }
}

TEST(CurveDrivers, WeightedSplineHasOneWeightPerControlPoint)
{
    for (int32_t version : kAllVersions) {
        SCOPED_TRACE(version);
        // Scenario 1 selects control points before R2013, and flags 0 do so from R2013 on, so the
        // same data follows in all versions.
        const SplineCase c{version, 1, 0, 15, SplineForm::ControlPoints, Since(version, kR2013) ? 3u : 0u};
        const DriverRun run = dwgtest::ReadFixedType(SplineImage(c, true), kSpline);
        EXPECT_TRUE(run.Exact());
        const auto& data = *run.As<DWGSchema_Spline>().controlPoints;
        // Two weights for two points, in the order of the points. The point compared next shows
        // that the weight between them was not taken for a coordinate.
        EXPECT_EQ(data.weights, (DWGBase_Vector<double>{0.5, 1.5}));
        ASSERT_EQ(data.controlPoints.size(), 2u);
        ExpectPoint(data.controlPoints[1], 1.0, 2.0, 0.0);
    }
}

TEST(CurveDrivers, SplineCountsOfZeroOrLessReadNothingAndImpossibleOnesEndTheRead)
{
    for (int32_t version : kAllVersions) {
        SCOPED_TRACE(version);
        // Writes everything up to the two counts for the control-point form, in the layout of the
        // version. closed is the one flag set, so that it can be recognised in an object whose
        // read was cut short.
        auto head = [&](DWGTest_ObjectImage& image) {
            dwgtest::WriteEntityPrelude(image);
            image.Data().WriteBitLong(1);
            if (Since(version, kR2013)) {
                image.Data().WriteBitLong(0).WriteBitLong(15);
            }
            image.Data().WriteBitLong(3);
            image.Data().WriteBit(false).WriteBit(true).WriteBit(false).WriteBitDouble(0.0).WriteBitDouble(0.0);
        };
        // A knot count of -1 reads no knot; the control points follow.
        DWGTest_ObjectImage negative(version, kSpline, 0x46);
        head(negative);
        // 0xFFFFFFFF is -1 as a signed 32-bit number. It must work like 0 and not as four thousand
        // million knots: the next bits are the count of one control point and the weight flag,
        // then the point itself.
        negative.Data().WriteBitLong(0xFFFFFFFF).WriteBitLong(1).WriteBit(false);
        negative.Data().Write3BitDouble(4.0, 5.0, 6.0);
        const DriverRun negativeRun = dwgtest::ReadFixedType(negative, kSpline);
        EXPECT_TRUE(negativeRun.Exact());
        const auto& data = *negativeRun.As<DWGSchema_Spline>().controlPoints;
        EXPECT_TRUE(data.knots.empty());
        ASSERT_EQ(data.controlPoints.size(), 1u);
        ExpectPoint(data.controlPoints[0], 4.0, 5.0, 6.0);

        // Counts that no object of this size can hold end the read; what
        // came before them stays.
        for (const auto& counts : {std::pair<uint32_t, uint32_t>{0x7FFFFFFF, 1}, {2, 0x7FFFFFFF}}) {
            DWGTest_ObjectImage huge(version, kSpline, 0x47);
            head(huge);
            // Both counts are stored before any array. In the first pair the knots are refused, in
            // the second the two knots are read and then the control points are refused.
            huge.Data().WriteBitLong(counts.first).WriteBitLong(counts.second).WriteBit(false);
            huge.Data().WriteBitDouble(0.0).WriteBitDouble(1.0);
            const DriverRun hugeRun = dwgtest::ReadFixedType(huge, kSpline);
            EXPECT_TRUE(hugeRun.Overrun());
            const auto& cut = *hugeRun.As<DWGSchema_Spline>().controlPoints;
            EXPECT_TRUE(cut.closed);
            // With 2 knots the values 0.0 and 1.0 are read before the bad count matters. With
            // 0x7FFFFFFF none is read, and the read must not go on to the one control point
            // either.
            EXPECT_EQ(cut.knots.size(), counts.first == 2 ? 2u : 0u);
            EXPECT_TRUE(cut.controlPoints.empty());
        }

        // The same for the fit points.
        DWGTest_ObjectImage fit(version, kSpline, 0x48);
        // This object selects fit points in both ways: scenario 2 for versions before R2013, flags
        // 8 with a parameterisation other than 15 from then on.
        dwgtest::WriteEntityPrelude(fit);
        fit.Data().WriteBitLong(2);
        if (Since(version, kR2013)) {
            fit.Data().WriteBitLong(8).WriteBitLong(0);
        }
        fit.Data().WriteBitLong(3).WriteBitDouble(0.5).Write3BitDouble(0, 0, 0).Write3BitDouble(0, 0, 0);
        // No point follows, so the count alone has to end the read. The tolerance 0.5 lies before
        // it and must be kept.
        fit.Data().WriteBitLong(0x7FFFFFFF);
        const DriverRun fitRun = dwgtest::ReadFixedType(fit, kSpline);
        EXPECT_TRUE(fitRun.Overrun());
        EXPECT_EQ(fitRun.As<DWGSchema_Spline>().fitPoints->fitTolerance, 0.5);
        EXPECT_TRUE(fitRun.As<DWGSchema_Spline>().fitPoints->fitPoints.empty());
    }
}

namespace {

// The optional parts of a light-weight polyline and what its flags word
// says of each.
constexpr uint16_t kNormal = 0x1, kThickness = 0x2, kConstantWidth = 0x4, kElevation = 0x8, kBulges = 0x10,
                   kWidths = 0x20, kClosed = 0x200, kIdentifiers = 0x400;

// Builds a polyline whose parts follow the flags. Apart from the common data the layout is the
// same for all versions. pointCount may be 0 or negative, and each flagged list gets as many
// entries as there are points.
DWGTest_ObjectImage LWPolylineImage(int32_t version, uint16_t flags, int32_t pointCount)
{
    DWGTest_ObjectImage image(version, kLWPolyline, 0x50);
    dwgtest::WriteEntityPrelude(image);
    DWGTest_BitWriter& d = image.Data();
    d.WriteBitShort(flags);
    // The order of these four parts is not that of their bits: constant width 0x4, elevation 0x8,
    // thickness 0x2, normal 0x1. Sorting them by bit value would build an object the driver
    // misreads.
    if (flags & kConstantWidth) {
        d.WriteBitDouble(0.1);
    }
    if (flags & kElevation) {
        d.WriteBitDouble(2.0);
    }
    if (flags & kThickness) {
        d.WriteBitDouble(3.0);
    }
    if (flags & kNormal) {
        d.Write3BitDouble(0.0, 0.0, 1.0);
    }
    d.WriteBitLong(static_cast<uint32_t>(pointCount));
    // With a count of 0 nothing more is stored, not even the counts of flagged lists.
    if (pointCount == 0) {
        return image;
    }
    // A negative count is written as it is, -1 as 0xFFFFFFFF, while the lists treat it as 0
    // entries.
    const uint32_t n = pointCount > 0 ? uint32_t(pointCount) : 0;
    // All list counts stand together before the points, and the lists come after the points in the
    // same order: bulges, identifiers, widths.
    if (flags & kBulges) {
        d.WriteBitLong(n);
    }
    if (flags & kIdentifiers) {
        d.WriteBitLong(n);
    }
    if (flags & kWidths) {
        d.WriteBitLong(n);
    }
    double x = 0.0, y = 0.0;
    for (uint32_t i = 0; i < n; ++i) {
        const double nx = i * 10.0, ny = (i % 2) ? 5.0 : 0.0;
        // The first point has no predecessor and is stored raw. A later one takes the point before
        // it as default, coordinate by coordinate: three points give (0, 0), (10, 5) and (20, 0).
        if (i == 0) {
            d.WriteRawDouble(nx).WriteRawDouble(ny);
        } else {
            d.WriteBitDoubleWithDefault(nx, x).WriteBitDoubleWithDefault(ny, y);
        }
        x = nx;
        y = ny;
    }
    if (flags & kBulges) {
        for (uint32_t i = 0; i < n; ++i) {
            d.WriteBitDouble(i * 0.25);
        }
    }
    if (flags & kIdentifiers) {
        for (uint32_t i = 0; i < n; ++i) {
            d.WriteBitLong(100 + i);
        }
    }
    if (flags & kWidths) {
        for (uint32_t i = 0; i < n; ++i) {
            // A width entry is a pair, so n points give 2n numbers although the count above says
            // n.
            d.WriteBitDouble(0.5).WriteBitDouble(-1.0);
        }
    }
    return image;
}

} // namespace

TEST(CurveDrivers, LWPolylineFlagsByVersion)
{
    // The rows try no flag, some parts alone, the four leading parts together and everything at
    // once. The last row also sets 0x80, for which nothing is written, so the driver must pass
    // over that bit.
    const uint16_t flagRows[] = {0,
                                 kClosed,
                                 kBulges,
                                 kWidths,
                                 kIdentifiers,
                                 kNormal | kThickness | kConstantWidth | kElevation,
                                 kClosed | kBulges | kWidths | kIdentifiers | kNormal | kThickness | kConstantWidth
                                     | kElevation | 0x80};
    for (int32_t version : kAllVersions) {
        for (uint16_t flags : flagRows) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", flags 0x" << std::hex << flags);
            const DriverRun run = dwgtest::ReadFixedType(LWPolylineImage(version, flags, 3), kLWPolyline);
            const auto& polyline = run.As<DWGSchema_LWPolyline>();
            // Widths, identifiers and the four leading parts are not compared by value here. This
            // check is what shows that they were read with the right length.
            EXPECT_TRUE(run.Exact());
            ASSERT_EQ(polyline.points.size(), 3u);
            EXPECT_EQ(polyline.points[1].x, 10.0);
            EXPECT_EQ(polyline.points[1].y, 5.0);
            EXPECT_EQ(polyline.points[2].x, 20.0);
            EXPECT_EQ(polyline.points[2].y, 0.0);
            EXPECT_EQ(polyline.closed, (flags & kClosed) != 0);
            if (flags & kBulges) {
                EXPECT_EQ(polyline.bulges, (DWGBase_Vector<double>{0.0, 0.25, 0.5}));
            } else {
                EXPECT_TRUE(polyline.bulges.empty());
            }
        }
    }
}

TEST(CurveDrivers, LWPolylinePointCounts)
{
    for (int32_t version : kAllVersions) {
        SCOPED_TRACE(version);
        // No points: the read ends after the count, even with bulges flagged.
        const DriverRun empty =
            dwgtest::ReadFixedType(LWPolylineImage(version, kBulges | kClosed, 0), kLWPolyline);
        EXPECT_TRUE(empty.Exact());
        EXPECT_TRUE(empty.As<DWGSchema_LWPolyline>().points.empty());
        EXPECT_TRUE(empty.As<DWGSchema_LWPolyline>().bulges.empty());

        // A negative count reads no point.
        const DriverRun negative = dwgtest::ReadFixedType(LWPolylineImage(version, 0, -1), kLWPolyline);
        EXPECT_TRUE(negative.Exact());
        EXPECT_TRUE(negative.As<DWGSchema_LWPolyline>().points.empty());

        // A count the object cannot hold ends the read.
        DWGTest_ObjectImage huge(version, kLWPolyline, 0x51);
        dwgtest::WriteEntityPrelude(huge);
        // The closed flag comes before the bad count and must be kept. One whole point is present,
        // yet none may be read, as the count is refused as a whole.
        huge.Data().WriteBitShort(kClosed).WriteBitLong(0x7FFFFFFF);
        huge.Data().WriteRawDouble(1.0).WriteRawDouble(2.0);
        const DriverRun hugeRun = dwgtest::ReadFixedType(huge, kLWPolyline);
        EXPECT_TRUE(hugeRun.Overrun());
        EXPECT_TRUE(hugeRun.As<DWGSchema_LWPolyline>().points.empty());
        EXPECT_TRUE(hugeRun.As<DWGSchema_LWPolyline>().closed);
    }
}

TEST(CurveDrivers, FaceCornersRepeatThePreviousCornerByDefault)
{
    for (int32_t version : kAllVersions) {
        for (bool hasNoFlags : {false, true}) {
            for (bool zIsZero : {false, true}) {
                SCOPED_TRACE(testing::Message() << "version " << version << ", no flags " << hasNoFlags
                                                << ", z is zero " << zIsZero);
                DWGTest_ObjectImage image(version, k3DFace, 0x52);
                dwgtest::WriteEntityPrelude(image);
                DWGTest_BitWriter& d = image.Data();
                d.WriteBit(hasNoFlags).WriteBit(zIsZero);
                d.WriteRawDouble(1.0).WriteRawDouble(2.0);
                // The flag leaves out the z of the first corner alone. The other three corners
                // store a z in either case, with the z of the corner before as default.
                if (!zIsZero) {
                    d.WriteRawDouble(3.0);
                }
                const double z = zIsZero ? 0.0 : 3.0;
                // Corner 2 moves in x, corners 3 and 4 repeat corner 2.
                d.WriteBitDoubleWithDefault(5.0, 1.0).WriteBitDoubleWithDefault(2.0, 2.0);
                d.WriteBitDoubleWithDefault(z, z);
                for (int i = 0; i < 2; ++i) {
                    // The default must be the previous corner, not the first. Against corner 1 an
                    // x stored as "same as the default" would read as 1.0 instead of 5.0 in
                    // corners 3 and 4.
                    d.WriteBitDoubleWithDefault(5.0, 5.0).WriteBitDoubleWithDefault(2.0, 2.0);
                    d.WriteBitDoubleWithDefault(z, z);
                }
                // The bit is inverted: set, it says that no edge flags are stored. Their value is
                // not compared below, so the exact read is what shows they were taken or left
                // correctly.
                if (!hasNoFlags) {
                    d.WriteBitShort(0x5); // invisible edges
                }
                const DriverRun run = dwgtest::ReadFixedType(image, k3DFace);
                const auto& face = run.As<DWGSchema_3DFace>();
                EXPECT_TRUE(run.Exact());
                ExpectPoint(face.corners[0], 1.0, 2.0, z);
                for (int i = 1; i < 4; ++i) {
                    ExpectPoint(face.corners[i], 5.0, 2.0, z);
                }
            }
        }
    }
}

TEST(CurveDrivers, DriversCreateThroughTheFactoriesWithTheirDefaults)
{
    for (uint16_t type : {kLine, kCircle, kEllipse, kSpline, kLWPolyline, kArc, k3DFace, kSolid}) {
        SCOPED_TRACE(type);
        Base_Handle<DWGSchema_Object> object;
        const DWGRM_BaseDriver* driver = DWGRM_DriverRegistry::Instance().Find(type);
        ASSERT_NE(driver, nullptr);
        // Create fills the empty handle with an object of the driver's class. These checks look at
        // it before any read, so they see the defaults that a read starts from; the handle stays 0
        // because ReadWith sets it only after Create.
        driver->Create(object);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->handle, 0u);
        EXPECT_TRUE(object->visible);
        EXPECT_EQ(object->lineTypeMode, 0u);
    }
    Base_Handle<DWGSchema_Object> ellipse;
    DWGRM_DriverRegistry::Instance().Find(kEllipse)->Create(ellipse);
    // The cast to a reference throws if the driver made an object of another class. This default
    // is what EllipseKeepsCounterClockwise finds again after a read.
    EXPECT_TRUE(dynamic_cast<DWGSchema_Ellipse&>(*ellipse).counterClockwise);
    Base_Handle<DWGSchema_Object> spline;
    DWGRM_DriverRegistry::Instance().Find(kSpline)->Create(spline);
    // Both pointers must start as null, since a spline with neither form leaves them untouched and
    // the tests tell the forms apart by them.
    EXPECT_EQ(dynamic_cast<DWGSchema_Spline&>(*spline).controlPoints, nullptr);
    EXPECT_EQ(dynamic_cast<DWGSchema_Spline&>(*spline).fitPoints, nullptr);
}
