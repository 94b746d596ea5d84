// The hatch driver over images of every version: the gradient, every
// boundary-path form with each edge type, the pattern, the seed points, an
// exact stop, and what damaged counts and unknown edge types do.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DWGRM_DriverRegistry.hxx"
#include "DWGRM_HatchDriver.hxx"
#include "DWGSchema_Circle.hxx"
#include "DWGSchema_Ellipse.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_Spline.hxx"
#include "DimensionsHatchesSupport.hxx"

using namespace morva;
using namespace morva::internal;
using namespace dwgtest;
namespace V = morva::internal::DWGRM_Version;

namespace {

// The counts of the standard hatch image, which a test may store damaged.
enum class Count
{
    GradientColors,
    Paths,
    Vertices,
    Edges,
    Knots,
    ControlPoints,
    FitPoints,
    BoundaryObjects,
    PatternLines,
    Dashes,
    Seeds,
};

// Describes one hatch image for Build. The defaults give a complete R2018 hatch with a pattern,
// and a test changes just the members it is about.
struct HatchImage
{
    int32_t version = V::kR2018;
    // Besides the bit itself, this changes the pattern name and leaves out the angle, scale,
    // double bit and pattern lines.
    bool solid = false;
    // Stored as it is, while Build writes the first path in polyline form regardless. A test that
    // changes the flags has to keep bit 0x02 set, or the flags and the fields after them disagree.
    uint32_t firstPathFlags = 0x03; // polyline path, external
    uint16_t patternType = 1;
    // Independent of the path flags, so that a test can set flag 4 and still leave the value out.
    bool pixelSize = false;         // store the pixel size
    //! Counts stored in place of the real ones; their items are left out.
    std::map<Count, int64_t> damaged;
    //! Edges written before the spline edge of the edge path, as raw bits.
    std::vector<uint8_t> extraEdgeTypes;
};

// Picks the count to store and tells the caller through writeItems whether the items follow. An
// entry in damaged suppresses the items whatever its value, so an entry of 0 gives a well-formed
// empty list. The cast keeps the low 32 bits, so 0xFFFFFFFF is stored as the bits of -1.
uint32_t Stored(const HatchImage& shape, Count which, uint32_t actual, bool& writeItems)
{
    const auto it = shape.damaged.find(which);
    writeItems = it == shape.damaged.end();
    return writeItems ? actual : static_cast<uint32_t>(it->second);
}

void WriteCount(DWGTest_BitWriter& d, const HatchImage& shape, Count which, uint32_t actual, bool& writeItems)
{
    d.WriteBitLong(Stored(shape, which, actual, writeItems));
}

// For counts stored as BS. The value is cut to 16 bits, so a damaged count of -1 has to be given
// as 0xFFFF.
void WriteShortCount(DWGTest_BitWriter& d, const HatchImage& shape, Count which, uint16_t actual, bool& writeItems)
{
    d.WriteBitShort(static_cast<uint16_t>(Stored(shape, which, actual, writeItems)));
}

void Write2RD(DWGTest_BitWriter& d, double x, double y)
{
    d.WriteRawDouble(x).WriteRawDouble(y);
}

// A hatch with a polyline path of three vertices with bulges, and an edge
// path with a line, a circular arc, an elliptic arc and a rational spline
// with fit data, both with a boundary object; a pattern of two lines; one
// seed point; from R2004 on a gradient of two colours.
DWGTest_ObjectImage Build(const HatchImage& shape)
{
    DWGTest_ObjectImage image(shape.version, 78, 0x40);
    DWGTest_BitWriter& d = image.Data();
    DWGTest_BitWriter& h = image.Handles();
    // Used for the gradient colours and again for the paths; each WriteCount call sets it anew.
    bool items = true;
    WriteEntityPrelude(image);
    // Among the versions in kAllVersions this leaves out R2000 alone. The tests do not compare the
    // gradient's values, but the elevation and the fields after it are read from the wrong bits if
    // a driver misjudges its length.
    if (V::Since(shape.version, V::kR2004)) {
        d.WriteBitLong(1).WriteBitLong(0).WriteBitDouble(0.5).WriteBitDouble(0.25).WriteBitLong(0).WriteBitDouble(0.0);
        WriteCount(d, shape, Count::GradientColors, 2, items);
        for (int i = 0; items && i < 2; ++i) {
            d.WriteBitDouble(i);
            DWGTest_Cmc color;
            color.value = 0xC2000000u | (i ? 0xFF0000u : 0x0000FFu);
            color.flags = i ? 1 : 0;
            color.colorName = "red";
            d.WriteColor(color, image.Strings());
        }
        // Text goes out in reading order: the colour names, this name, then the pattern name
        // below. In versions with a string stream, changing the order would give the hatch the
        // wrong pattern name.
        image.Strings().WriteText("LINEAR");
    }
    d.WriteBitDouble(2.0).Write3BitDouble(0.0, 0.0, 1.0); // elevation, extrusion
    image.Strings().WriteText(shape.solid ? "SOLID" : "ANSI31");
    d.WriteBit(shape.solid).WriteBit(true); // solid fill, associative

    WriteCount(d, shape, Count::Paths, 2, items);
    // A damaged path count drops both paths together, with their boundary handle.
    if (items) {
        d.WriteBitLong(shape.firstPathFlags);
        // The first bit announces a bulge after each vertex, which is why the loop below writes
        // one even where it is 0.
        d.WriteBit(true).WriteBit(true); // has bulges, closed
        bool vertices = true;
        WriteCount(d, shape, Count::Vertices, 3, vertices);
        // Gives (10, 20), (11, 21) and (12, 22) with bulges 0, 0.5 and 0, so just the middle
        // vertex starts a curved segment.
        for (int i = 0; vertices && i < 3; ++i) {
            Write2RD(d, 10.0 + i, 20.0 + i);
            d.WriteBitDouble(i == 1 ? 0.5 : 0.0);
        }
        bool objects = true;
        WriteCount(d, shape, Count::BoundaryObjects, 1, objects);
        // The count lies in the data stream but the handle in the handle stream. Leaving out both
        // for a damaged count keeps the two streams in step.
        if (objects) {
            h.WriteHandle(4, 0x51);
        }

        // Without bit 0x02 the path is a list of edges, each starting with a type byte that
        // decides which fields follow.
        d.WriteBitLong(0x01); // edge path, external
        bool edges = true;
        // The extra edges are included in the count, so an unknown type is met as an edge the
        // image promised and not as stray data after the list.
        WriteCount(d, shape, Count::Edges, uint32_t(4 + shape.extraEdgeTypes.size()), edges);
        if (edges) {
            d.WriteRawChar(1); // line
            Write2RD(d, 1.0, 2.0);
            Write2RD(d, 3.0, 4.0);
            d.WriteRawChar(2); // circular arc
            Write2RD(d, 5.0, 6.0);
            // Radius, start angle, end angle, then the counter-clockwise bit, which is 0 here and
            // 1 for the ellipse so that both values are covered.
            d.WriteBitDouble(1.5).WriteBitDouble(0.0).WriteBitDouble(1.25).WriteBit(false);
            // Just the type byte is written, with no fields: a reader cannot know the length of an
            // unknown edge. The line and the circular arc come before it, the ellipse and the
            // spline after it.
            for (uint8_t type : shape.extraEdgeTypes) {
                d.WriteRawChar(type);
            }
            d.WriteRawChar(3); // elliptic arc
            Write2RD(d, 7.0, 8.0);
            Write2RD(d, 2.0, 0.0);
            d.WriteBitDouble(0.5).WriteBitDouble(0.25).WriteBitDouble(3.0).WriteBit(true);
            d.WriteRawChar(4); // spline
            d.WriteBitLong(3).WriteBit(true).WriteBit(false); // degree, rational, periodic
            bool knots = true;
            bool controls = true;
            // Both counts come before either list, so a damaged knot count still leaves the
            // control points readable, and the other way round.
            WriteCount(d, shape, Count::Knots, 8, knots);
            WriteCount(d, shape, Count::ControlPoints, 4, controls);
            // Eight knots are four control points plus degree 3 plus 1: four zeros, then four
            // ones.
            for (int i = 0; knots && i < 8; ++i) {
                d.WriteBitDouble(i < 4 ? 0.0 : 1.0);
            }
            for (int i = 0; controls && i < 4; ++i) {
                Write2RD(d, 30.0 + i, 40.0 - i);
                // The weight follows its point because the rational bit above is set. The weights
                // 1 to 4 differ, so a mix-up of their order shows.
                d.WriteBitDouble(1.0 + i);
            }
            if (V::Since(shape.version, V::kR2010)) {
                bool fit = true;
                WriteCount(d, shape, Count::FitPoints, 2, fit);
                // The tangents belong to the fit points and are left out with them, as the format
                // has none after a count of zero.
                if (fit) {
                    Write2RD(d, 30.0, 40.0);
                    Write2RD(d, 33.0, 37.0);
                    Write2RD(d, 1.0, 0.0);
                    Write2RD(d, 0.0, -1.0);
                }
            }
        }
        d.WriteBitLong(0); // no boundary objects
    }
    d.WriteBitShort(1);                // style
    d.WriteBitShort(shape.patternType); // pattern type
    if (!shape.solid) {
        d.WriteBitDouble(0.785).WriteBitDouble(2.5).WriteBit(true); // angle, scale, double
        bool lines = true;
        WriteShortCount(d, shape, Count::PatternLines, 2, lines);
        for (int i = 0; lines && i < 2; ++i) {
            // Angle, base point and offset as five BD values. The two lines differ in their angle,
            // 0 and 0.5.
            d.WriteBitDouble(0.5 * i).WriteBitDouble(1.0).WriteBitDouble(2.0).WriteBitDouble(-0.5).WriteBitDouble(3.0);
            bool dashes = true;
            // The first line has two dashes and the second none, so an empty dash list is covered
            // as well. A damaged dash count is stored for both lines.
            WriteShortCount(d, shape, Count::Dashes, i == 0 ? 2 : 0, dashes);
            for (int j = 0; dashes && i == 0 && j < 2; ++j) {
                d.WriteBitDouble(j == 0 ? 0.75 : -0.25);
            }
        }
    }
    // The value lies between the pattern and the seed points, so a driver that wrongly skips or
    // expects it misreads the seed count.
    if (shape.pixelSize) {
        d.WriteBitDouble(0.01);
    }
    bool seeds = true;
    WriteCount(d, shape, Count::Seeds, 1, seeds);
    if (seeds) {
        Write2RD(d, 11.0, 21.0);
    }
    return image;
}

// Holds the object a read filled, together with where the read stopped. The reference from Hatch()
// is valid as long as the result lives, and the cast throws if the driver created another class.
struct Result
{
    ReadStop stop;
    Base_Handle<DWGSchema_Object> object;
    const DWGSchema_Hatch& Hatch() const { return dynamic_cast<const DWGSchema_Hatch&>(*object); }
};

// Builds, creates and reads in one step. The drawing lives just for this call, so callers compare
// the hatch's own values and not the objects its handles led to.
Result Read(const HatchImage& shape)
{
    EntityDrawing drawing;
    const DWGRM_HatchDriver driver;
    Result result;
    driver.Create(result.object);
    result.stop = ReadImage(driver, Build(shape), *result.object, drawing);
    return result;
}

// Gives null for an index out of range as well as for a curve of another class, so a test can ask
// for an edge that a damaged image may not have produced.
template <typename T>
const T* Curve(const DWGSchema_Hatch& hatch, std::size_t path, std::size_t edge)
{
    if (path >= hatch.paths.size() || edge >= hatch.paths[path].size()) {
        return nullptr;
    }
    return dynamic_cast<const T*>(hatch.paths[path][edge].get());
}

// Turns a point into a vector so that one comparison covers all three parts and a failure prints
// them.
std::vector<double> Coordinates(const DWGBase_Point3d& p)
{
    return {p.x, p.y, p.z};
}

} // namespace

