// Leaders and multi-leaders read from exact object images, over the versions.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DWGRM_LeaderDriver.hxx"
#include "DWGRM_MLeaderDriver.hxx"
#include "TextEntityImages.hxx"

using namespace morva;
using namespace morva::internal;
using dwgtest::DWGTest_BitWriter;
using dwgtest::DWGTest_Cmc;
using dwgtest::DWGTest_ObjectImage;
using namespace dwgtest::texts;

namespace {

constexpr uint16_t kLeaderType = 45;
// The sum is 506. DWG numbers its custom classes from 500 up, so this cannot clash with a fixed
// type such as 45.
constexpr uint16_t kMLeaderType = 0x1F0 + 10; // a class number, as custom classes have

std::vector<double> Coordinates(const DWGBase_Point3d& p)
{
    return {p.x, p.y, p.z};
}

// A leader of three points. The box height and width are stored up to R2007.
DWGTest_ObjectImage LeaderImage(int32_t version, uint32_t storedCount = 3)
{
    // The parameter changes the stored point count alone; three points are written whatever it
    // says. That lets one builder serve both the sound and the damaged leader.
    DWGTest_ObjectImage image(version, kLeaderType, kObjectHandle);
    WriteEntityPrelude(image);
    DWGTest_BitWriter& d = image.Data();
    d.WriteBit(false);       // unknown
    d.WriteBitShort(3);      // annotation type: none
    d.WriteBitShort(1);      // path type: spline
    d.WriteBitLong(storedCount);
    for (int i = 0; i < 3; ++i) {
        // Gives the points (0, 0, 0), (10, 5, 0) and (20, 10, 0). They differ, so the last one
        // shows both order and number.
        d.Write3BitDouble(10.0 * i, 5.0 * i, 0.0);
    }
    d.Write3BitDouble(0.0, 0.0, 0.0);  // origin
    d.Write3BitDouble(0.0, 0.0, 1.0);  // extrusion
    d.Write3BitDouble(1.0, 0.0, 0.0);  // x direction
    d.Write3BitDouble(0.5, 0.25, 0.0); // block offset
    d.Write3BitDouble(20.0, 10.0, 0.0); // end point projection
    // The two box values stand before the hook line and arrowhead flags. A driver with the wrong
    // version limit would take the flags from the wrong bits, and the exact stop would fail as
    // well.
    if (Version::Before(version, Version::kR2010)) {
        d.WriteBitDouble(1.84); // box height
        d.WriteBitDouble(16.4); // box width
    }
    d.WriteBit(true);  // hook line on x direction
    d.WriteBit(true);  // arrowhead on
    d.WriteBitShort(0);
    d.WriteBit(false);
    d.WriteBit(false);
    image.Handles().WriteHandle(5, 0x31); // associated annotation
    image.Handles().WriteHandle(5, 0x32); // dimension style
    return image;
}

} // namespace

// Runs the same leader through all versions; the box is the one part whose presence depends on the
// version.
TEST(LeaderDriver, PointsInOrderAndTheBoxUpToR2007)
{
    const DWGRM_LeaderDriver driver;
    for (int32_t version : kAllVersions) {
        SCOPED_TRACE(version);
        const DriverRun run = ReadImage(driver, LeaderImage(version));
        EXPECT_TRUE(run.Exact());
        // The cast to a reference throws std::bad_cast if the driver made another class, so no
        // check runs on a wrong object.
        const auto& leader = dynamic_cast<const DWGSchema_Leader&>(*run.object);
        EXPECT_EQ(leader.annotationType, 3);
        EXPECT_EQ(leader.pathType, 1);
        ASSERT_EQ(leader.points.size(), 3u);
        EXPECT_EQ(Coordinates(leader.points[2]), (std::vector<double>{20.0, 10.0, 0.0}));
        EXPECT_EQ(Coordinates(leader.blockOffset), (std::vector<double>{0.5, 0.25, 0.0}));
        EXPECT_EQ(Coordinates(leader.endPointProjection), (std::vector<double>{20.0, 10.0, 0.0}));
        const bool box = Version::Before(version, Version::kR2010);
        EXPECT_EQ(leader.boxHeight.has_value(), box);
        // A missing width passes here because value_or supplies the expected number; a width that
        // is present must equal 16.4. Whether the box should be present is checked on the height.
        EXPECT_EQ(leader.boxWidth.value_or(16.4), 16.4);
        EXPECT_TRUE(leader.hookLineOnXDirection);
        EXPECT_TRUE(leader.arrowheadOn);
    }
}

