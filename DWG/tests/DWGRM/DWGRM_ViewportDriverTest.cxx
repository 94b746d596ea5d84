// Viewports read from exact object images of every version: the view, snap,
// grid and coordinate-system fields, the order of the frozen layers and the
// clip boundary in the handle stream, the R2007 additions, damaged counts.
#include <gtest/gtest.h>

#include <optional>

#include "DWGRM_ViewportDriver.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_Viewport.hxx"
#include "LayoutsDriverTestSupport.hxx"

using namespace morva;
using namespace morva::internal;
using namespace dwgtest;

namespace {

// The handles differ from one another, so a reference that resolves to the wrong object fails the
// pointer comparisons below.
constexpr uint64_t kViewport = 0x2B;
constexpr uint64_t kLayer = 0x10;
constexpr uint64_t kFrozenA = 0x30;
constexpr uint64_t kFrozenB = 0x31;
constexpr uint64_t kBoundary = 0x60;

// The parts of the image that the tests vary. BuildViewport fixes the other values, and the
// expectations below repeat them, so the two must change together.
struct ViewportContent
{
    std::vector<uint64_t> frozen = {kFrozenA, kFrozenB};
    //! The frozen-layer count as stored, when not the list's size.
    std::optional<uint32_t> storedFrozenCount;
    // Zero writes a null reference. The handle still takes its place in the stream.
    uint64_t clipBoundary = kBoundary;
};

// Writes the fields in the order the driver must read them. Data and handles go to separate
// writers, so the order of calls matters within each one, while the interleaving here only follows
// the fields.
DWGTest_ObjectImage BuildViewport(int32_t version, const ViewportContent& content)
{
    using namespace DWGRM_Version;
    DWGTest_ObjectImage image(version, 34, kViewport);
    DWGTest_BitWriter& d = image.Data();
    DWGTest_BitWriter& h = image.Handles();
    WriteEntityPrelude(image, kLayer);

    d.Write3BitDouble(5.25, 4.0, 0.0); // centre
    d.WriteBitDouble(8.4).WriteBitDouble(6.4);
    d.Write3BitDouble(10.0, 20.0, 0.0); // view target
    d.Write3BitDouble(0.0, 0.0, 1.0);   // view direction
    d.WriteBitDouble(0.125);            // twist
    d.WriteBitDouble(9.25);             // view height
    d.WriteBitDouble(50.0);             // lens length
    d.WriteBitDouble(-1.0).WriteBitDouble(2.0); // front and back clip
    d.WriteBitDouble(0.5);              // snap angle
    d.WriteRawDouble(6.0).WriteRawDouble(4.5);  // view centre
    d.WriteRawDouble(0.1).WriteRawDouble(0.2);  // snap base
    d.WriteRawDouble(0.5).WriteRawDouble(0.75); // snap spacing
    d.WriteRawDouble(1.0).WriteRawDouble(1.5);  // grid spacing
    d.WriteBitShort(1000);                      // circle zoom
    if (Since(version, kR2007)) {
        d.WriteBitShort(5); // grid major
    }
    // The count goes into the data and the handles into their own stream, so the two can disagree:
    // a stored 0x7FFFFFFF still comes with just the handles in the list.
    d.WriteBitLong(content.storedFrozenCount.value_or(static_cast<uint32_t>(content.frozen.size())));
    for (uint64_t layer : content.frozen) {
        h.WriteHandle(5, layer);
    }
    h.WriteHandle(5, content.clipBoundary);
    // Only R2000 has this handle. The driver needs the same condition, or the two UCS handles that
    // follow are read one place off.
    if (Is(version, kR2000)) {
        h.WriteHandle(4, 0x1F); // viewport entity header
    }
    h.WriteHandle(5, 0).WriteHandle(5, 0); // named and base UCS
    d.WriteBitLong(0x8060);                // status flags
    // The position of this call matters for R2000, where the format keeps text inline with the
    // data, here between the status flags and the render mode. From R2007 on text has a stream of
    // its own.
    image.Strings().WriteText("acad.ctb");
    d.WriteRawChar(2);                     // render mode
    d.WriteBit(false).WriteBit(true);      // UCS at origin, per viewport
    d.Write3BitDouble(1.0, 2.0, 3.0);      // UCS origin
    d.Write3BitDouble(1.0, 0.0, 0.0);
    d.Write3BitDouble(0.0, 1.0, 0.0);
    d.WriteBitDouble(7.5);                 // UCS elevation
    d.WriteBitShort(4);                    // UCS orthographic view type
    if (Since(version, kR2007)) {
        d.WriteBitShort(3); // shade plot mode
        // No test looks at these three null handles or at the sun below. They are there so that
        // the driver has to consume them to reach the end of the handle stream.
        h.WriteHandle(5, 0).WriteHandle(5, 0).WriteHandle(5, 0); // background, visual style, shade plot
        d.WriteBit(true);        // use default lights
        d.WriteRawChar(2);       // default lighting type
        d.WriteBitDouble(0.25);  // brightness
        d.WriteBitDouble(-0.5);  // contrast
        // The ambient colour is the last data field. Its value is not compared, but the driver
        // must still read past it for the data to end where expected.
        DWGTest_Cmc ambient;
        ambient.index = 250;
        ambient.value = 0xC2333333;
        d.WriteColor(ambient, image.Strings());
        h.WriteHandle(5, 0); // sun
    }
    return image;
}

// Holds a small drawing whose map resolves the handles in the image. Expected references are
// compared by address, so a test passes only if the driver links to the very object added here.
class ViewportDriver : public testing::Test
{
protected:
    ViewportDriver()
    {
        // The returned addresses are kept while more objects are added, so Add must leave earlier
        // objects where they are.
        layer = &drawing.Add<DWGSchema_Layer>(kLayer);
        drawing.Add<DWGSchema_Layer>(kFrozenA);
        drawing.Add<DWGSchema_Layer>(kFrozenB);
        boundary = &drawing.Add<DWGSchema_LWPolyline>(kBoundary);
    }