// Reads the undamaged image and compares it with the values in Build. The sizes are checked with
// ASSERT because the lines after them index into the lists.
TEST(HatchDriver, PolylinePathAndEveryEdgeTypeInEveryVersion)
{
    for (int32_t version : kAllVersions) {
        SCOPED_TRACE(version);
        HatchImage shape;
        shape.version = version;
        const Result r = Read(shape);
        EXPECT_TRUE(r.stop.Exact()) << "data left " << r.stop.dataLeft << ", handles left " << r.stop.handlesLeft;
        const DWGSchema_Hatch& hatch = r.Hatch();

        EXPECT_EQ(std::string(hatch.patternName.c_str()), "ANSI31");
        EXPECT_FALSE(hatch.solidFill);
        EXPECT_TRUE(hatch.associative);
        EXPECT_EQ(hatch.style, 1);
        EXPECT_EQ(hatch.patternType, 1u);
        // The extra parentheses are needed: the preprocessor would take the comma inside the
        // braces as one between macro arguments.
        EXPECT_EQ(hatch.pathFlags, (DWGBase_Vector<uint32_t>{0x03, 0x01}));
        // The form follows bit 0x02 of the flags: set in 0x03, clear in 0x01.
        EXPECT_EQ(hatch.polylinePaths, (DWGBase_Vector<bool>{true, false}));
        ASSERT_EQ(hatch.paths.size(), 2u);

        // A polyline path becomes a single curve that holds all its vertices, whereas an edge path
        // gets one curve for each edge.
        ASSERT_EQ(hatch.paths[0].size(), 1u);
        const auto* polyline = Curve<DWGSchema_LWPolyline>(hatch, 0, 0);
        ASSERT_NE(polyline, nullptr);
        EXPECT_TRUE(polyline->closed);
        ASSERT_EQ(polyline->points.size(), 3u);
        EXPECT_EQ(polyline->points[2].x, 12.0);
        EXPECT_EQ(polyline->points[2].y, 22.0);
        EXPECT_EQ(polyline->bulges, (DWGBase_Vector<double>{0.0, 0.5, 0.0}));

        ASSERT_EQ(hatch.paths[1].size(), 4u);
        const auto* line = Curve<DWGSchema_Line>(hatch, 1, 0);
        ASSERT_NE(line, nullptr);
        // The image stores two coordinates for each point, so z has to come out as 0.
        EXPECT_EQ(Coordinates(line->startPoint), (std::vector<double>{1.0, 2.0, 0.0}));
        EXPECT_EQ(Coordinates(line->endPoint), (std::vector<double>{3.0, 4.0, 0.0}));

        const auto* arc = Curve<DWGSchema_Circle>(hatch, 1, 1);
        ASSERT_NE(arc, nullptr);
        EXPECT_EQ(Coordinates(arc->center), (std::vector<double>{5.0, 6.0, 0.0}));
        EXPECT_EQ(arc->radius, 1.5);
        ASSERT_TRUE(arc->arcRange);
        EXPECT_EQ(arc->arcRange->startAngle, 0.0);
        EXPECT_EQ(arc->arcRange->endAngle, 1.25);
        EXPECT_FALSE(arc->arcRange->counterClockwise);

        const auto* ellipse = Curve<DWGSchema_Ellipse>(hatch, 1, 2);
        ASSERT_NE(ellipse, nullptr);
        EXPECT_EQ(Coordinates(ellipse->center), (std::vector<double>{7.0, 8.0, 0.0}));
        EXPECT_EQ(Coordinates(ellipse->majorAxis), (std::vector<double>{2.0, 0.0, 0.0}));
        EXPECT_EQ(ellipse->axisRatio, 0.5);
        EXPECT_EQ(ellipse->startAngle, 0.25);
        EXPECT_EQ(ellipse->endAngle, 3.0);
        EXPECT_TRUE(ellipse->counterClockwise);

        const auto* spline = Curve<DWGSchema_Spline>(hatch, 1, 3);
        ASSERT_NE(spline, nullptr);
        EXPECT_EQ(spline->degree, 3u);
        ASSERT_TRUE(spline->controlPoints);
        const auto& control = *spline->controlPoints;
        EXPECT_FALSE(control.rational); // the edge's rational bit only says weights follow
        EXPECT_FALSE(control.periodic);
        EXPECT_EQ(control.knots, (DWGBase_Vector<double>{0, 0, 0, 0, 1, 1, 1, 1}));
        ASSERT_EQ(control.controlPoints.size(), 4u);
        // The last control point has index 3, which gives 30 + 3 and 40 - 3.
        EXPECT_EQ(Coordinates(control.controlPoints[3]), (std::vector<double>{33.0, 37.0, 0.0}));
        EXPECT_EQ(control.weights, (DWGBase_Vector<double>{1, 2, 3, 4}));
        if (V::Since(version, V::kR2010)) {
            ASSERT_TRUE(spline->fitPoints);
            ASSERT_EQ(spline->fitPoints->fitPoints.size(), 2u);
            EXPECT_EQ(Coordinates(spline->fitPoints->fitPoints[1]), (std::vector<double>{33.0, 37.0, 0.0}));
            EXPECT_EQ(Coordinates(spline->fitPoints->startTangent), (std::vector<double>{1.0, 0.0, 0.0}));
            EXPECT_EQ(Coordinates(spline->fitPoints->endTangent), (std::vector<double>{0.0, -1.0, 0.0}));
        } else {
            EXPECT_FALSE(spline->fitPoints);
        }

        EXPECT_DOUBLE_EQ(hatch.patternAngle, 0.785);
        EXPECT_EQ(hatch.patternScale, 2.5);
        EXPECT_TRUE(hatch.doubled);
        ASSERT_EQ(hatch.patternLines.size(), 2u);
        const auto& first = hatch.patternLines[0];
        EXPECT_EQ(first.angle, 0.0);
        EXPECT_EQ((std::vector<double>{first.basePoint.x, first.basePoint.y, first.offset.x, first.offset.y}),
                  (std::vector<double>{1.0, 2.0, -0.5, 3.0}));
        EXPECT_EQ(first.dashes, (DWGBase_Vector<double>{0.75, -0.25}));
        // The second line is read right after the first line's dashes, so its angle also shows
        // that both dashes were consumed.
        EXPECT_EQ(hatch.patternLines[1].angle, 0.5);
        EXPECT_TRUE(hatch.patternLines[1].dashes.empty());

        // The curves belong to the hatch alone: nothing else holds them.
        for (const auto& path : hatch.paths) {
            for (const auto& curve : path) {
                // A count of 1 means the path's own handle is the sole owner. The curves are not
                // objects of the drawing, so they have no handle and no layer either.
                EXPECT_EQ(curve->RefCount(), 1u);
                EXPECT_EQ(curve->handle, 0u);
                EXPECT_EQ(curve->layer, nullptr);
            }
        }
    }
}

