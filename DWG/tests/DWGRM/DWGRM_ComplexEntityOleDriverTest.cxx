// Complex entities and OLE frames read from exact object images of every
// version, and their damaged variants: counts of -1 and 0x7FFFFFFF, OLE data
// lengths shorter than the OLE header or longer than the object.
#include <gtest/gtest.h>

#include "DWGRM_ComplexEntityDriver.hxx"
#include "DWGRM_Ole2FrameDriver.hxx"
#include "DWGSchema_ComplexEntity.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_Ole2Frame.hxx"
#include "LayoutsDriverTestSupport.hxx"

using namespace morva;
using namespace morva::internal;
using namespace dwgtest;

namespace {

// Handles that tie the images to the drawing. kEntity is the handle an image gives itself; the
// fixture adds objects under kLayer and kLine but none under kMissing, so a reference to kMissing
// has nothing to resolve to.
constexpr uint64_t kEntity = 0x2C;
constexpr uint64_t kLayer = 0x10;
constexpr uint64_t kLine = 0x70;
constexpr uint64_t kMissing = 0x99;

struct ObjectSegmentRecord
{
    uint64_t handle;
    double start[3];
    double end[3];
};
struct ValuedSegmentRecord
{
    double start[3];
    double end[3];
    double value;
};
struct ArcRecord
{
    double centre[3];
    double normal[3];
    double radius;
    double start[3];
    double sweep;
};
// Describes one of the entity's two groups. A stored count replaces just the number that is
// written, while the items still come from the vectors. With storedObjects at 0x7FFFFFFF and no
// objects, the huge count is followed directly by the count of valued segments.
struct GroupRecord
{
    std::vector<ObjectSegmentRecord> objects;
    std::vector<ValuedSegmentRecord> valued;
    std::vector<ArcRecord> arcs;
    //! Counts as stored, when not the lists' sizes.
    std::optional<uint32_t> storedObjects;
    std::optional<uint32_t> storedValued;
    std::optional<uint32_t> storedArcs;
};

// Writes three lists back to back, each as a count and then its items. Nothing marks where a list
// ends, so this order and the number of values per item must match what the driver reads, or all
// later fields shift.
void WriteGroup(DWGTest_ObjectImage& image, const GroupRecord& g)
{
    DWGTest_BitWriter& d = image.Data();
    d.WriteBitLong(g.storedObjects.value_or(static_cast<uint32_t>(g.objects.size())));
    for (const auto& s : g.objects) {
        d.Write3BitDouble(s.start[0], s.start[1], s.start[2]);
        d.Write3BitDouble(s.end[0], s.end[1], s.end[2]);
        // The handle goes to the handle stream, not between the points. The reader can pair
        // handles with segments by order alone: the second handle belongs to the second segment.
        image.Handles().WriteHandle(5, s.handle);
    }
    d.WriteBitLong(g.storedValued.value_or(static_cast<uint32_t>(g.valued.size())));
    for (const auto& s : g.valued) {
        d.Write3BitDouble(s.start[0], s.start[1], s.start[2]);
        d.Write3BitDouble(s.end[0], s.end[1], s.end[2]);
        d.WriteBitDouble(s.value);
    }
    d.WriteBitLong(g.storedArcs.value_or(static_cast<uint32_t>(g.arcs.size())));
    for (const auto& a : g.arcs) {
        d.Write3BitDouble(a.centre[0], a.centre[1], a.centre[2]);
        d.Write3BitDouble(a.normal[0], a.normal[1], a.normal[2]);
        d.WriteBitDouble(a.radius);
        d.Write3BitDouble(a.start[0], a.start[1], a.start[2]);
        d.WriteBitDouble(a.sweep);
    }
}

// The prelude with the layer must come first, as the driver reads the common entity data before
// the groups. The second group starts right where the first ends, so a mistake in reading the
// first also spoils the second.
DWGTest_ObjectImage BuildComplexEntity(int32_t version, const GroupRecord& first, const GroupRecord& second)
{
    DWGTest_ObjectImage image(version, 0x1F4, kEntity);
    WriteEntityPrelude(image, kLayer);
    WriteGroup(image, first);
    WriteGroup(image, second);
    return image;
}

// Returns the point as a vector, so that one EXPECT_EQ compares the three coordinates exactly and
// prints them together on failure.
std::vector<double> Xyz(const DWGBase_Point3d& p)
{
    return {p.x, p.y, p.z};
}

// GoogleTest builds a new fixture for each test, but within a test the driver and the drawing
// serve all versions in turn. The member line keeps the address of the added object, so the tests
// can check that a handle resolved to that very object and not to an equal one.
class ComplexEntityDriver : public testing::Test
{
protected:
    ComplexEntityDriver()
    {
        drawing.Add<DWGSchema_Layer>(kLayer);
        line = &drawing.Add<DWGSchema_Line>(kLine);
    }

