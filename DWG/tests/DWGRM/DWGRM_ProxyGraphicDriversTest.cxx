// The proxy-graphics records: each kind's command data, read by its driver
// and dispatched by its opcode, with the edge cases of counts, colours and
// texts.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DWGBase_ClassName.hxx"
#include "DWGRM_ProxyEntityDriver.hxx"
#include "DWGRM_ProxyGraphicDrivers.hxx"
#include "DWGTest_BitWriter.hxx"

using namespace morva;
using namespace morva::internal;
using dwgtest::DWGTest_BitWriter;

namespace {

const DWGRM_HandleMap theNoObjects;
const DWGRM_ObjectReadInfo theInfo{0x2A1, theNoObjects, 0, DWGRM_Version::kR2018, nullptr};

void WritePoint(DWGTest_BitWriter& w, double x, double y, double z)
{
    w.WriteRawDouble(x).WriteRawDouble(y).WriteRawDouble(z);
}

//! Text units as the files store them: the units, a zero unit, and two zero
//! bytes when that leaves the text short of a multiple of four bytes.
void WriteText(DWGTest_BitWriter& w, const std::u16string& text)
{
    for (char16_t unit : text) {
        w.WriteRawShort(unit);
    }
    w.WriteRawShort(0);
    if ((text.size() + 1) % 2 != 0) {
        w.WriteRawShort(0);
    }
}

std::u16string Units(const Base_UTF16String& s)
{
    return s.Units();
}

//! A command of the given opcode and data: RL size, RL opcode, data.
DWGTest_BitWriter Command(uint32_t opcode, const DWGTest_BitWriter& data)
{
    DWGTest_BitWriter c;
    c.WriteRawLong(static_cast<uint32_t>(8 + data.Bytes().size())).WriteRawLong(opcode).Append(data);
    return c;
}

template <typename T>
const T& As(const Base_Handle<DWGSchema_ProxyGraphicEntity>& record)
{
    const T* typed = dynamic_cast<const T*>(record.get());
    if (!typed) {
        const DWGSchema_ProxyGraphicEntity& other = *record;
        throw std::runtime_error("record of class " + DWGBase_ClassName(typeid(other)));
    }
    return *typed;
}

struct RecordCase
{
    const char* name;
    uint32_t opcode;
    std::function<void(DWGTest_BitWriter&)> write;
    std::function<void(const Base_Handle<DWGSchema_ProxyGraphicEntity>&)> check;
};

std::vector<RecordCase> RecordCases()
{
    using P = DWGBase_Point3d;
    auto same = [](const P& p, double x, double y, double z) { return p.x == x && p.y == y && p.z == z; };
    return {
        {"circle", 2,
         [](DWGTest_BitWriter& w) {
             WritePoint(w, 1, 2, 3);
             w.WriteRawDouble(4.5);
             WritePoint(w, 0, 0, 1);
         },
         [same](const auto& r) {
             const auto& c = As<DWGSchema_ProxyGraphicCircle>(r);
             EXPECT_TRUE(same(c.center, 1, 2, 3));
             EXPECT_EQ(c.radius, 4.5);
             EXPECT_TRUE(same(c.normal, 0, 0, 1));
         }},
        {"circular arc", 4,
         [](DWGTest_BitWriter& w) {
             WritePoint(w, 1, 2, 3);
             w.WriteRawDouble(2.0);
             WritePoint(w, 0, 0, -1);
             WritePoint(w, 1, 0, 0);
             w.WriteRawDouble(1.25);
             w.WriteRawLong(2);
         },
         [same](const auto& r) {
             const auto& a = As<DWGSchema_ProxyGraphicCircularArc>(r);
             EXPECT_TRUE(same(a.center, 1, 2, 3));
             EXPECT_EQ(a.radius, 2.0);
             EXPECT_TRUE(same(a.normal, 0, 0, -1));
             EXPECT_TRUE(same(a.startVector, 1, 0, 0));
             EXPECT_EQ(a.sweepAngle, 1.25);
             EXPECT_EQ(a.arcType, 2u);
         }},
        {"polyline of two points", 6,
         [](DWGTest_BitWriter& w) {
             w.WriteRawLong(2);
             WritePoint(w, 1, 2, 3);
             WritePoint(w, 4, 5, 6);
         },
         [same](const auto& r) {
             const auto& p = As<DWGSchema_ProxyGraphicPolyline>(r);
             EXPECT_EQ(p.pointCount, 2);
             ASSERT_EQ(p.points.size(), 2u);
             EXPECT_TRUE(same(p.points[0], 1, 2, 3));
             EXPECT_TRUE(same(p.points[1], 4, 5, 6));
         }},
        {"polyline without points", 6, [](DWGTest_BitWriter& w) { w.WriteRawLong(0); },
         [](const auto& r) {
             EXPECT_EQ(As<DWGSchema_ProxyGraphicPolyline>(r).pointCount, 0);
             EXPECT_TRUE(As<DWGSchema_ProxyGraphicPolyline>(r).points.empty());
         }},
        {"polygon", 7,
         [](DWGTest_BitWriter& w) {
             w.WriteRawLong(3);
             WritePoint(w, 0, 0, 0);
             WritePoint(w, 1, 0, 0);
             WritePoint(w, 0, 1, 0);
         },
         [same](const auto& r) {
             const auto& p = As<DWGSchema_ProxyGraphicPolygon>(r);
             EXPECT_EQ(p.pointCount, 3);
             ASSERT_EQ(p.points.size(), 3u);
             EXPECT_TRUE(same(p.points[2], 0, 1, 0));
         }},
        {"colour", 14, [](DWGTest_BitWriter& w) { w.WriteRawLong(256); },
         [](const auto& r) { EXPECT_EQ(As<DWGSchema_ProxyGraphicSubentColor>(r).value, 256); }},
        {"layer", 16, [](DWGTest_BitWriter& w) { w.WriteRawLong(3); },
         [](const auto& r) { EXPECT_EQ(As<DWGSchema_ProxyGraphicSubentLayer>(r).value, 3); }},
        {"line type", 18, [](DWGTest_BitWriter& w) { w.WriteRawLong(0xFFFFFFFF); },
         [](const auto& r) { EXPECT_EQ(As<DWGSchema_ProxyGraphicSubentLineType>(r).value, -1); }},
        {"marker", 19, [](DWGTest_BitWriter& w) { w.WriteRawLong(7); },
         [](const auto& r) { EXPECT_EQ(As<DWGSchema_ProxyGraphicSubentMarker>(r).value, 7); }},
        {"fill on", 20, [](DWGTest_BitWriter& w) { w.WriteRawLong(2); },
         [](const auto& r) { EXPECT_TRUE(As<DWGSchema_ProxyGraphicSubentFillOn>(r).fillOn); }},
        {"fill off", 20, [](DWGTest_BitWriter& w) { w.WriteRawLong(0); },
         [](const auto& r) { EXPECT_FALSE(As<DWGSchema_ProxyGraphicSubentFillOn>(r).fillOn); }},
        {"true colour index (0xC3)", 22, [](DWGTest_BitWriter& w) { w.WriteRawLong(0xC3000007); },
         [](const auto& r) {
             const auto& c = As<DWGSchema_ProxyGraphicSubentTrueColor>(r);
             EXPECT_EQ(c.kind, DWGSchema_ProxyGraphicSubentTrueColor::ColorIndex);
             EXPECT_EQ(c.colorIndex, 7);
             EXPECT_EQ(c.colorBytes, (std::array<uint8_t, 4>{0, 0, 0, 255}));
         }},
        {"true colour by layer (0xC0)", 22, [](DWGTest_BitWriter& w) { w.WriteRawLong(0xC0112233); },
         [](const auto& r) {
             const auto& c = As<DWGSchema_ProxyGraphicSubentTrueColor>(r);
             EXPECT_EQ(c.kind, DWGSchema_ProxyGraphicSubentTrueColor::ByLayer);
             EXPECT_EQ(c.colorIndex, 0);
             EXPECT_EQ(c.colorBytes, (std::array<uint8_t, 4>{0, 0, 0, 255}));
         }},
        {"true colour bytes (0xC2)", 22, [](DWGTest_BitWriter& w) { w.WriteRawLong(0xC2112233); },
         [](const auto& r) {
             const auto& c = As<DWGSchema_ProxyGraphicSubentTrueColor>(r);
             EXPECT_EQ(c.kind, DWGSchema_ProxyGraphicSubentTrueColor::ColorBytes);
             EXPECT_EQ(c.colorBytes, (std::array<uint8_t, 4>{0x33, 0x22, 0x11, 255}));
         }},
        {"line weight", 23, [](DWGTest_BitWriter& w) { w.WriteRawLong(0xFFFFFFFD); },
         [](const auto& r) { EXPECT_EQ(As<DWGSchema_ProxyGraphicSubentLineWeight>(r).value, -3); }},
        {"thickness", 25, [](DWGTest_BitWriter& w) { w.WriteRawDouble(0.5); },
         [](const auto& r) { EXPECT_EQ(As<DWGSchema_ProxyGraphicSubentThickness>(r).thickness, 0.5); }},
        {"push transform", 29,
         [](DWGTest_BitWriter& w) {
             for (int i = 0; i < 16; ++i) {
                 w.WriteRawDouble(i + 0.5);
             }
         },
         [](const auto& r) {
             const auto& m = As<DWGSchema_ProxyGraphicPushModelXForm>(r).matrix;
             for (int i = 0; i < 16; ++i) {
                 EXPECT_EQ(m[i], i + 0.5) << i;
             }
         }},
        {"pop transform", 31, [](DWGTest_BitWriter&) {},
         [](const auto& r) { As<DWGSchema_ProxyGraphicPopModelXForm>(r); }},
        {"polyline with normal", 32,
         [](DWGTest_BitWriter& w) {
             w.WriteRawLong(2);
             WritePoint(w, 1, 2, 3);
             WritePoint(w, 4, 5, 6);
             WritePoint(w, 0, 1, 0);
         },
         [same](const auto& r) {
             const auto& p = As<DWGSchema_ProxyGraphicPolylineWithNormal>(r);
             EXPECT_EQ(p.pointCount, 2);
             ASSERT_EQ(p.points.size(), 2u);
             EXPECT_TRUE(same(p.points[1], 4, 5, 6));
             EXPECT_TRUE(same(p.normal, 0, 1, 0));
         }},
        {"text", 36,
         [](DWGTest_BitWriter& w) {
             WritePoint(w, 1, 2, 3);
             WritePoint(w, 0, 0, 1);
             WritePoint(w, 1, 0, 0);
             w.WriteRawDouble(2.5).WriteRawDouble(0.8).WriteRawDouble(0.25);
             WriteText(w, u"Door");
         },
         [same](const auto& r) {
             const auto& t = As<DWGSchema_ProxyGraphicUnicodeText>(r);
             EXPECT_TRUE(same(t.position, 1, 2, 3));
             EXPECT_TRUE(same(t.normal, 0, 0, 1));
             EXPECT_TRUE(same(t.direction, 1, 0, 0));
             EXPECT_EQ(t.height, 2.5);
             EXPECT_EQ(t.widthFactor, 0.8);
             EXPECT_EQ(t.obliqueAngle, 0.25);
             EXPECT_EQ(Units(t.text), std::u16string(u"Door", 5)); // with its zero unit
         }},
        {"text with style", 38,
         [](DWGTest_BitWriter& w) {
             WritePoint(w, 1, 2, 3);
             WritePoint(w, 0, 0, 1);
             WritePoint(w, 0, 1, 0);
             WriteText(w, u"Title");
             w.WriteRawLong(5).WriteRawLong(1);
             w.WriteRawDouble(0.25).WriteRawDouble(1.0).WriteRawDouble(0.1).WriteRawDouble(1.5);
             for (uint32_t flag : {0u, 1u, 0u, 2u, 1u, 0u, 1u}) {
                 w.WriteRawLong(flag);
             }
             w.WriteRawLong(1).WriteRawLong(34);
             WriteText(w, u"Arial"); // 6 units: no padding
             WriteText(w, u"");      // 1 unit: padded
             WriteText(w, u"ab");    // 3 units: padded
         },
         [same](const auto& r) {
             const auto& t = As<DWGSchema_ProxyGraphicUnicodeText2>(r);
             EXPECT_TRUE(same(t.position, 1, 2, 3));
             EXPECT_TRUE(same(t.direction, 0, 1, 0));
             EXPECT_EQ(Units(t.text), std::u16string(u"Title", 6));
             EXPECT_EQ(t.length, 5u);
             EXPECT_TRUE(t.raw);
             EXPECT_EQ(t.height, 0.25);
             EXPECT_EQ(t.widthFactor, 1.0);
             EXPECT_EQ(t.obliqueAngle, 0.1);
             EXPECT_EQ(t.trackingPercentage, 1.5);
             // A flag is set by the value 1 only.
             EXPECT_EQ(t.flags, (std::array<bool, 7>{false, true, false, false, true, false, true}));
             EXPECT_EQ(t.fontValues, (std::array<uint32_t, 2>{1, 34}));
             EXPECT_EQ(Units(t.fontNames[0]), std::u16string(u"Arial", 6));
             EXPECT_EQ(Units(t.fontNames[1]), std::u16string(1, u'\0'));
             EXPECT_EQ(Units(t.fontNames[2]), std::u16string(u"ab", 3));
         }},
        {"unknown opcode", 99, [](DWGTest_BitWriter& w) { w.WriteRawLong(0x04030201).WriteRawChar(5); },
         [](const auto& r) {
             const auto& u = As<DWGSchema_ProxyGraphicUnknownEntity>(r);
             EXPECT_EQ(u.opcode, 99u);
             EXPECT_EQ(std::vector<uint8_t>(u.bytes.begin(), u.bytes.end()), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
         }},
    };
}

} // namespace

// Each command read whole: the record of its opcode with every field, and the
// reader left at the next command. The data starts at an odd bit, as it does
// inside an object's data stream.
TEST(ProxyGraphicRecords, EveryKindReadsItsLayout)
{
    for (const RecordCase& c : RecordCases()) {
        SCOPED_TRACE(c.name);
        DWGTest_BitWriter data;
        c.write(data);
        DWGTest_BitWriter w;
        w.WriteBits(5, 3).Append(Command(c.opcode, data)).WriteRawLong(0xABCDEF01);
        DWGRM_BitViewReader in = w.Reader();
        in.Skip(3);
        const Base_Handle<DWGSchema_ProxyGraphicEntity> record = DWGRM_ProxyEntityDriver::ReadGraphicsCommand(in, theInfo);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->handle, 0u);
        c.check(record);
        EXPECT_EQ(in.ReadRawLong(), 0xABCDEF01u);
        EXPECT_FALSE(in.Overrun());
    }
}