TEST(HatchDriver, SplineFitDataOnlyFromR2010)
{
    // With no fit points from R2010 on, the fit data is still made, and no
    // tangents follow the count.
    for (int32_t version : kAllVersions) {
        SCOPED_TRACE(version);
        HatchImage shape;
        shape.version = version;
        // Stores a count of 0 and leaves out the points and tangents. Before R2010 the count is
        // not written, so the entry has no effect there.
        shape.damaged[Count::FitPoints] = 0;
        const Result r = Read(shape);
        // A driver that read the tangents in spite of the zero count would take 256 bits belonging
        // to the fields that follow, and the stop would not be exact.
        EXPECT_TRUE(r.stop.Exact());
        const auto* spline = Curve<DWGSchema_Spline>(r.Hatch(), 1, 3);
        ASSERT_NE(spline, nullptr);
        EXPECT_EQ(bool(spline->fitPoints), V::Since(version, V::kR2010));
        if (spline->fitPoints) {
            EXPECT_TRUE(spline->fitPoints->fitPoints.empty());
        }
    }
}

// The pattern members must keep their defaults, scale 1 and angle 0, because the image stores no
// values for them. The two paths show that the rest is still read.
TEST(HatchDriver, SolidFillHasNoPattern)
{
    for (int32_t version : {V::kR2000, V::kR2013}) {
        HatchImage shape;
        shape.version = version;
        shape.solid = true;
        const Result r = Read(shape);
        EXPECT_TRUE(r.stop.Exact());
        const DWGSchema_Hatch& hatch = r.Hatch();
        EXPECT_TRUE(hatch.solidFill);
        EXPECT_EQ(hatch.patternScale, 1.0);
        EXPECT_EQ(hatch.patternAngle, 0.0);
        EXPECT_FALSE(hatch.doubled);
        EXPECT_TRUE(hatch.patternLines.empty());
        EXPECT_EQ(hatch.paths.size(), 2u);
    }
}