// Three real points follow the bad count, but none may be kept: the count is refused before the
// first item is read. The arrowhead flag is written as true, so finding it false shows that the
// read ended there.
TEST(LeaderDriver, ImpossiblePointCountEndsTheRead)
{
    const DWGRM_LeaderDriver driver;
    const DriverRun run = ReadImage(driver, LeaderImage(Version::kR2010, 0x7FFFFFFF));
    EXPECT_TRUE(run.outcome.overrun);
    const auto& leader = dynamic_cast<const DWGSchema_Leader&>(*run.object);
    EXPECT_TRUE(leader.points.empty());
    EXPECT_FALSE(leader.arrowheadOn);
}

namespace {

// The image stores this choice as one or two flags. Text writes a single true bit, Block writes
// false and true, and None writes false twice.
enum class Content { Text, Block, None };

// With segmentBreakPairs {1, 2} the line has two broken segments: segment 0 with one start/end
// pair and segment 1 with two.
struct LineShape
{
    std::vector<double> xs;                  //!< one point per value, at (x, 2x, 0)
    std::vector<uint32_t> segmentBreakPairs; //!< per broken segment, its start/end pair count
};

// The defaults give a sound multi-leader with text. The stored counts replace just the written
// numbers, so they can disagree with the roots and lines that follow.
struct MLeaderShape
{
    int32_t version = Version::kR2010;
    Content content = Content::Text;
    // From the outside in, the braces are the roots, the lines of a root, one line, and that
    // line's xs and segmentBreakPairs. The default is one root with one line through the single
    // point (10, 20, 0).
    std::vector<std::vector<LineShape>> roots = {{{{10.0}, {}}}};
    std::optional<uint32_t> storedRootCount;
    std::optional<uint32_t> storedLineCount; //!< of every root
    uint32_t rootBreaks = 0;
    uint32_t arrowheads = 0; //!< entries, R2007 and earlier
    uint32_t blockLabels = 0;
};

// The matrix test expects kByBlock to read back with the kind ByBlock and kRed with the kind
// ColorIndex, so the two constants cover two paths of the colour reading.
const DWGTest_Cmc kByBlock{0, 0xC1000000, 0, "", ""};
const DWGTest_Cmc kRed{1, 0xC3000001, 0, "", ""};

// Writes the points, the breaks and the index for any version, then the line's own properties for
// R2010 and later. Its handles precede those of the content and of the leader style, so the driver
// must read them at this point too.
void WriteLine(DWGTest_ObjectImage& image, const LineShape& line, uint32_t index)
{
    DWGTest_BitWriter& d = image.Data();
    DWGTest_BitWriter& h = image.Handles();
    d.WriteBitLong(static_cast<uint32_t>(line.xs.size()));
    for (double x : line.xs) {
        d.Write3BitDouble(x, 2 * x, 0.0);
    }
    // This is the number of broken segments, not of pairs. The pairs get a count of their own for
    // each segment, which makes the breaks a list inside a list.
    d.WriteBitLong(static_cast<uint32_t>(line.segmentBreakPairs.size()));
    for (std::size_t s = 0; s < line.segmentBreakPairs.size(); ++s) {
        d.WriteBitLong(static_cast<uint32_t>(s)); // segment index
        d.WriteBitLong(line.segmentBreakPairs[s]);
        for (uint32_t p = 0; p < line.segmentBreakPairs[s]; ++p) {
            d.Write3BitDouble(1.0, 1.0, 0.0).Write3BitDouble(2.0, 2.0, 0.0);
        }
    }
    d.WriteBitLong(index); // leader-line index
    // Without this limit an R2007 reader would take the next root's data for a line type and
    // colour. In earlier versions the line ends with its index.
    if (Version::Since(image.Version(), Version::kR2010)) {
        d.WriteBitShort(1);                      // leader type: straight
        d.WriteColor(kRed, image.Strings());     // colour
        h.WriteHandle(5, 0x40);                  // line type
        // As a signed number this is -2. The tests expect the unsigned value 0xFFFFFFFE unchanged,
        // so the field must not be clamped or converted.
        d.WriteBitLong(0xFFFFFFFE);              // line weight: by block
        d.WriteBitDouble(2.5);                   // arrow size
        h.WriteHandle(5, 0x41);                  // arrow symbol
        d.WriteBitLong(0);                       // flags
    }
}

// Writes the roots, the content and its base vectors first, then the multi-leader's own
// properties, then the trailing lists and flags. Several values occur in both parts, such as the
// arrowhead size and the text style, and belong to different fields. A change to a version
// condition here has to match the driver, since each one moves all that follows.
DWGTest_ObjectImage MLeaderImage(const MLeaderShape& shape)
{
    const int32_t v = shape.version;
    DWGTest_ObjectImage image(v, kMLeaderType, kObjectHandle);
    WriteEntityPrelude(image);
    DWGTest_BitWriter& d = image.Data();
    DWGTest_BitWriter& h = image.Handles();
    DWGTest_BitWriter& s = image.Strings();
    if (Version::Since(v, Version::kR2010)) {
        d.WriteBitShort(2); // version
    }
    d.WriteBitLong(shape.storedRootCount.value_or(static_cast<uint32_t>(shape.roots.size())));
    for (std::size_t r = 0; r < shape.roots.size(); ++r) {
        d.WriteBit(true).WriteBit(true);      // content valid, unknown
        // The x coordinate depends on the root: 100 for the first and 101 for the second, so roots
        // can be told apart.
        d.Write3BitDouble(100.0 + r, 100.0, 0.0); // connection point
        d.Write3BitDouble(1.0, 0.0, 0.0);     // direction
        // The same number of breaks is written for each root, and their pairs come before the
        // root's index and lines.
        d.WriteBitLong(shape.rootBreaks);
        for (uint32_t b = 0; b < shape.rootBreaks; ++b) {
            d.Write3BitDouble(3.0, 3.0, 0.0).Write3BitDouble(4.0, 4.0, 0.0);
        }
        d.WriteBitLong(static_cast<uint32_t>(r)); // leader index
        d.WriteBitDouble(8.0);                    // landing distance
        const auto& lines = shape.roots[r];
        // A replaced count applies to each root, while the loop below still writes the lines that
        // the shape really has.
        d.WriteBitLong(shape.storedLineCount.value_or(static_cast<uint32_t>(lines.size())));
        for (std::size_t l = 0; l < lines.size(); ++l) {
            WriteLine(image, lines[l], static_cast<uint32_t>(l));
        }
        // The direction closes the root after its lines. With several roots, a driver that left it
        // out would start the next root too early.
        if (Version::Since(v, Version::kR2010)) {
            d.WriteBitShort(0); // attachment direction
        }
    }
    d.WriteBitDouble(1.0);              // overall scale
    d.Write3BitDouble(108.0, 100.0, 0.0); // content base point
    d.WriteBitDouble(4.0);              // text height
    d.WriteBitDouble(3.0);              // arrowhead size
    d.WriteBitDouble(2.0);              // landing gap
    d.WriteBitShort(1).WriteBitShort(1).WriteBitShort(0).WriteBitShort(0); // attachments, alignment, type
    // The block flag is written only if this one is false. Text and block content therefore
    // exclude each other in the image, and a driver must not look for a block flag after text.
    d.WriteBit(shape.content == Content::Text);
    if (shape.content == Content::Text) {
        s.WriteText("MULTILEADER\\PTEST");
        d.Write3BitDouble(0.0, 0.0, 1.0); // normal
        h.WriteHandle(5, kStyleHandle);   // text style
        d.Write3BitDouble(110.0, 102.0, 0.0); // location
        d.Write3BitDouble(1.0, 0.0, 0.0);     // direction
        d.WriteBitDouble(0.0);                // rotation
        d.WriteBitDouble(30.0).WriteBitDouble(9.0); // boundary width, height
        d.WriteBitDouble(1.0);                // line spacing factor
        d.WriteBitShort(1);                   // line spacing style
        d.WriteColor(kByBlock, s);            // colour
        d.WriteBitShort(1).WriteBitShort(5);  // alignment, flow direction
        d.WriteColor(kRed, s);                // background colour
        d.WriteBitDouble(1.5);                // background scale factor
        d.WriteBitLong(0);                    // background transparency
        d.WriteBit(true).WriteBit(false);     // background enabled, mask fill
        d.WriteBitShort(2);                   // column type
        d.WriteBit(false);                    // text height automatic
        d.WriteBitDouble(15.0).WriteBitDouble(1.0); // column width, gutter
        d.WriteBit(false);                    // column flow reversed
        // The count 2 is followed by its two sizes. They differ, so the test can check their
        // order.
        d.WriteBitLong(2).WriteBitDouble(7.0).WriteBitDouble(8.0); // column sizes
        d.WriteBit(true);                     // word break
        d.WriteBit(false);
    } else {
        d.WriteBit(shape.content == Content::Block);
        if (shape.content == Content::Block) {
            h.WriteHandle(5, 0x50);             // block
            d.Write3BitDouble(0.0, 0.0, 1.0);   // normal
            d.Write3BitDouble(120.0, 100.0, 0.0); // location
            d.Write3BitDouble(2.0, 2.0, 2.0);   // scale
            d.WriteBitDouble(0.5);              // rotation
            d.WriteColor(kByBlock, s);          // colour
            // Indices 0, 5, 10 and 15 become 1.0 and the others 0.0, which is a 4 by 4 identity
            // matrix written as sixteen numbers.
            for (int i = 0; i < 16; ++i) {
                d.WriteBitDouble(i % 5 == 0 ? 1.0 : 0.0);
            }
        }
    }
    d.Write3BitDouble(10.0, 10.0, 0.0); // base point
    d.Write3BitDouble(1.0, 0.0, 0.0);   // base direction
    d.Write3BitDouble(0.0, 1.0, 0.0);   // base vertical
    d.WriteBit(false);                  // normal reversed
    if (Version::Since(v, Version::kR2010)) {
        d.WriteBitShort(9).WriteBitShort(9); // text top and bottom attachment
    }
    h.WriteHandle(5, 0x60);              // leader style
    d.WriteBitLong(0x180);               // override flags
    d.WriteBitLong(1);                   // leader line type
    d.WriteColor(kByBlock, s);           // leader line colour
    h.WriteHandle(5, 0x40);              // line type
    d.WriteBitLong(0xFFFFFFFE);          // leader line weight
    d.WriteBit(true).WriteBit(true);     // landing, dog-leg enabled
    d.WriteBitDouble(8.0);               // landing distance
    h.WriteHandle(5, 0x41);              // arrowhead
    d.WriteBitDouble(4.0);               // arrowhead size
    // No content is stored as 2, the same as text. The difference between the two lies in the
    // flags written earlier, not in this number.
    d.WriteBitShort(shape.content == Content::Block ? 1 : 2); // content type
    h.WriteHandle(5, kStyleHandle);      // text style
    d.WriteBitShort(1).WriteBitShort(1).WriteBitShort(0).WriteBitShort(0);
    d.WriteColor(kRed, s);               // text colour
    d.WriteBit(true);                    // text frame enabled
    h.WriteHandle(5, 0x50);              // block
    d.WriteColor(kByBlock, s);           // block colour
    d.Write3BitDouble(1.0, 1.0, 1.0);    // block scale
    d.WriteBitDouble(0.0);               // block rotation
    d.WriteBitShort(1);                  // block connection type
    d.WriteBit(true);                    // annotative
    // This list, with its count, is absent from R2010 on, even if the shape asks for arrowheads.
    // The first entry is marked as the default, the others are not.
    if (Version::Before(v, Version::kR2010)) {
        d.WriteBitLong(shape.arrowheads);
        for (uint32_t i = 0; i < shape.arrowheads; ++i) {
            d.WriteBit(i == 0);
            h.WriteHandle(5, 0x41);
        }
    }
    // The label count is written in every version. Label 0 gets the handle 0x70, the text LABEL0
    // and the width 2.0; each later label adds one to these numbers.
    d.WriteBitLong(shape.blockLabels);
    for (uint32_t i = 0; i < shape.blockLabels; ++i) {
        h.WriteHandle(4, 0x70 + i); // attribute definition
        s.WriteText("LABEL" + std::to_string(i));
        d.WriteBitShort(static_cast<uint16_t>(i));
        d.WriteBitDouble(2.0 + i);
    }
    d.WriteBit(true);   // text direction negative
    d.WriteBitShort(0); // alignment in the in-place editor
    d.WriteBitShort(2); // justification
    d.WriteBitDouble(1.0); // scale factor
    if (Version::Since(v, Version::kR2010)) {
        d.WriteBitShort(1).WriteBitShort(9).WriteBitShort(9); // attachment direction, top, bottom
    }
    // A single closing bit. A driver that skipped it for R2013 would show no wrong neighbour, just
    // a stop one bit short, which the exact-stop check is there to notice.
    if (Version::Since(v, Version::kR2013)) {
        d.WriteBit(true); // text extended
    }
    return image;
}

// The reference points into the object that the run holds, so the run must outlive it; the tests
// keep the run in a local variable for this reason. An object of another class makes the cast
// throw.
const DWGSchema_MLeader& AsMLeader(const DriverRun& run)
{
    return dynamic_cast<const DWGSchema_MLeader&>(*run.object);
}

} // namespace