    // Builds a new image for each call and fills the caller's viewport in place, so the fields
    // read before an early stop can still be inspected.
    DWGRM_ReadOutcome Read(int32_t version, const ViewportContent& content, DWGSchema_Viewport& viewport)
    {
        return ReadImage(driver, BuildViewport(version, content).Build(), version, viewport, drawing.map);
    }

    DWGRM_ViewportDriver driver;
    LayoutsTestDrawing drawing;
    const DWGSchema_Layer* layer = nullptr;
    const DWGSchema_Object* boundary = nullptr;
};

} // namespace

TEST_F(ViewportDriver, ReadsEveryFieldInEveryVersion)
{
    for (int32_t version : LayoutsTestVersions()) {
        SCOPED_TRACE(version);
        const bool r2000 = DWGRM_Version::Is(version, DWGRM_Version::kR2000);
        // A new viewport for each version keeps values read from a later format out of the R2000
        // checks, where absent fields must still hold their defaults.
        DWGSchema_Viewport v;
        // The expectation does not abort the test, so after a wrong stop the comparisons below
        // still show which field went astray first.
        EXPECT_TRUE(StoppedExactly(Read(version, ViewportContent(), v)));
        EXPECT_EQ(v.layer, layer);
        EXPECT_EQ(v.entityMode, DWGSchema_Object::InPaperSpace);
        EXPECT_EQ((std::vector<double>{v.centre.x, v.centre.y, v.centre.z}), (std::vector<double>{5.25, 4.0, 0.0}));
        // Exact comparison is right even for 8.4, which has no exact binary form: the stored bits
        // are those of the same literal.
        EXPECT_EQ(v.width, 8.4);
        EXPECT_EQ(v.height, 6.4);
        EXPECT_EQ((std::vector<double>{v.viewTarget.x, v.viewTarget.y}), (std::vector<double>{10.0, 20.0}));
        EXPECT_EQ(v.viewDirection.z, 1.0);
        EXPECT_EQ(v.twistAngle, 0.125);
        EXPECT_EQ(v.viewHeight, 9.25);
        EXPECT_EQ(v.lensLength, 50.0);
        EXPECT_EQ(v.frontClipZ, -1.0);
        EXPECT_EQ(v.backClipZ, 2.0);
        EXPECT_EQ(v.snapAngle, 0.5);
        EXPECT_EQ((std::vector<double>{v.viewCentre.x, v.viewCentre.y}), (std::vector<double>{6.0, 4.5}));
        EXPECT_EQ((std::vector<double>{v.snapBase.x, v.snapBase.y}), (std::vector<double>{0.1, 0.2}));
        EXPECT_EQ((std::vector<double>{v.snapSpacing.x, v.snapSpacing.y}), (std::vector<double>{0.5, 0.75}));
        EXPECT_EQ((std::vector<double>{v.gridSpacing.x, v.gridSpacing.y}), (std::vector<double>{1.0, 1.5}));
        EXPECT_EQ(v.circleZoom, 1000);
        EXPECT_EQ(v.clipBoundary, boundary);
        EXPECT_EQ(v.statusFlags, 0x8060u);
        EXPECT_EQ(std::string(v.styleSheet.c_str()), "acad.ctb");
        EXPECT_EQ(v.renderMode, 2);
        EXPECT_FALSE(v.ucsAtOrigin);
        EXPECT_TRUE(v.ucsPerViewport);
        EXPECT_EQ((std::vector<double>{v.ucsOrigin.x, v.ucsOrigin.y, v.ucsOrigin.z}),
                  (std::vector<double>{1.0, 2.0, 3.0}));
        EXPECT_EQ(v.ucsXAxis.x, 1.0);
        EXPECT_EQ(v.ucsYAxis.y, 1.0);
        EXPECT_EQ(v.ucsElevation, 7.5);
        EXPECT_EQ(v.ucsOrthoViewType, 4);
        // R2000 has no grid major, shade plot mode or lighting.
        EXPECT_EQ(v.gridMajor, r2000 ? 0 : 5);
        EXPECT_EQ(v.shadePlotMode, r2000 ? 0 : 3);
        // An empty optional tells a field the version does not have from one stored as false or
        // zero. Grid major and shade plot mode make no such distinction and stay 0.
        EXPECT_EQ(v.useDefaultLights, r2000 ? std::optional<bool>() : std::optional<bool>(true));
        EXPECT_EQ(v.defaultLightingType, r2000 ? std::optional<uint8_t>() : std::optional<uint8_t>(2));
        EXPECT_EQ(v.brightness, r2000 ? std::optional<double>() : std::optional<double>(0.25));
        EXPECT_EQ(v.contrast, r2000 ? std::optional<double>() : std::optional<double>(-0.5));
    }
}