TEST(HatchDriver, PathFlag4AsksForThePixelSize)
{
    struct Case
    {
        uint32_t flags;
        bool stored;
        bool exact;
    };
    const Case cases[] = {
        {0x07, true, true},
        {0x06, true, true},
        {0x03, false, true},
        {0x07, false, false}, // the flag asks for a value the image lacks
    };
    // In the last case the driver takes the bits of the seed count for the pixel size, so the stop
    // cannot be exact. The flags and the path form are still right, because they were read before
    // that point.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        HatchImage shape;
        shape.firstPathFlags = c.flags;
        shape.pixelSize = c.stored;
        const Result r = Read(shape);
        EXPECT_EQ(r.stop.Exact(), c.exact);
        EXPECT_EQ(r.Hatch().pathFlags[0], c.flags);
        EXPECT_TRUE(r.Hatch().polylinePaths[0]);
    }
}

TEST(HatchDriver, PatternTypesOutsideTheKnownThreeReadAsUserDefined)
{
    // Each pair is the stored type and the expected one: 0, 1 and 2 are kept, and 3, 5 and 0xFFFF
    // become 0.
    const std::pair<uint16_t, uint32_t> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {5, 0}, {0xFFFF, 0}};
    for (const auto& c : cases) {
        HatchImage shape;
        shape.patternType = c.first;
        const Result r = Read(shape);
        // An out-of-range type changes the value alone, not which fields are read after it.
        EXPECT_TRUE(r.stop.Exact());
        EXPECT_EQ(r.Hatch().patternType, c.second) << c.first;
    }
}