// Crosses each version with each kind of content, because both change which fields exist. Fields
// that a combination leaves out must keep their default values.
TEST(MLeaderDriver, VersionAndContentMatrix)
{
    const DWGRM_MLeaderDriver driver;
    for (int32_t version : kAllVersions) {
        for (Content content : {Content::Text, Content::Block, Content::None}) {
            SCOPED_TRACE(testing::Message() << version << " content " << int(content));
            MLeaderShape shape;
            shape.version = version;
            shape.content = content;
            // Set for all versions, although the builder writes arrowheads before R2010 only. That
            // way the test also shows that later versions leave the list empty.
            shape.arrowheads = 2;
            shape.blockLabels = 1;
            const DriverRun run = ReadImage(driver, MLeaderImage(shape));
            EXPECT_TRUE(run.Exact());
            const DWGSchema_MLeader& m = AsMLeader(run);
            const bool r2010 = Version::Since(version, Version::kR2010);

            ASSERT_EQ(m.leaderRoots.size(), 1u);
            const DWGSchema_MLeader::Root& root = m.leaderRoots[0];
            EXPECT_EQ(Coordinates(root.connectionPoint), (std::vector<double>{100.0, 100.0, 0.0}));
            EXPECT_EQ(root.landingDistance, 8.0);
            ASSERT_EQ(root.lines.size(), 1u);
            const DWGSchema_MLeader::Line& line = root.lines[0];
            ASSERT_EQ(line.points.size(), 1u);
            EXPECT_EQ(Coordinates(line.points[0]), (std::vector<double>{10.0, 20.0, 0.0}));
            // Lines of R2007 files have no type, colour, weight or arrow size.
            EXPECT_EQ(line.leaderType, r2010 ? 1u : 0u);
            EXPECT_EQ(line.color.kind, r2010 ? DWGSchema_FullColor::ColorIndex : DWGSchema_FullColor::None);
            EXPECT_EQ(line.lineWeight, r2010 ? 0xFFFFFFFEu : 0u);
            EXPECT_EQ(line.arrowSize, r2010 ? 2.5 : 0.0);

            EXPECT_EQ(m.textHeight, 4.0);
            // The content part stores the arrowhead size 3.0, the multi-leader itself 4.0, checked
            // further down. The different numbers show that one does not overwrite the other.
            EXPECT_EQ(m.contextArrowheadSize, 3.0);
            EXPECT_EQ(m.hasTextContent, content == Content::Text);
            // Without text content the label stays empty and the width 0.0, so nothing from the
            // block branch may end up in the text fields.
            EXPECT_EQ(std::string(m.textContent.labelText.c_str()),
                      content == Content::Text ? "MULTILEADER\\PTEST" : "");
            EXPECT_EQ(m.textContent.boundaryWidth, content == Content::Text ? 30.0 : 0.0);
            const std::vector<double> sizes = content == Content::Text ? std::vector<double>{7.0, 8.0}
                                                                       : std::vector<double>{};
            EXPECT_EQ(std::vector<double>(m.textContent.columnSizes.begin(), m.textContent.columnSizes.end()), sizes);
            EXPECT_EQ(m.textContent.wordBreak, content == Content::Text);
            const double scale = content == Content::Block ? 2.0 : 0.0;
            EXPECT_EQ(Coordinates(m.blockContent.scale), (std::vector<double>{scale, scale, scale}));
            // Index 15 is the last of the sixteen numbers and is 1.0 in the identity matrix. If
            // fewer were read, it would keep its default 0.0.
            EXPECT_EQ(m.blockContent.transformation[15], content == Content::Block ? 1.0 : 0.0);
            EXPECT_EQ(Coordinates(m.baseVertical), (std::vector<double>{0.0, 1.0, 0.0}));
            EXPECT_EQ(m.textTopAttachment, r2010 ? 9 : 0);

            EXPECT_EQ(m.leaderLineType, 1u);
            EXPECT_EQ(m.leaderLineColor.kind, DWGSchema_FullColor::ByBlock);
            EXPECT_EQ(m.landingDistance, 8.0);
            EXPECT_EQ(m.arrowheadSize, 4.0);
            EXPECT_EQ(m.contentType, content == Content::Block ? 1u : 2u);
            EXPECT_EQ(m.textColor.kind, DWGSchema_FullColor::ColorIndex);
            EXPECT_TRUE(m.textFrameEnabled);
            EXPECT_EQ(m.blockConnectionType, 1);
            EXPECT_TRUE(m.annotative);

            // Arrowhead entries only up to R2007; block labels, the text
            // direction, justification and scale factor in every version.
            EXPECT_EQ(m.arrowheadEntries.size(), r2010 ? 0u : 2u);
            if (!r2010) {
                EXPECT_TRUE(m.arrowheadEntries[0].isDefault);
                EXPECT_FALSE(m.arrowheadEntries[1].isDefault);
            }
            ASSERT_EQ(m.blockLabels.size(), 1u);
            EXPECT_EQ(std::string(m.blockLabels[0].labelText.c_str()), "LABEL0");
            EXPECT_EQ(m.blockLabels[0].width, 2.0);
            EXPECT_TRUE(m.textDirectionNegative);
            EXPECT_EQ(m.justification, 2);
            EXPECT_EQ(m.scaleFactor, 1.0);
            EXPECT_EQ(m.attachmentDirection, r2010 ? 1 : 0);
            EXPECT_EQ(m.bottomAttachment, r2010 ? 9 : 0);
            EXPECT_EQ(m.textExtended, Version::Since(version, Version::kR2013));
        }
    }
}

