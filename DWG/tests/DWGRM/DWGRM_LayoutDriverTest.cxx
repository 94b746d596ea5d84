// Layouts read from exact object images of every version: plot settings,
// name, tab order, paper-space block, last active viewport and the viewport
// list, with damaged counts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DWGRM_ComplexEntityDriver.hxx"
#include "DWGRM_DriverRegistry.hxx"
#include "DWGRM_LayoutDriver.hxx"
#include "DWGRM_Ole2FrameDriver.hxx"
#include "DWGRM_ViewportDriver.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Layout.hxx"
#include "DWGSchema_Viewport.hxx"
#include "LayoutsDriverTestSupport.hxx"
#include "RecordingVisitor.hxx"

using namespace morva;
using namespace morva::internal;
using namespace dwgtest;

namespace {

// The fixture adds block headers under kPaperBlock and kOtherBlock and viewports under kViewport
// and kOtherViewport. Nothing is added under kMissing. The tests rely on these classes when they
// put a handle where it does not belong.
constexpr uint64_t kLayout = 0x2A;
constexpr uint64_t kPaperBlock = 0x40;
constexpr uint64_t kOtherBlock = 0x41;
constexpr uint64_t kViewport = 0x50;
constexpr uint64_t kOtherViewport = 0x51;
constexpr uint64_t kMissing = 0x99;

// The defaults describe a sound layout, so a test changes just the field it is about.
struct LayoutContent
{
    uint64_t paperBlock = kPaperBlock;
    uint64_t lastViewport = kViewport;
    int32_t tabOrder = 2;
    // Two of the four handles name viewports. The block and the absent object stand between them,
    // so dropping them must not disturb the order of the rest.
    std::vector<uint64_t> viewports = {kViewport, kOtherBlock, kMissing, kOtherViewport};
    //! The viewport count as stored, when not the list's size.
    std::optional<uint32_t> storedViewportCount;
};

// Writes the plot settings first and the layout's own fields after them, in the order the driver
// reads. DWG keeps text among the data before R2007 and in a stream of its own from then on, so a
// text call must keep its place between the data calls although it uses another writer.
DWGTest_ObjectImage BuildLayout(int32_t version, const LayoutContent& content)
{
    using namespace DWGRM_Version;
    DWGTest_ObjectImage image(version, 82, kLayout);
    DWGTest_BitWriter& d = image.Data();
    DWGTest_BitWriter& s = image.Strings();
    DWGTest_BitWriter& h = image.Handles();
    WriteObjectPrelude(image, 0x1A);

    s.WriteText("Setup A");
    s.WriteText("Printer P");
    d.WriteBitShort(0x10);
    // Four different margins, so that a driver reading them in another order, such as left, right,
    // top, bottom, fails.
    d.WriteBitDouble(1.5).WriteBitDouble(2.5).WriteBitDouble(3.5).WriteBitDouble(4.5); // left, bottom, right, top
    d.WriteBitDouble(210.0).WriteBitDouble(297.0);
    s.WriteText("ISO_A4");
    d.WriteBitDouble(0.25).WriteBitDouble(0.5); // plot origin
    d.WriteBitShort(1);                         // paper units
    d.WriteBitShort(3);                         // plot rotation
    d.WriteBitShort(5);                         // plot type
    d.WriteBitDouble(1.0).WriteBitDouble(2.0).WriteBitDouble(3.0).WriteBitDouble(4.0); // window
    // R2000 names the plot view by text, later versions by a handle. No object is added under
    // 0x77, but the handle still takes its place in the stream ahead of the paper-space block's.
    if (Is(version, kR2000)) {
        s.WriteText("View 1");
    } else {
        h.WriteHandle(5, 0x77);
    }
    d.WriteBitDouble(2.0).WriteBitDouble(3.0); // real-world and drawing units
    s.WriteText("monochrome.ctb");
    d.WriteBitShort(16);        // scale type
    d.WriteBitDouble(0.75);     // scale factor
    d.WriteBitDouble(0.0).WriteBitDouble(0.0); // paper image origin
    // R2007 adds three shorts and a handle between the plot settings and the layout name. Reading
    // them under the wrong version would shift the tab order and the block reference that follow.
    if (Since(version, kR2007)) {
        d.WriteBitShort(0).WriteBitShort(2).WriteBitShort(300);
        h.WriteHandle(5, 0x78);
    }

    s.WriteText("Layout7");
    h.WriteHandle(5, content.paperBlock);
    d.WriteBitLong(static_cast<uint32_t>(content.tabOrder));
    d.WriteBitShort(1); // layout flags
    h.WriteHandle(5, content.lastViewport);
    d.Write3BitDouble(0.0, 0.0, 0.0);                    // UCS origin
    // The limits are raw doubles of 64 bits each, while the neighbouring bit doubles shrink to two
    // bits for 0.0 or 1.0. Using one kind for the other would move all later fields.
    d.WriteRawDouble(0.0).WriteRawDouble(0.0);           // limits
    d.WriteRawDouble(12.0).WriteRawDouble(9.0);
    d.Write3BitDouble(0.0, 0.0, 0.0);                    // insertion base
    d.Write3BitDouble(1.0, 0.0, 0.0);                    // UCS axes
    d.Write3BitDouble(0.0, 1.0, 0.0);
    d.WriteBitDouble(0.0);                               // elevation
    d.WriteBitShort(0);                                  // orthographic view type
    d.Write3BitDouble(-1.0, -1.0, 0.0);                  // extents
    d.Write3BitDouble(13.0, 10.0, 0.0);
    // Null handles still occupy two places. The viewport handles come right behind them, so the
    // driver has to read both before the list.
    h.WriteHandle(5, 0).WriteHandle(5, 0);               // base and named UCS
    if (Since(version, kR2007)) {
        // The count is the last data field, and its handles are the last in the handle stream.
        // Damage to the count therefore leaves the fields before it readable.
        d.WriteBitLong(content.storedViewportCount.value_or(static_cast<uint32_t>(content.viewports.size())));
        for (uint64_t viewport : content.viewports) {
            h.WriteHandle(4, viewport);
        }
    }
    return image;
}

// The members keep the addresses of the added objects, so the tests compare identity and not
// contents. The drawing map is shared by all reads of a test.
class LayoutDriver : public testing::Test
{
protected:
    LayoutDriver()
    {
        paper = &drawing.Add<DWGSchema_BlockHeader>(kPaperBlock);
        other = &drawing.Add<DWGSchema_BlockHeader>(kOtherBlock);
        viewport = &drawing.Add<DWGSchema_Viewport>(kViewport);
        otherViewport = &drawing.Add<DWGSchema_Viewport>(kOtherViewport);
    }