// The drivers themselves take exactly the bytes of their layout: nothing is
// left and nothing is read past the data.
TEST(ProxyGraphicRecords, EachDriverTakesExactlyItsData)
{
    for (const RecordCase& c : RecordCases()) {
        if (c.opcode == 99) {
            continue; // the command parser reads unknown commands
        }
        SCOPED_TRACE(c.name);
        DWGTest_BitWriter data;
        c.write(data);
        DWGTest_BitWriter w;
        w.Append(Command(c.opcode, data));
        DWGRM_BitViewReader in = w.Reader();
        const auto record = DWGRM_ProxyEntityDriver::ReadGraphicsCommand(in, theInfo);
        ASSERT_TRUE(record);

        // Read again by the record's own driver over the data alone.
        DWGRM_BitViewReader alone = data.Reader();
        Base_Handle<DWGSchema_ProxyGraphicEntity> again;
        const auto readAlone = [&](const DWGRM_ProxyGraphicEntityDriver& driver) {
            driver.Create(again);
            ASSERT_TRUE(again);
            const DWGSchema_ProxyGraphicEntity& first = *record;
            const DWGSchema_ProxyGraphicEntity& second = *again;
            EXPECT_EQ(typeid(second), typeid(first));
            driver.Read(alone, *again, theInfo);
        };
        switch (c.opcode) {
        case 2: readAlone(DWGRM_ProxyGraphicCircleDriver()); break;
        case 4: readAlone(DWGRM_ProxyGraphicCircularArcDriver()); break;
        case 6: readAlone(DWGRM_ProxyGraphicPolylineDriver()); break;
        case 7: readAlone(DWGRM_ProxyGraphicPolygonDriver()); break;
        case 14: readAlone(DWGRM_ProxyGraphicSubentColorDriver()); break;
        case 16: readAlone(DWGRM_ProxyGraphicSubentLayerDriver()); break;
        case 18: readAlone(DWGRM_ProxyGraphicSubentLineTypeDriver()); break;
        case 19: readAlone(DWGRM_ProxyGraphicSubentMarkerDriver()); break;
        case 20: readAlone(DWGRM_ProxyGraphicSubentFillOnDriver()); break;
        case 22: readAlone(DWGRM_ProxyGraphicSubentTrueColorDriver()); break;
        case 23: readAlone(DWGRM_ProxyGraphicSubentLineWeightDriver()); break;
        case 25: readAlone(DWGRM_ProxyGraphicSubentThicknessDriver()); break;
        case 29: readAlone(DWGRM_ProxyGraphicPushModelXFormDriver()); break;
        case 31: readAlone(DWGRM_ProxyGraphicPopModelXFormDriver()); break;
        case 32: readAlone(DWGRM_ProxyGraphicPolylineWithNormalDriver()); break;
        case 36: readAlone(DWGRM_ProxyGraphicUnicodeTextDriver()); break;
        case 38: readAlone(DWGRM_ProxyGraphicUnicodeText2Driver()); break;
        default: FAIL() << "no driver for opcode " << c.opcode;
        }
        EXPECT_EQ(alone.BitsRemaining(), 0u);
        EXPECT_FALSE(alone.Overrun());
        c.check(again);
    }
}