    // Builds the image and reads it back under the same version number. The entity is filled in
    // place, so callers pass a new one for each read; otherwise results of an earlier version
    // could hide a missing field.
    DWGRM_ReadOutcome Read(int32_t version, const GroupRecord& first, const GroupRecord& second,
                           DWGSchema_ComplexEntity& entity)
    {
        return ReadImage(driver, BuildComplexEntity(version, first, second).Build(), version, entity, drawing.map);
    }

    DWGRM_ComplexEntityDriver driver;
    LayoutsTestDrawing drawing;
    const DWGSchema_Line* line = nullptr;
};

} // namespace

// The smallest valid body: after the prelude come two groups of three zero counts each. The exact
// stop shows that the driver takes the six counts and nothing more.
TEST_F(ComplexEntityDriver, SixEmptyListsReadNothing)
{
    for (int32_t version : LayoutsTestVersions()) {
        SCOPED_TRACE(version);
        DWGSchema_ComplexEntity entity;
        EXPECT_TRUE(StoppedExactly(Read(version, {}, {}, entity)));
        for (const auto* g : {&entity.first, &entity.second}) {
            EXPECT_TRUE(g->objectSegments.empty());
            EXPECT_TRUE(g->valuedSegments.empty());
            EXPECT_TRUE(g->arcs.empty());
        }
    }
}

// The groups are unlike on purpose of the checks: the first has valued segments and no arcs, the
// second arcs and no valued segments. A driver that swapped the groups or two lists would fail on
// the sizes.
TEST_F(ComplexEntityDriver, ReadsBothGroupsInFileOrder)
{
    GroupRecord first;
    first.objects = std::vector<ObjectSegmentRecord>{{kLine, {1, 2, 3}, {4, 5, 6}}};
    first.valued = std::vector<ValuedSegmentRecord>{{{0, 0, 0}, {1, 0, 0}, 2.5}, {{1, 0, 0}, {1, 1, 0}, -0.5}};
    GroupRecord second;
    // The unresolved handle stands before the good one. The null entry must still use up its
    // handle, or the second segment would not get the line.
    second.objects = std::vector<ObjectSegmentRecord>{{kMissing, {7, 8, 0}, {9, 10, 0}}, {kLine, {0, 1, 0}, {0, 2, 0}}};
    // The start point lies one radius from the centre: 10 + 2.0 = 12 on x. The arc is consistent,
    // yet each field has a value that shows a mix-up.
    second.arcs = std::vector<ArcRecord>{{{10, 10, 0}, {0, 0, -1}, 2.0, {12, 10, 0}, 1.5}};
    for (int32_t version : LayoutsTestVersions()) {
        SCOPED_TRACE(version);
        DWGSchema_ComplexEntity entity;
        EXPECT_TRUE(StoppedExactly(Read(version, first, second, entity)));
        ASSERT_EQ(entity.first.objectSegments.size(), 1u);
        EXPECT_EQ(entity.first.objectSegments[0].object, line);
        EXPECT_EQ(Xyz(entity.first.objectSegments[0].start), (std::vector<double>{1, 2, 3}));
        EXPECT_EQ(Xyz(entity.first.objectSegments[0].end), (std::vector<double>{4, 5, 6}));
        ASSERT_EQ(entity.first.valuedSegments.size(), 2u);
        EXPECT_EQ(entity.first.valuedSegments[0].value, 2.5);
        EXPECT_EQ(entity.first.valuedSegments[1].value, -0.5);
        EXPECT_EQ(Xyz(entity.first.valuedSegments[1].start), (std::vector<double>{1, 0, 0}));
        EXPECT_EQ(Xyz(entity.first.valuedSegments[1].end), (std::vector<double>{1, 1, 0}));
        EXPECT_TRUE(entity.first.arcs.empty());

        ASSERT_EQ(entity.second.objectSegments.size(), 2u);
        // An absent handle keeps a null object and its two points.
        EXPECT_EQ(entity.second.objectSegments[0].object, nullptr);
        EXPECT_EQ(Xyz(entity.second.objectSegments[0].start), (std::vector<double>{7, 8, 0}));
        EXPECT_EQ(Xyz(entity.second.objectSegments[0].end), (std::vector<double>{9, 10, 0}));
        EXPECT_EQ(entity.second.objectSegments[1].object, line);
        EXPECT_TRUE(entity.second.valuedSegments.empty());
        ASSERT_EQ(entity.second.arcs.size(), 1u);
        const auto& arc = entity.second.arcs[0];
        // The centre and the start point are two points.
        EXPECT_EQ(Xyz(arc.centre), (std::vector<double>{10, 10, 0}));
        EXPECT_EQ(Xyz(arc.start), (std::vector<double>{12, 10, 0}));
        EXPECT_EQ(Xyz(arc.normal), (std::vector<double>{0, 0, -1}));
        EXPECT_EQ(arc.radius, 2.0);
        EXPECT_EQ(arc.sweepAngle, 1.5);
    }
}

