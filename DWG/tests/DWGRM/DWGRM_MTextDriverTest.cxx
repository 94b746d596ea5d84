// MTexts read from exact object images: the fields of every version, the
// background forms (R2007+) and the column forms (R2018+).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DWGRM_MTextDriver.hxx"
#include "TextEntityImages.hxx"

using namespace morva;
using namespace morva::internal;
using dwgtest::DWGTest_BitWriter;
using dwgtest::DWGTest_Cmc;
using dwgtest::DWGTest_ObjectImage;
using namespace dwgtest::texts;

namespace {

constexpr uint16_t kMTextType = 44;

struct Background
{
    uint32_t flags = 0;
};

// Columns of an R2018 MText as stored: the type (0 none, 1 static,
// 2 dynamic), the count as stored and the heights written after it.
struct Columns
{
    // From R2018 on this bit is written in each image and gates the rest: when it is false,
    // nothing of the column data follows it and the other members have no effect.
    bool notAnnotative = true;
    uint16_t type = 0;
    uint32_t count = 0;
    bool autoHeight = false;
    std::vector<double> heights;
};

// The count and the heights are taken as given, so a case can make them disagree. Cols(true) alone
// gives a record of type 0, which ends right after the type.
Columns Cols(bool notAnnotative, uint16_t type = 0, uint32_t count = 0, bool autoHeight = false,
             std::vector<double> heights = {})
{
    Columns c;
    c.notAnnotative = notAnnotative;
    c.type = type;
    c.count = count;
    c.autoHeight = autoHeight;
    c.heights = std::move(heights);
    return c;
}

// Builds the image of one MText, sending each value to the data, string or handle stream in the
// order the driver has to read it. Before R2007 the background argument has no effect, and before
// R2018 the columns have none. The four reference and extents sizes (40, 12, 11, 39) differ, so a
// swapped pair of fields would fail the checks.
DWGTest_ObjectImage MTextImage(int32_t version, const Background& background, const Columns& columns)
{
    DWGTest_ObjectImage image(version, kMTextType, kObjectHandle);
    WriteEntityPrelude(image);
    DWGTest_BitWriter& d = image.Data();
    DWGTest_BitWriter& h = image.Handles();
    d.Write3BitDouble(1.0, 2.0, 3.0);  // insertion point
    d.Write3BitDouble(0.0, 0.0, 1.0);  // extrusion
    d.Write3BitDouble(0.6, 0.8, 0.0);  // x-axis direction
    d.WriteBitDouble(40.0);            // reference width
    if (Version::Since(version, Version::kR2007)) {
        d.WriteBitDouble(12.0); // reference height
    }
    d.WriteBitDouble(2.5);  // text height
    d.WriteBitShort(7);     // attachment
    d.WriteBitShort(5);     // drawing direction
    d.WriteBitDouble(11.0); // extents height
    d.WriteBitDouble(39.0); // extents width
    // The place of this call matters for R2000, where texts lie among the data bits: the text must
    // come between the extents width and the line spacing style. From R2007 on it goes to a stream
    // of its own.
    image.Strings().WriteText("{\\fArial|b1;Bold}\\Pnext");
    h.WriteHandle(5, kStyleHandle); // text style
    d.WriteBitShort(2);             // line spacing style
    d.WriteBitDouble(1.5);          // line spacing factor
    d.WriteBit(true);               // unknown
    if (Version::Since(version, Version::kR2007)) {
        d.WriteBitLong(background.flags);
        // Either bit, 0x01 or 0x10, brings in the three fill values. Flags of 0x02 give 0x02 &
        // 0x11 = 0, so the flags stand alone.
        if (background.flags & 0x11) {
            d.WriteBitDouble(1.25);                                          // fill scale factor
            d.WriteColor(DWGTest_Cmc{0, 0xC2123456, 0, "", ""}, image.Strings()); // fill colour
            d.WriteBitLong(0x020000FF);                                      // transparency
        }
    }
    if (Version::Since(version, Version::kR2018)) {
        d.WriteBit(columns.notAnnotative);
        if (columns.notAnnotative) {
            d.WriteBitShort(4);     // version
            d.WriteBit(true);       // default flag
            h.WriteHandle(5, 0x12); // registered application
            d.WriteBitLong(7);      // attachment
            d.Write3BitDouble(0.6, 0.8, 0.0);
            d.Write3BitDouble(1.0, 2.0, 3.0);
            // Here each width comes before its height, 39 before 11, while the main fields store
            // the extents height first. ColumnForms checks both extents of the record and would
            // catch a reader that kept the main order.
            d.WriteBitDouble(40.0).WriteBitDouble(12.0).WriteBitDouble(39.0).WriteBitDouble(11.0);
            d.WriteBitShort(columns.type);
            if (columns.type == 1 || columns.type == 2) {
                d.WriteBitLong(columns.count);
                d.WriteBitDouble(13.0); // column width
                d.WriteBitDouble(1.5);  // gutter
                d.WriteBit(columns.autoHeight);
                d.WriteBit(false); // flow reversed
                // The given heights are written whatever the count and the auto height bit say.
                // The impossible count case needs this: it declares 0x7FFFFFFF columns but stores
                // one height.
                for (double height : columns.heights) {
                    d.WriteBitDouble(height);
                }
            }
        }
    }
    return image;
}

// The cast is to a reference, so an object of another class throws std::bad_cast instead of giving
// a null pointer. The result refers to the run's object, so callers keep the run in a local while
// they use it.
const DWGSchema_MText& AsMText(const DriverRun& run)
{
    return dynamic_cast<const DWGSchema_MText&>(*run.object);
}

} // namespace