TEST(HatchDriver, UnknownEdgeTypeStopsThePathsAndKeepsWhatWasRead)
{
    for (uint8_t type : {0, 5, 0xFF}) {
        // Converted to int because a uint8_t would be printed as a character.
        SCOPED_TRACE(int(type));
        HatchImage shape;
        shape.extraEdgeTypes = {type};
        const Result r = Read(shape);
        const DWGSchema_Hatch& hatch = r.Hatch();
        // An unknown type is not reported as an overrun, unlike the refused counts in
        // DamagedCountsReadNothing. The read just ends early.
        EXPECT_FALSE(r.stop.overrun);
        // The polyline path and the edges before the unknown one stay ...
        ASSERT_EQ(hatch.paths.size(), 2u);
        EXPECT_EQ(hatch.pathFlags.size(), 2u);
        // Flags, forms and paths are matched by index, so the interrupted path must have its entry
        // in all three lists.
        EXPECT_EQ(hatch.polylinePaths.size(), 2u);
        EXPECT_EQ(hatch.paths[0].size(), 1u);
        // The image promised five edges; just the line and the arc before the unknown one are
        // kept.
        ASSERT_EQ(hatch.paths[1].size(), 2u);
        EXPECT_NE(Curve<DWGSchema_Line>(hatch, 1, 0), nullptr);
        EXPECT_NE(Curve<DWGSchema_Circle>(hatch, 1, 1), nullptr);
        // ... and nothing after it is read as hatch data.
        EXPECT_EQ(hatch.style, 0);
        EXPECT_EQ(hatch.patternScale, 1.0);
        EXPECT_TRUE(hatch.patternLines.empty());
        // More than padding is left over, which shows that the driver stopped instead of guessing
        // where the next edge starts.
        EXPECT_GT(r.stop.dataLeft, 8u);
    }
}