// Texts: the units up to the zero unit, padded to a multiple of four bytes;
// there is no length before them.
TEST(ProxyGraphicRecords, TextsArePaddedToFourBytes)
{
    struct Case
    {
        std::u16string text;
        uint64_t bytes; //!< what the text takes with its zero unit and padding
    };
    const Case cases[] = {{u"", 4}, {u"a", 4}, {u"ab", 8}, {u"abc", 8}, {u"abcd", 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        DWGTest_BitWriter w;
        WriteText(w, c.text);
        ASSERT_EQ(w.Bytes().size(), c.bytes);
        w.WriteRawShort(0x1234);
        DWGRM_BitViewReader in = w.Reader();
        const Base_UTF16String text = ReadProxyGraphicText(in);
        EXPECT_EQ(Units(text), c.text + char16_t(0));
        EXPECT_EQ(in.Position(), c.bytes * 8);
        EXPECT_EQ(in.ReadRawShort(), 0x1234);
    }
}

// Two characters and their zero unit take six bytes and two of padding, three
// characters and the zero unit exactly eight: the text record's read ends at
// the same place for both, where the next field begins.
TEST(ProxyGraphicRecords, TextPaddingForTwoAndThreeCharacters)
{
    for (const std::u16string text : {u"ab", u"abc"}) {
        SCOPED_TRACE(text.size());
        DWGTest_BitWriter data;
        WritePoint(data, 0, 0, 0);
        WritePoint(data, 0, 0, 1);
        WritePoint(data, 1, 0, 0);
        data.WriteRawDouble(1).WriteRawDouble(1).WriteRawDouble(0);
        WriteText(data, text);
        EXPECT_EQ(data.Bytes().size(), 72u + 24u + 8u);
        data.WriteRawLong(0xFEEDF00D);

        DWGRM_BitViewReader in = data.Reader();
        const DWGRM_ProxyGraphicUnicodeTextDriver driver;
        Base_Handle<DWGSchema_ProxyGraphicEntity> record;
        driver.Create(record);
        driver.Read(in, *record, theInfo);
        EXPECT_EQ(Units(As<DWGSchema_ProxyGraphicUnicodeText>(record).text), text + char16_t(0));
        EXPECT_EQ(in.ReadRawLong(), 0xFEEDF00Du);
        EXPECT_FALSE(in.Overrun());
    }
}

// A text whose zero unit never comes stops at the command's end.
TEST(ProxyGraphicRecords, UnterminatedTextStopsAtTheCommandEnd)
{
    DWGTest_BitWriter data;
    WritePoint(data, 0, 0, 0);
    WritePoint(data, 0, 0, 1);
    WritePoint(data, 1, 0, 0);
    data.WriteRawDouble(1).WriteRawDouble(1).WriteRawDouble(0);
    for (char16_t unit : u"xyz") {
        if (unit) {
            data.WriteRawShort(unit);
        }
    }
    DWGTest_BitWriter w;
    w.Append(Command(36, data)).WriteRawLong(0x00410041); // "AA" of whatever follows
    DWGRM_BitViewReader in = w.Reader();
    const auto record = DWGRM_ProxyEntityDriver::ReadGraphicsCommand(in, theInfo);
    ASSERT_TRUE(record);
    EXPECT_EQ(Units(As<DWGSchema_ProxyGraphicUnicodeText>(record).text), u"xyz");
    EXPECT_EQ(in.ReadRawLong(), 0x00410041u);
}

// Point counts from the file: negative reads none; one the command cannot
// hold reads none and flags the command's reader, not the image's.
TEST(ProxyGraphicRecords, PointCountsBeyondTheCommandReadNone)
{
    for (uint32_t count : {0xFFFFFFFFu, 0x7FFFFFFFu, 3u}) {
        SCOPED_TRACE(count);
        DWGTest_BitWriter data;
        data.WriteRawLong(count);
        WritePoint(data, 1, 2, 3);
        WritePoint(data, 4, 5, 6);
        DWGTest_BitWriter w;
        w.Append(Command(6, data)).Append(Command(31, DWGTest_BitWriter()));
        DWGRM_BitViewReader in = w.Reader();
        const auto polyline = DWGRM_ProxyEntityDriver::ReadGraphicsCommand(in, theInfo);
        EXPECT_EQ(As<DWGSchema_ProxyGraphicPolyline>(polyline).pointCount, int32_t(count));
        EXPECT_TRUE(As<DWGSchema_ProxyGraphicPolyline>(polyline).points.empty());
        EXPECT_FALSE(in.Overrun());
        EXPECT_TRUE(DWGRM_ProxyEntityDriver::ReadGraphicsCommand(in, theInfo));
        EXPECT_EQ(in.BitsRemaining(), 0u);
    }
}