// Uses lists of different lengths at each level, so that an item put under the wrong root or line
// changes a size or a coordinate.
TEST(MLeaderDriver, RootsLinesAndBreaksInFileOrder)
{
    MLeaderShape shape;
    shape.version = Version::kR2013;
    shape.rootBreaks = 2;
    // The first root has a line through x = 1 and 2, with one break pair on segment 0 and two on
    // segment 1, and a second line through x = 3 and 4 without breaks. The second root has one
    // line with the point x = 5.
    shape.roots = {{{{1.0, 2.0}, {1, 2}}, {{3.0, 4.0}, {}}}, {{{5.0}, {}}}};
    const DWGRM_MLeaderDriver driver;
    const DriverRun run = ReadImage(driver, MLeaderImage(shape));
    EXPECT_TRUE(run.Exact());
    const DWGSchema_MLeader& m = AsMLeader(run);
    ASSERT_EQ(m.leaderRoots.size(), 2u);
    const auto& first = m.leaderRoots[0];
    ASSERT_EQ(first.breaks.size(), 2u);
    EXPECT_EQ(Coordinates(first.breaks[1].end), (std::vector<double>{4.0, 4.0, 0.0}));
    ASSERT_EQ(first.lines.size(), 2u);
    // Two broken segments are counted, although they hold three pairs in total.
    EXPECT_EQ(first.lines[0].breakInfoCount, 2u);
    ASSERT_EQ(first.lines[0].points.size(), 2u);
    EXPECT_EQ(first.lines[0].points[1].x, 2.0);
    EXPECT_EQ(first.lines[1].lineIndex, 1u);
    EXPECT_EQ(first.lines[1].points[0].x, 3.0);
    // The writer sets y to twice x, so the second point of this line has y = 2 * 4 = 8.
    EXPECT_EQ(first.lines[1].points[1].y, 8.0);
    ASSERT_EQ(m.leaderRoots[1].lines.size(), 1u);
    EXPECT_EQ(m.leaderRoots[1].leaderIndex, 1u);
    EXPECT_EQ(m.leaderRoots[1].connectionPoint.x, 101.0);
    EXPECT_EQ(m.leaderRoots[1].lines[0].points[0].x, 5.0);
}