TEST(HatchDriver, DamagedCountsReadNothing)
{
    // A negative count stores no items: nothing is read and the read goes on.
    // An impossible count is refused: nothing is read and the object is
    // marked as read past its end.
    struct Case
    {
        const char* name;
        Count count;
        bool isShort; // a BS count
        // Counts what was read into the list concerned. It is null where the test checks the
        // stopping place alone. The value 99 stands for a missing path or curve, so that its
        // absence fails the test instead of passing as an empty list.
        std::function<std::size_t(const DWGSchema_Hatch&)> items;
    };
    // The spline is the fourth edge of the second path. It has to be there even when one of its
    // own counts is refused, or the functions using it return 99.
    auto spline = [](const DWGSchema_Hatch& h) { return Curve<DWGSchema_Spline>(h, 1, 3); };
    const Case cases[] = {
        {"gradient colours", Count::GradientColors, false, nullptr},
        {"paths", Count::Paths, false,
         [](const DWGSchema_Hatch& h) { return h.paths.size() + h.pathFlags.size() + h.polylinePaths.size(); }},
        {"vertices", Count::Vertices, false,
         [](const DWGSchema_Hatch& h) {
             const auto* p = Curve<DWGSchema_LWPolyline>(h, 0, 0);
             return p ? p->points.size() + p->bulges.size() : 99;
         }},
        {"edges", Count::Edges, false,
         [](const DWGSchema_Hatch& h) { return h.paths.size() == 2 ? h.paths[1].size() : 99; }},
        {"knots", Count::Knots, false,
         [spline](const DWGSchema_Hatch& h) { return spline(h) ? spline(h)->controlPoints->knots.size() : 99; }},
        {"control points", Count::ControlPoints, false,
         [spline](const DWGSchema_Hatch& h) {
             const auto* s = spline(h);
             return s ? s->controlPoints->controlPoints.size() + s->controlPoints->weights.size() : 99;
         }},
        {"fit points", Count::FitPoints, false,
         [spline](const DWGSchema_Hatch& h) { return spline(h) ? spline(h)->fitPoints->fitPoints.size() : 99; }},
        {"boundary objects", Count::BoundaryObjects, false, nullptr},
        {"pattern lines", Count::PatternLines, true, [](const DWGSchema_Hatch& h) { return h.patternLines.size(); }},
        {"dashes", Count::Dashes, true,
         [](const DWGSchema_Hatch& h) { return h.patternLines.empty() ? 0 : h.patternLines[0].dashes.size(); }},
        {"seed points", Count::Seeds, false, nullptr},
    };
    for (const Case& c : cases) {
        for (bool negative : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (negative ? " -1" : " too large"));
            HatchImage shape;
            // As 16 bits 0xFFFF is -1 and 0x7FFF is 32767, the largest positive value; the other
            // two are the same limits for 32 bits. The short counts need their own values because
            // WriteShortCount keeps just the low 16 bits.
            shape.damaged[c.count] = negative ? (c.isShort ? 0xFFFF : 0xFFFFFFFF) : (c.isShort ? 0x7FFF : 0x7FFFFFFF);
            const Result r = Read(shape);
            if (negative) {
                EXPECT_TRUE(r.stop.Exact()) << "data left " << r.stop.dataLeft << ", handles left "
                                            << r.stop.handlesLeft;
            } else {
                EXPECT_TRUE(r.stop.overrun);
            }
            if (c.items) {
                // Checked for both kinds of damage: a refused count must not leave a partly filled
                // list behind.
                EXPECT_EQ(c.items(r.Hatch()), 0u);
            }
        }
    }
}