// The frozen layers come before the clip boundary in the handle stream in
// every version: read the other way round, the boundary would be a layer.
TEST_F(ViewportDriver, FrozenLayersComeBeforeTheClipBoundary)
{
    for (int32_t version : LayoutsTestVersions()) {
        for (std::size_t frozen : {0u, 1u, 2u}) {
            SCOPED_TRACE(testing::Message() << version << ", " << frozen << " frozen layers");
            ViewportContent content;
            // Shrinking the default list keeps its front: 0 leaves no layer, 1 leaves kFrozenA, 2
            // leaves both. With no layers either reading order finds the boundary first, so only
            // the other two sizes can tell the orders apart.
            content.frozen.resize(frozen);
            DWGSchema_Viewport v;
            EXPECT_TRUE(StoppedExactly(Read(version, content, v)));
            EXPECT_EQ(v.clipBoundary, boundary);
        }
    }
}

TEST_F(ViewportDriver, ClipBoundaryHandleZeroIsNull)
{
    for (int32_t version : LayoutsTestVersions()) {
        SCOPED_TRACE(version);
        ViewportContent content;
        // A zero handle must give a null pointer without upsetting the rest of the read, which
        // still has to stop exactly at the end.
        content.clipBoundary = 0;
        DWGSchema_Viewport v;
        EXPECT_TRUE(StoppedExactly(Read(version, content, v)));
        EXPECT_EQ(v.clipBoundary, nullptr);
    }
}

TEST_F(ViewportDriver, NegativeAndImpossibleFrozenLayerCounts)
{
    for (int32_t version : LayoutsTestVersions()) {
        // As signed 32-bit numbers these are -1 and the lowest value, -2147483648. Both must count
        // as no layers.
        for (uint32_t stored : {0xFFFFFFFFu, 0x80000000u}) {
            SCOPED_TRACE(testing::Message() << version << " count " << stored);
            ViewportContent content;
            // With no layer handles written, the next handle is the boundary. A driver that took
            // even one layer for the negative count would consume it and fail the check below.
            content.frozen.clear();
            content.storedFrozenCount = stored;
            DWGSchema_Viewport v;
            EXPECT_TRUE(StoppedExactly(Read(version, content, v)));
            EXPECT_EQ(v.clipBoundary, boundary);
            EXPECT_EQ(v.statusFlags, 0x8060u);
        }
        SCOPED_TRACE(testing::Message() << version << " count 0x7FFFFFFF");
        ViewportContent content;
        // This is the largest positive count, 2147483647, while the default two layer handles are
        // written, so the image cannot satisfy it and the read must report an overrun.
        content.storedFrozenCount = 0x7FFFFFFF;
        DWGSchema_Viewport v;
        EXPECT_TRUE(Read(version, content, v).overrun);
        // The read ends at the count: what came before stays, nothing after.
        EXPECT_EQ(v.viewHeight, 9.25);
        EXPECT_EQ(v.clipBoundary, nullptr);
        EXPECT_EQ(v.statusFlags, 0u);
        EXPECT_FALSE(v.brightness);
    }
}

TEST_F(ViewportDriver, CutImagesReadWithinTheirBytes)
{
    for (int32_t version : LayoutsTestVersions()) {
        SCOPED_TRACE(version);
        // Built once per version and copied for each cut, so that every cut starts from the full
        // size and not from an already shortened image.
        const DWGTest_ObjectImage full = BuildViewport(version, ViewportContent());
        const uint32_t size = full.Build().size;
        // Starts at one byte and stops one short of the full size, since the whole image is the
        // one that does stop exactly.
        for (uint32_t cut = 1; cut < size; ++cut) {
            DWGTest_ObjectImage image = full;
            image.SetSize(cut);
            DWGSchema_Viewport v;
            const auto outcome = TryReadImage(driver, image.Build(), version, v, drawing.map);
            // A cut may leave no outcome at all, which is accepted. Where there is one, it must
            // not pass for a complete read.
            if (outcome) {
                EXPECT_FALSE(StoppedExactly(*outcome)) << "cut at " << cut;
            }
        }
    }
}