TEST(MTextDriver, FieldsOfEveryVersion)
{
    const DWGRM_MTextDriver driver;
    for (int32_t version : kAllVersions) {
        SCOPED_TRACE(version);
        const DriverRun run = ReadImage(driver, MTextImage(version, {}, Cols(false)));
        EXPECT_TRUE(run.Exact());
        const DWGSchema_MText& m = AsMText(run);
        EXPECT_EQ((std::vector<double>{m.insertionPoint.x, m.insertionPoint.y, m.insertionPoint.z}),
                  (std::vector<double>{1.0, 2.0, 3.0}));
        EXPECT_EQ(m.xAxisDirection.y, 0.8);
        EXPECT_EQ(m.referenceWidth, 40.0);
        EXPECT_EQ(m.referenceHeight.has_value(), Version::Since(version, Version::kR2007));
        EXPECT_EQ(m.referenceHeight.value_or(12.0), 12.0);
        EXPECT_EQ(m.textHeight, 2.5);
        EXPECT_EQ(m.attachment, 7);
        EXPECT_EQ(m.drawingDirection, 5);
        EXPECT_EQ(m.extentsHeight, 11.0);
        EXPECT_EQ(m.extentsWidth, 39.0);
        // The formatting codes come back as they were written: the driver neither strips \f nor
        // turns \P into a line break.
        EXPECT_EQ(std::string(m.contents.c_str()), "{\\fArial|b1;Bold}\\Pnext");
        EXPECT_EQ(m.lineSpacingStyle, 2);
        EXPECT_EQ(m.lineSpacingFactor, 1.5);
        EXPECT_TRUE(m.flagBit);
        EXPECT_FALSE(m.background);
        EXPECT_FALSE(m.columnData);
    }
}

TEST(MTextDriver, BackgroundForms)
{
    struct Case
    {
        uint32_t flags;
        bool present;
        bool frame;
    };
    // Bit 0x02 alone must not give a background, as no fill values follow it. Bit 0x10 gives both
    // the background and its text frame, even without 0x01.
    const Case cases[] = {{0x00, false, false}, {0x02, false, false}, {0x01, true, false},
                          {0x10, true, true},   {0x11, true, true}};
    const DWGRM_MTextDriver driver;
    for (int32_t version : kAllVersions) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << version << " flags " << c.flags);
            const DriverRun run = ReadImage(driver, MTextImage(version, {c.flags}, Cols(false)));
            EXPECT_TRUE(run.Exact());
            const DWGSchema_MText& m = AsMText(run);
            // R2000 files store no background.
            ASSERT_EQ(m.background.has_value(), c.present && Version::Since(version, Version::kR2007));
            if (m.background) {
                // The fill scale is a BD (1.25 is the default border offset).
                EXPECT_EQ(m.background->fillScaleFactor, 1.25);
                EXPECT_EQ(m.background->fillColor.kind, DWGSchema_FullColor::TrueColor);
                EXPECT_EQ(m.background->fillColor.rgba, (DWGSchema_RGBA{0x12, 0x34, 0x56, 0xFF}));
                EXPECT_EQ(m.background->transparency, 0x020000FFu);
                EXPECT_EQ(m.background->textFrame, c.frame);
            }
        }
    }
}