TEST(HatchDriver, TruncatedImagesNeverReadPastTheirEnd)
{
    for (int32_t version : {V::kR2000, V::kR2018}) {
        SCOPED_TRACE(version);
        HatchImage shape;
        shape.version = version;
        DWGTest_ObjectImage whole = Build(shape);
        // Steps of 5 share no factor with 8, so the cuts run through all bit positions within a
        // byte. The bound is strict, so some data is missing each time.
        for (uint64_t cut = 0; cut < whole.Data().BitCount(); cut += 5) {
            EntityDrawing drawing;
            DWGTest_ObjectImage image(version, 78, 0x40);
            image.Data().Append(FirstBits(whole.Data(), cut));
            if (V::Since(version, V::kR2007)) {
                image.Strings().Append(whole.Strings());
            }
            // Strings and handles are supplied whole, as far as they have streams of their own, so
            // the overrun comes from the cut data.
            image.Handles().Append(whole.Handles());
            DWGSchema_Hatch hatch;
            const ReadStop stop = ReadImage(DWGRM_HatchDriver(), image, hatch, drawing);
            EXPECT_TRUE(stop.overrun) << "cut at bit " << cut;
            // Wherever the cut falls, even between a path's flags and its edges, the three lists
            // must stay of equal length, since they are matched by index.
            EXPECT_EQ(hatch.paths.size(), hatch.pathFlags.size());
            EXPECT_EQ(hatch.paths.size(), hatch.polylinePaths.size());
        }
    }
}

// The hatch driver can be found by the fixed type number 78 and by class name, so both registries
// are asked. A missing entry and a driver of another class both give null here.
TEST(HatchDriver, RegisteredByTypeAndByClassName)
{
    EXPECT_NE(dynamic_cast<const DWGRM_HatchDriver*>(DWGRM_DriverRegistry::Instance().Find(78)), nullptr);
    EXPECT_NE(dynamic_cast<const DWGRM_HatchDriver*>(DWGRM_CustomClassDriverRegistry::Instance().Find("AcDbHatch")),
              nullptr);
}