    // Writes and reads with the same version, filling the given layout in place. Callers pass a
    // new layout for each read, so no value can survive from an earlier one.
    DWGRM_ReadOutcome Read(int32_t version, const LayoutContent& content, DWGSchema_Layout& layout)
    {
        return ReadImage(driver, BuildLayout(version, content).Build(), version, layout, drawing.map);
    }

    DWGRM_LayoutDriver driver;
    LayoutsTestDrawing drawing;
    const DWGSchema_BlockHeader* paper = nullptr;
    const DWGSchema_BlockHeader* other = nullptr;
    const DWGSchema_Viewport* viewport = nullptr;
    const DWGSchema_Viewport* otherViewport = nullptr;
};

// Copies the whole character range, so that results can be compared with plain literals.
std::string Str(const DWGBase_String& s)
{
    return std::string(s.begin(), s.end());
}

} // namespace

TEST_F(LayoutDriver, ReadsEveryFieldInEveryVersion)
{
    for (int32_t version : LayoutsTestVersions()) {
        SCOPED_TRACE(version);
        DWGSchema_Layout layout;
        EXPECT_TRUE(StoppedExactly(Read(version, LayoutContent(), layout)));
        EXPECT_EQ(Str(layout.name), "Layout7");
        EXPECT_EQ(Str(layout.pageSetupName), "Setup A");
        EXPECT_EQ(Str(layout.printerName), "Printer P");
        EXPECT_EQ(Str(layout.paperSizeName), "ISO_A4");
        EXPECT_EQ(Str(layout.styleSheet), "monochrome.ctb");
        EXPECT_EQ(layout.leftMargin, 1.5);
        EXPECT_EQ(layout.bottomMargin, 2.5);
        EXPECT_EQ(layout.rightMargin, 3.5);
        EXPECT_EQ(layout.topMargin, 4.5);
        EXPECT_EQ(layout.paperWidth, 210.0);
        EXPECT_EQ(layout.paperHeight, 297.0);
        EXPECT_EQ(layout.plotRotation, 3);
        EXPECT_EQ(layout.realWorldUnits, 2.0);
        EXPECT_EQ(layout.drawingUnits, 3.0);
        EXPECT_EQ(layout.scaleFactor, 0.75);
        EXPECT_EQ(layout.tabOrder, 2);
        EXPECT_EQ(layout.paperSpaceBlock, paper);
        EXPECT_EQ(layout.lastActiveViewport, viewport);
        // R2000 layouts list no viewports; later ones keep the handles that
        // name viewports, in stored order.
        const std::vector<const DWGSchema_Viewport*> expected =
            DWGRM_Version::Is(version, DWGRM_Version::kR2000)
                ? std::vector<const DWGSchema_Viewport*>{}
                : std::vector<const DWGSchema_Viewport*>{viewport, otherViewport};
        // Of the stored handles kViewport, kOtherBlock, kMissing and kOtherViewport, the first and
        // the last remain. The test expects an empty list for R2000 alone, while the builder
        // writes a list from R2007 on; a tested version between the two would need both conditions
        // looked at.
        EXPECT_EQ(std::vector<const DWGSchema_Viewport*>(layout.viewports.begin(), layout.viewports.end()), expected);
    }
}