// A negative count acts as an empty list and the read goes on with the next field, unlike a count
// that is too large.
TEST_F(ComplexEntityDriver, NegativeCountsReadNothing)
{
    for (int32_t version : LayoutsTestVersions()) {
        SCOPED_TRACE(version);
        GroupRecord first;
        // Read as signed 32-bit numbers, 0xFFFFFFFF is -1 and 0x80000000 is -2147483648. The
        // vectors stay empty, so no items follow the counts.
        first.storedObjects = 0xFFFFFFFF;
        first.storedValued = 0x80000000;
        first.storedArcs = 0xFFFFFFFF;
        GroupRecord second;
        // A sound list behind the damaged counts. Its value 4.0 comes out right only if the driver
        // took no bits for the negative lists.
        second.valued = std::vector<ValuedSegmentRecord>{{{0, 0, 0}, {1, 0, 0}, 4.0}};
        DWGSchema_ComplexEntity entity;
        EXPECT_TRUE(StoppedExactly(Read(version, first, second, entity)));
        EXPECT_TRUE(entity.first.objectSegments.empty());
        EXPECT_TRUE(entity.first.valuedSegments.empty());
        EXPECT_TRUE(entity.first.arcs.empty());
        ASSERT_EQ(entity.second.valuedSegments.size(), 1u);
        EXPECT_EQ(entity.second.valuedSegments[0].value, 4.0);
    }
}

// 0x7FFFFFFF is the largest positive signed count, so the rule for negative counts does not apply.
// The object cannot hold that many items, and the read must end with an overrun instead of going
// on.
TEST_F(ComplexEntityDriver, ImpossibleCountsEndTheRead)
{
    struct Case
    {
        const char* name;
        GroupRecord first;
    };
    GroupRecord objects;
    objects.storedObjects = 0x7FFFFFFF;
    GroupRecord valued;
    valued.storedValued = 0x7FFFFFFF;
    GroupRecord arcs;
    // The arc case has one sound object segment before the bad count, to show that items read
    // earlier are kept.
    arcs.objects = std::vector<ObjectSegmentRecord>{{kLine, {1, 2, 3}, {4, 5, 6}}};
    arcs.storedArcs = 0x7FFFFFFF;
    const Case cases[] = {{"object segments", objects}, {"valued segments", valued}, {"arcs", arcs}};
    GroupRecord second;
    second.valued = std::vector<ValuedSegmentRecord>{{{0, 0, 0}, {1, 0, 0}, 4.0}};
    for (int32_t version : LayoutsTestVersions()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << version << " " << c.name);
            DWGSchema_ComplexEntity entity;
            EXPECT_TRUE(Read(version, c.first, second, entity).overrun);
            EXPECT_TRUE(entity.first.arcs.empty());
            // Nothing after the refused count is read.
            EXPECT_TRUE(entity.second.valuedSegments.empty());
            // One segment is expected in the arc case and none in the other two, which matches the
            // items written.
            EXPECT_EQ(entity.first.objectSegments.size(), c.first.objects.size());
        }
    }
}