TEST(MLeaderDriver, DamagedCounts)
{
    // The two optional counts choose which list is damaged; the one left empty is stored
    // correctly. The last two numbers say how many items survive the read.
    struct Case
    {
        const char* name;
        std::optional<uint32_t> roots;
        std::optional<uint32_t> lines;
        bool written; //!< the image holds the root's (or the line's) data
        bool exact;
        std::size_t rootsRead;
        std::size_t linesRead;
    };
    // A negative count reads no items and the read goes on; a count that the
    // object cannot hold ends the read, and nothing after it is read.
    const Case cases[] = {
        {"root count -1", 0xFFFFFFFF, std::nullopt, false, true, 0, 0},
        {"root count 0x7FFFFFFF", 0x7FFFFFFF, std::nullopt, true, false, 0, 0},
        {"line count -1", std::nullopt, 0xFFFFFFFF, false, true, 1, 0},
        {"line count 0x7FFFFFFF", std::nullopt, 0x7FFFFFFF, true, false, 1, 0},
    };
    const DWGRM_MLeaderDriver driver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MLeaderShape shape;
        shape.storedRootCount = c.roots;
        shape.storedLineCount = c.lines;
        if (!c.written) {
            // A negative count must have no items behind it, or the next fields would be read from
            // them. For the root count this means no roots at all; for the line count, one root
            // with no lines.
            shape.roots = c.roots ? std::vector<std::vector<LineShape>>{} : std::vector<std::vector<LineShape>>{{}};
        }
        const DriverRun run = ReadImage(driver, MLeaderImage(shape));
        EXPECT_EQ(run.Exact(), c.exact);
        EXPECT_EQ(run.outcome.overrun, !c.exact);
        const DWGSchema_MLeader& m = AsMLeader(run);
        EXPECT_EQ(m.leaderRoots.size(), c.rootsRead);
        if (!m.leaderRoots.empty()) {
            EXPECT_EQ(m.leaderRoots[0].lines.size(), c.linesRead);
        }
        // The scale is written as 1.0 right after the roots, so 0.0 means that nothing was read
        // behind the refused count. The annotative flag stands near the end and shows, in the
        // sound cases, that the read got that far.
        EXPECT_EQ(m.overallScale, c.exact ? 1.0 : 0.0);
        EXPECT_EQ(m.annotative, c.exact);
    }
}

// Limits the same image to ever more bits and expects no limit below the full length to look
// complete. The shape holds breaks, an arrowhead and a label, so that cuts also fall inside the
// nested and trailing lists.
TEST(MLeaderDriver, TruncatedMultiLeadersStopWithoutReadingPastTheObject)
{
    const DWGRM_MLeaderDriver driver;
    for (int32_t version : kAllVersions) {
        MLeaderShape shape;
        shape.version = version;
        shape.rootBreaks = 1;
        shape.roots = {{{{1.0, 2.0}, {1}}}};
        shape.arrowheads = 1;
        shape.blockLabels = 1;
        const DWGTest_ObjectImage image = MLeaderImage(shape);
        const uint64_t bits = BodyBitsAfterHandle(image);
        // A step of 5 bits has no common factor with 8, so over the loop the cuts fall on all bit
        // positions within a byte, not just on byte limits. The full length is left out, since it
        // would read exactly.
        for (uint64_t cut = 0; cut < bits; cut += 5) {
            SCOPED_TRACE(testing::Message() << version << " cut at " << cut);
            EXPECT_FALSE(ReadImage(driver, image, cut).Exact());
        }
    }
}