// Both handles name objects that exist, so the nulls must come from a check of the class and not
// from a failed lookup. The exact stop shows that a rejected reference does not end the read.
TEST_F(LayoutDriver, ReferencesOfTheWrongClassStayNull)
{
    for (int32_t version : LayoutsTestVersions()) {
        SCOPED_TRACE(version);
        LayoutContent content;
        content.paperBlock = kViewport;   // a viewport where the block belongs
        content.lastViewport = kOtherBlock; // a block where the viewport belongs
        DWGSchema_Layout layout;
        EXPECT_TRUE(StoppedExactly(Read(version, content, layout)));
        EXPECT_EQ(layout.paperSpaceBlock, nullptr);
        EXPECT_EQ(layout.lastActiveViewport, nullptr);

        // The viewport list keeps its default here and is filled in later versions, yet the visit
        // records nothing but the layout itself.
        RecordingVisitor visitor;
        layout.Accept(visitor);
        EXPECT_EQ(visitor.calls, (std::vector<std::string>{"enter DWGSchema_Layout", "leave DWGSchema_Layout"}));
    }
}

// Separates three outcomes: negative counts read as an empty list, a count too large for the
// stream is refused whole, and a count slightly too large reads what is there.
TEST_F(LayoutDriver, NegativeAndImpossibleViewportCounts)
{
    struct Case
    {
        const char* name;
        uint32_t stored;
        std::size_t written; //!< viewport handles in the image
        std::size_t kept;    //!< viewports read
        bool overrun;
    };
    const Case cases[] = {
        {"zero", 0, 0, 0, false},
        {"minus one", 0xFFFFFFFF, 0, 0, false},
        {"most negative", 0x80000000, 0, 0, false},
        // More items than the handle stream's bits can hold: nothing is read.
        {"0x7FFFFFFF", 0x7FFFFFFF, 2, 0, true},
        // A count the bits could hold but the handles are missing: what is
        // there is read, then the stream runs out.
        {"one more than written", 3, 2, 2, true},
    };
    for (int32_t version : LayoutsTestVersions()) {
        if (DWGRM_Version::Is(version, DWGRM_Version::kR2000)) {
            continue; // no viewport list
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << version << " " << c.name);
            LayoutContent content;
            // The same handle is repeated. With two written, two are expected in the last case, so
            // duplicates are not merged.
            content.viewports.assign(c.written, kViewport);
            content.storedViewportCount = c.stored;
            DWGSchema_Layout layout;
            const DWGRM_ReadOutcome outcome = Read(version, content, layout);
            EXPECT_EQ(layout.viewports.size(), c.kept);
            if (c.overrun) {
                EXPECT_TRUE(outcome.overrun);
            } else {
                EXPECT_TRUE(StoppedExactly(outcome));
            }
            // What came before the count stays.
            EXPECT_EQ(Str(layout.name), "Layout7");
            EXPECT_EQ(layout.paperSpaceBlock, paper);
        }
    }
}