TEST(MTextDriver, ColumnForms)
{
    struct Case
    {
        const char* name;
        Columns columns;
        bool record;
        bool columnsRecord;
        int32_t kind;
        uint32_t count;
        std::vector<double> heights;
        bool exact;
    };
    // Heights are expected for a dynamic type without auto height, one for each column. A static
    // type stores none, although its auto height bit is false too. A count of 0xFFFFFFFF is -1 as
    // a signed number and reads as 0 columns with nothing left over. A count of 0x7FFFFFFF is kept
    // as read, but its heights are dropped and the read overruns.
    const std::vector<Case> cases = {
        {"annotative: no column data", Cols(false), false, false, 0, 0, {}, true},
        {"column type none", Cols(true, 0), true, false, 0, 0, {}, true},
        {"static, three columns", Cols(true, 1, 3), true, true, DWGSchema_MText::Columns::Static, 3, {}, true},
        {"dynamic, fixed heights", Cols(true, 2, 2, false, {5.0, 6.5}), true, true,
         DWGSchema_MText::Columns::Dynamic, 2, {5.0, 6.5}, true},
        {"dynamic, auto height", Cols(true, 2, 2, true), true, true, DWGSchema_MText::Columns::Dynamic, 2, {}, true},
        {"negative count", Cols(true, 2, 0xFFFFFFFF), true, true, DWGSchema_MText::Columns::Dynamic, 0, {}, true},
        {"impossible count", Cols(true, 2, 0x7FFFFFFF, false, {5.0}), true, true, DWGSchema_MText::Columns::Dynamic,
         0x7FFFFFFF, {}, false},
    };
    const DWGRM_MTextDriver driver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DriverRun run = ReadImage(driver, MTextImage(Version::kR2018, {}, c.columns));
        EXPECT_EQ(run.Exact(), c.exact);
        // The inexact case has to fail by running out of bits, not by leaving some unread.
        EXPECT_EQ(run.outcome.overrun, !c.exact);
        const DWGSchema_MText& m = AsMText(run);
        ASSERT_EQ(m.columnData != nullptr, c.record);
        if (!m.columnData) {
            continue;
        }
        EXPECT_EQ(m.columnData->version, 4);
        EXPECT_EQ(m.columnData->attachment, 7u);
        EXPECT_EQ(m.columnData->extentsWidth, 39.0);
        EXPECT_EQ(m.columnData->extentsHeight, 11.0);
        ASSERT_EQ(m.columnData->columns != nullptr, c.columnsRecord);
        if (const auto* columns = m.columnData->columns.get()) {
            EXPECT_EQ(columns->kind, c.kind);
            EXPECT_EQ(columns->count, c.count);
            EXPECT_EQ(columns->width, 13.0);
            EXPECT_EQ(columns->gutter, 1.5);
            EXPECT_EQ(std::vector<double>(columns->heights.begin(), columns->heights.end()), c.heights);
        }
    }
}

TEST(MTextDriver, OlderVersionsStoreNoColumnData)
{
    // The column bits of an R2018 image are trailing data to older readers.
    const DWGRM_MTextDriver driver;
    for (int32_t version : {Version::kR2007, Version::kR2010, Version::kR2013}) {
        SCOPED_TRACE(version);
        // For these versions MTextImage writes no column bits, so Cols(true) changes nothing. The
        // one extra bit below is the trailing data: it is left unread, which makes the run inexact
        // but not an overrun.
        DWGTest_ObjectImage image = MTextImage(version, {}, Cols(true));
        image.Data().WriteBit(true);
        const DriverRun run = ReadImage(driver, image);
        EXPECT_FALSE(run.Exact());
        EXPECT_FALSE(run.outcome.overrun);
        EXPECT_FALSE(AsMText(run).columnData);
    }
}

TEST(MTextDriver, TruncatedMTextsStopWithoutReadingPastTheObject)
{
    const DWGRM_MTextDriver driver;
    for (int32_t version : kAllVersions) {
        // With these arguments an R2018 image holds the fill values and both column heights, so
        // the cuts fall within the optional parts too.
        const DWGTest_ObjectImage image = MTextImage(version, {0x11}, Cols(true, 2, 2, false, {5.0, 6.5}));
        const uint64_t bits = BodyBitsAfterHandle(image);
        // Each cut is below the full length, so at least one bit is missing. A step of 3 still
        // ends reads at each of the eight bit positions in a byte: 0, 3, 6, 9 and so on.
        for (uint64_t cut = 0; cut < bits; cut += 3) {
            SCOPED_TRACE(testing::Message() << version << " cut at " << cut);
            EXPECT_FALSE(ReadImage(driver, image, cut).Exact());
        }
    }
}