namespace {

constexpr uint64_t kFrame = 0x2D;

//! An OLE frame whose data length field says `length` and whose data is
//! `bytes` bytes (header included) before the closing RC.
DWGTest_ObjectImage BuildOleFrame(int32_t version, uint32_t length, std::size_t bytes, uint8_t headerSize = 128)
{
    // The length and the number of bytes are separate arguments, so the length field can promise
    // more or less than what follows.
    DWGTest_ObjectImage image(version, 74, kFrame);
    WriteEntityPrelude(image, kLayer);
    DWGTest_BitWriter& d = image.Data();
    d.WriteBitLong(2); // flags
    d.WriteBitLong(0); // mode
    d.WriteBitLong(length);
    for (std::size_t i = 0; i < bytes; ++i) {
        // Byte 0 holds the header size. The rest vary with their position, for example 0xA4 at 1
        // and 0xA7 at 2.
        d.WriteRawChar(i == 0 ? headerSize : static_cast<uint8_t>(0xA5 ^ i));
    }
    // This byte follows the data and must be read too, so an exact stop needs the right number of
    // data bytes before it.
    d.WriteRawChar(0x55); // closing RC
    return image;
}

} // namespace

TEST(Ole2FrameDriver, DataLengthsAroundTheHeader)
{
    struct Case
    {
        const char* name;
        uint32_t length;
        std::size_t bytes;
        uint8_t headerSize;
        bool exact;
    };
    // For length 200 the driver has to pass 128 header bytes and 72 more. For length 150 with a
    // header size of 200, the rest would be 150 - 200 = -22, which must count as none; so just 128
    // bytes are written and the stop is still exact.
    const Case cases[] = {
        {"no data", 0, 0, 128, true},
        {"less than the header", 10, 10, 128, true},
        {"header and data", 200, 200, 128, true},
        {"only the header", 128, 128, 128, true},
        // A header size beyond the length leaves no data after the header.
        {"header size past the length", 150, 128, 200, true},
        {"longer than the object", 5000, 10, 128, false},
        {"0x7FFFFFFF", 0x7FFFFFFF, 200, 128, false},
    };
    DWGRM_Ole2FrameDriver driver;
    LayoutsTestDrawing drawing;
    const auto& layer = drawing.Add<DWGSchema_Layer>(kLayer);
    for (int32_t version : LayoutsTestVersions()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << version << " " << c.name);
            DWGSchema_Ole2Frame frame;
            DWGRM_ReadOutcome outcome;
            // The outcome is declared before the macro because the assignment happens inside the
            // macro's own block and the checks below still need the value.
            EXPECT_NO_THROW(outcome = ReadImage(driver, BuildOleFrame(version, c.length, c.bytes, c.headerSize).Build(),
                                                version, frame, drawing.map));
            if (c.exact) {
                EXPECT_TRUE(StoppedExactly(outcome));
            } else {
                // What is there is passed over; the reader stops at the end of
                // the object's data and says so.
                EXPECT_TRUE(outcome.overrun);
                EXPECT_EQ(outcome.dataStop, outcome.dataEnd);
            }
            // Only the common header is kept, whatever the data.
            EXPECT_EQ(frame.layer, &layer);
            EXPECT_EQ(frame.entityMode, DWGSchema_Object::InPaperSpace);
        }
    }
}