TEST_F(LayoutDriver, TabOrdersAreKeptAsStored)
{
    // The tab order is written as unsigned bits, so -1 is stored as 0xFFFFFFFF and must come back
    // as -1, not as a large number or zero.
    for (int32_t tab : {2, 1, 0, -1}) {
        LayoutContent content;
        content.tabOrder = tab;
        DWGSchema_Layout layout;
        EXPECT_TRUE(StoppedExactly(Read(DWGRM_Version::kR2013, content, layout)));
        EXPECT_EQ(layout.tabOrder, tab);
    }
}

// Declares each possible shorter size for an otherwise sound image. A shortened layout must not
// pass as completely read, whichever field the cut falls in.
TEST_F(LayoutDriver, CutImagesReadWithinTheirBytes)
{
    for (int32_t version : LayoutsTestVersions()) {
        SCOPED_TRACE(version);
        const DWGTest_ObjectImage full = BuildLayout(version, LayoutContent());
        const uint32_t size = full.Build().size;
        // Each round cuts a fresh copy of the full image. The loop ends below the full size,
        // because the uncut image does read exactly.
        for (uint32_t cut = 1; cut < size; ++cut) {
            DWGTest_ObjectImage image = full;
            image.SetSize(cut);
            DWGSchema_Layout layout;
            const auto outcome = TryReadImage(driver, image.Build(), version, layout, drawing.map);
            // Some cuts may give no outcome at all. That is accepted; just a normal, exact stop is
            // not.
            if (outcome) {
                EXPECT_FALSE(StoppedExactly(*outcome)) << "cut at " << cut;
            }
        }
    }
}

// Layouts come under their fixed type in R2007 and later files and as a
// custom class in R2000 files: both reach a layout driver, two instances.
TEST(LayoutsRegistry, EachTypeAndClassNameReachesItsDriver)
{
    const DWGRM_DriverRegistry& types = DWGRM_DriverRegistry::Instance();
    const DWGRM_CustomClassDriverRegistry& classes = DWGRM_CustomClassDriverRegistry::Instance();
    // A dynamic_cast of a null pointer gives null, so a type or name that is not registered fails
    // the same check as one with the wrong driver.
    const DWGRM_BaseDriver* byType = types.Find(82);
    const DWGRM_BaseDriver* byName = classes.Find("AcDbLayout");
    EXPECT_NE(dynamic_cast<const DWGRM_LayoutDriver*>(byType), nullptr);
    EXPECT_NE(dynamic_cast<const DWGRM_LayoutDriver*>(byName), nullptr);
    EXPECT_NE(byType, byName);
    EXPECT_NE(dynamic_cast<const DWGRM_ViewportDriver*>(types.Find(34)), nullptr);
    EXPECT_NE(dynamic_cast<const DWGRM_Ole2FrameDriver*>(types.Find(74)), nullptr);
    EXPECT_NE(dynamic_cast<const DWGRM_Ole2FrameDriver*>(classes.Find("AcDbOle2Frame")), nullptr);
    EXPECT_NE(dynamic_cast<const DWGRM_ComplexEntityDriver*>(classes.Find("AcDbComplexEntity")), nullptr);

    // The check goes past the lookup: the driver found by name must also create an object of the
    // layout class, into which the fields can be read.
    Base_Handle<DWGSchema_Object> created;
    byName->Create(created);
    EXPECT_NE(dynamic_cast<const DWGSchema_Layout*>(created.get()), nullptr);
}
