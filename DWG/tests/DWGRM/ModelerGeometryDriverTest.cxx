// The drivers of solids, regions and surfaces over exact object images of
// every version: the inline SAT and SAB data (before the wireframe up to
// R2010, after it from R2013), the wireframe data, the damaged forms, and the
// SAT and SAB extraction steps on their own.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "DWGBase_ClassName.hxx"
#include "DWGRM_DriverRegistry.hxx"
#include "DWGRM_ModelerGeometryDriver.hxx"
#include "DWGRM_Version.hxx"
#include "DWGSchema_3DSolid.hxx"
#include "DWGSchema_ExtrudedSurface.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_LoftedSurface.hxx"
#include "DWGSchema_PlaneSurface.hxx"
#include "DWGSchema_Region.hxx"
#include "DWGSchema_RevolvedSurface.hxx"
#include "DWGSchema_Surface.hxx"
#include "DWGTest_ObjectImage.hxx"
#include "LogCapture.hxx"
#include "RecordingVisitor.hxx"

using namespace morva;
using namespace morva::internal;
using namespace morva::internal::DWGRM_Version;
using dwgtest::DWGTest_BitWriter;
using dwgtest::DWGTest_ObjectImage;
using Bytes = std::vector<uint8_t>;

namespace {

// The object layout in MakeObject changes at R2007, R2010 and R2013, so the list holds a version
// on each side of every change, with R2018 as a second one after the last.
constexpr int32_t kVersions[] = {kR2000, kR2007, kR2010, kR2013, kR2018};
constexpr uint64_t kLayer = 0x10;
// In decimal this is 673, the number that the log check of the damaged objects looks for.
constexpr uint64_t kHandle = 0x2A1;

// A body of three records whose header counts them, as R2000 drawings store
// their SAT text.
const char kSAT[] = "400 3 1 0 \n"
                    "16 Autodesk AutoCAD 20 ASM 230.7.0.65535 NT 24 Tue Dec  2 10:27:20 2025 \n"
                    "25.4 1e-06 1e-10 \n"
                    "body $-1 $1 $-1 $-1 #\n"
                    "lump $-1 $-1 $2 $0 #\n"
                    "shell $-1 $-1 $-1 $-1 $-1 $1 #\n";

// The SAT bytes as objects store them.
Bytes EncodeSAT(const std::string& text)
{
    Bytes out;
    // Each code above 32 becomes 159 minus itself, so 'A' (65) is stored as 94, and applying the
    // same step twice gives the text back. Spaces and line ends stay as they are, and the length
    // does not change. The text must be ASCII, as a code above 159 would wrap.
    for (unsigned char c : text) {
        out.push_back(c > 32 ? static_cast<uint8_t>(159 - c) : c);
    }
    return out;
}

// Appends the value low byte first whatever the host's byte order: 21800 (0x5528) becomes 28 55 00
// 00.
void Put32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

// The length takes one byte, so a string of more than 255 characters would get a length that does
// not match the bytes after it.
void PutName(Bytes& b, uint8_t tag, const std::string& s)
{
    b.push_back(tag);
    b.push_back(static_cast<uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}

// A SAB body of one record (a body without lumps) and the end marker, as
// ACIS writes it or, with asm, as ASM does.
Bytes SmallSAB(bool asm_ = false)
{
    Bytes b;
    const std::string signature = asm_ ? "ASM BinaryFile4" : "ACIS BinaryFile";
    b.insert(b.end(), signature.begin(), signature.end());
    Put32(b, 21800);
    Put32(b, 0);
    Put32(b, 1);
    Put32(b, 12);
    PutName(b, 0x07, "Autodesk AutoCAD");
    PutName(b, 0x07, "ASM 230.7.0.65535 NT");
    PutName(b, 0x07, "Tue Dec  2 10:27:19 2025");
    for (double d : {25.4, 1e-6, 1e-10}) {
        b.push_back(0x06);
        uint8_t raw[8];
        std::memcpy(raw, &d, 8);
        b.insert(b.end(), raw, raw + 8);
    }
    PutName(b, 0x0D, "body");
    for (int i = 0; i < 4; ++i) {
        b.push_back(0x0C);
        Put32(b, 0xFFFFFFFF);
    }
    b.push_back(0x11);
    PutName(b, 0x0E, "End");
    PutName(b, 0x0E, "of");
    PutName(b, 0x0E, asm_ ? "ASM" : "ACIS");
    PutName(b, 0x0D, "data");
    return b;
}

enum class Inline { Empty, SAT, SAB, ASM };

// The inline ACIS data of an image: its form and bytes, and what a damaged
// object stores in place of the right values.
struct InlineData
{
    Inline form = Inline::Empty;
    Bytes bytes;
    // Replaces only the length written before the first SAT block; the block keeps its real bytes,
    // so the two disagree. It has no effect on SAB data, which is written without lengths.
    std::optional<uint32_t> firstBlockLength;
    // Replaces the format number, which is otherwise 1 for SAT and 2 for SAB; the layout of the
    // bytes still follows the form.
    std::optional<uint16_t> format;
};

InlineData SAT()
{
    return {Inline::SAT, EncodeSAT(kSAT), std::nullopt, std::nullopt};
}

InlineData SAB()
{
    return {Inline::SAB, SmallSAB(), std::nullopt, std::nullopt};
}

InlineData ASM()
{
    return {Inline::ASM, SmallSAB(true), std::nullopt, std::nullopt};
}

// What the image's wireframe data and the data after it hold; counts as
// stored.
struct Wireframe
{
    bool present = true;
    bool isolines = true; // the isolines-present bit, before the wires
    uint32_t wires = 1;
    uint32_t points = 2;
    uint32_t silhouettes = 1;
    uint32_t materials = 1;
    bool transform = true;
    bool guid = true; // the revision-GUID bit (R2013+)
};

void WriteWire(DWGTest_BitWriter& d, uint32_t points, bool transform)
{
    d.WriteRawChar(1);                // RC type
    d.WriteBitLong(0xFFFFFFFF);       // BL selection marker
    d.WriteBitShort(256);             // BS colour
    d.WriteBitLong(7);                // BL ACIS index
    d.WriteBitLong(points);           // BL points
    // The count above is stored as given, but at most four points follow it. A count of 0x7FFFFFFF
    // thus makes a small image that promises far more than it holds, rather than one of many
    // gigabytes.
    for (uint32_t i = 0; i < points && i < 4; ++i) {
        d.Write3BitDouble(i, 2.0 * i, 0.5);
    }
    d.WriteBit(transform); // B transform present
    if (transform) {
        d.Write3BitDouble(1, 0, 0).Write3BitDouble(0, 1, 0).Write3BitDouble(0, 0, 1).Write3BitDouble(5, 6, 7);
        d.WriteBitDouble(1.0).WriteBit(false).WriteBit(false).WriteBit(false);
    }
}

// Inline ACIS data from its empty bit on.
void WriteInline(DWGTest_BitWriter& d, const InlineData& acis)
{
    d.WriteBit(acis.form == Inline::Empty);
    if (acis.form == Inline::Empty) {
        return;
    }
    const Bytes& bytes = acis.bytes;
    d.WriteBit(false);
    d.WriteBitShort(acis.format.value_or(acis.form == Inline::SAT ? 1 : 2));
    if (acis.form == Inline::SAT) {
        // Two blocks, then the end.
        const std::size_t half = bytes.size() / 2;
        d.WriteBitLong(acis.firstBlockLength.value_or(static_cast<uint32_t>(half)));
        d.WriteBytes(Bytes(bytes.begin(), bytes.begin() + half));
        d.WriteBitLong(static_cast<uint32_t>(bytes.size() - half));
        d.WriteBytes(Bytes(bytes.begin() + half, bytes.end()));
        d.WriteBitLong(0);
    } else {
        d.WriteBytes(bytes);
    }
}

// An exact object of the version: common entity data on layer 0x10, the
// inline ACIS data (before R2013), the wireframe, the ACIS empty bit (and
// from R2013 the inline data after it), and what the class adds.
DWGTest_ObjectImage MakeObject(int32_t version, uint16_t type, const InlineData& acis, bool solid, bool surface,
                               const Wireframe& wf = Wireframe())
{
    DWGTest_ObjectImage image(version, type, kHandle);
    DWGTest_BitWriter& d = image.Data();
    DWGTest_BitWriter& h = image.Handles();
    d.WriteBitShort(0);  // no extended data
    d.WriteBit(false);   // no graphics
    d.WriteBits(2, 2);   // entity mode: model space
    d.WriteBitLong(0);   // reactors
    if (Since(version, kR2007)) {
        d.WriteBit(true); // no extended dictionary
        if (Since(version, kR2013)) {
            d.WriteBit(true); // data in the data-storage section
        }
    } else {
        h.WriteHandle(3, 0); // extended dictionary
        d.WriteBit(true);    // no links
    }
    d.WriteBitShort(256);   // colour by layer
    d.WriteBitDouble(1.0);  // line-type scale
    h.WriteHandle(5, kLayer);
    d.WriteBits(0, 2); // line type by layer
    if (Since(version, kR2007)) {
        d.WriteBits(0, 2); // material by layer
        d.WriteRawChar(0); // shadow flags
    }
    d.WriteBits(0, 2); // plot style by layer
    if (Since(version, kR2010)) {
        d.WriteBit(false).WriteBit(false).WriteBit(false);
    }
    d.WriteBitShort(0); // visible
    d.WriteRawChar(29); // line weight by layer

    if (Before(version, kR2013)) {
        WriteInline(d, acis);
    }
    d.WriteBit(wf.present); // B wireframe present
    if (wf.present) {
        d.WriteBit(true).Write3BitDouble(1, 2, 3); // point
        d.WriteBitLong(4);                         // isolines
        d.WriteBit(wf.isolines);                   // isolines present
        if (wf.isolines) {
            d.WriteBitLong(wf.wires);
            for (uint32_t i = 0; i < wf.wires && i < 4; ++i) {
                WriteWire(d, wf.points, wf.transform);
            }
        }
        d.WriteBitLong(wf.silhouettes);
        for (uint32_t i = 0; i < wf.silhouettes && i < 4; ++i) {
            d.WriteBitLong(2);
            d.Write3BitDouble(0, 0, 0).Write3BitDouble(0, 0, 1).Write3BitDouble(0, 1, 0);
            d.WriteBit(false).WriteBit(true);
            d.WriteBitLong(1);
            WriteWire(d, 2, false);
        }
    }
    if (Since(version, kR2013)) {
        WriteInline(d, acis);
    } else {
        d.WriteBit(true); // ACIS empty
    }
    if (Since(version, kR2007)) {
        d.WriteBitLong(wf.materials);
        for (uint32_t i = 0; i < wf.materials && i < 4; ++i) {
            d.WriteBitLong(i).WriteBitLong(0);
            h.WriteHandle(5, 0x40 + i);
        }
    }
    if (Since(version, kR2013)) {
        d.WriteBit(wf.guid).WriteBitLong(0x1A113328).WriteBitShort(0xEB6D).WriteBitShort(0xD44D);
        for (uint8_t b : {0x82, 0x4D, 0x78, 0xB3, 0x36, 0x68, 0xF9, 0xE7}) {
            d.WriteRawChar(b);
        }
        d.WriteBitLong(0);
    }
    if (solid && Since(version, kR2007)) {
        h.WriteHandle(4, 0x3000); // history
    }
    if (surface) {
        d.WriteBitShort(6).WriteBitShort(6); // isolines in u and v
    }
    return image;
}

struct ReadResult
{
    Base_Handle<DWGSchema_Object> object;
    DWGRM_ReadOutcome outcome;

    const DWGSchema_ModelerGeometry& Geometry() const
    {
        // A cast to a reference throws std::bad_cast when the driver made an object of another
        // class, so a test cannot go on with the wrong type.
        return dynamic_cast<const DWGSchema_ModelerGeometry&>(*object);
    }
    bool Exact() const
    {
        // The data stream must stop on its very last bit, so one field too many or too few is
        // noticed. The handle stream may leave up to seven bits, the padding that fills its last
        // byte.
        return outcome.recorded && !outcome.overrun && outcome.dataStop == outcome.dataEnd
               && outcome.handleEnd - outcome.handleStop < 8;
    }
};

class Drawing
{
public:
    Drawing()
    {
        // The layer is the one object that handles can resolve to. Tests compare the layer of the
        // read object with the map's entry, which proves that the common data was read and the
        // handle looked up.
        Base_Handle<DWGSchema_Layer> layer = Base_MakeHandled<DWGSchema_Layer>();
        layer->handle = kLayer;
        map.emplace(kLayer, Base_Handle<DWGSchema_BaseEntity>(layer));
    }

    ReadResult Read(const DWGRM_BaseDriver& driver, const DWGTest_ObjectImage& image) const
    {
        // The prefix is read through pointers into these bytes, so the built image is kept in a
        // local until the driver has finished.
        const DWGTest_ObjectImage::Image built = image.Build();
        const uint8_t* begin = built.bytes.data();
        const DWGTest_ObjectImage::Prefix prefix =
            DWGTest_ObjectImage::ReadPrefix(begin, begin + built.bytes.size(), 0, image.Version());
        // EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand
        // in a function that returns a result.
        EXPECT_TRUE(prefix.complete);
        ReadResult run;
        driver.Create(run.object);
        run.object->handle = prefix.handle;
        // The driver reports its stop positions through the pointer to run.outcome, so the outcome
        // is filled only once Read below has returned. The version comes from the image, so the
        // reading side cannot differ from the writing side.
        const DWGRM_ObjectReadInfo info{prefix.handle, map, prefix.handleStreamBits, image.Version(), &run.outcome};
        driver.Read(prefix.view, *run.object, info);
        return run;
    }

    DWGRM_HandleMap map;
};

struct Kind
{
    const char* name;
    uint16_t type;          // a fixed type, or
    // When this is null the driver is looked up by the fixed type. Otherwise it is looked up by
    // this name, and the number 500 only goes into the image.
    const char* className;  // a custom class (its number is 500)
    bool solid;
    bool surface;
};

// The solid must stay first: several tests take kKinds[0] and build images with type 38 and the
// solid flag set to match it.
const std::vector<Kind> kKinds = {
    {"DWGSchema_3DSolid", 38, nullptr, true, false},
    {"DWGSchema_Region", 37, nullptr, false, false},
    {"DWGSchema_Surface", 500, "AcDbSurface", false, true},
    {"DWGSchema_ExtrudedSurface", 500, "AcDbExtrudedSurface", false, true},
    {"DWGSchema_LoftedSurface", 500, "AcDbLoftedSurface", false, true},
    {"DWGSchema_PlaneSurface", 500, "AcDbPlaneSurface", false, true},
    {"DWGSchema_RevolvedSurface", 500, "AcDbRevolvedSurface", false, true},
};

const DWGRM_BaseDriver& DriverOf(const Kind& kind)
{
    const DWGRM_BaseDriver* driver = kind.className
                                         ? DWGRM_CustomClassDriverRegistry::Instance().Find(kind.className)
                                         : DWGRM_DriverRegistry::Instance().Find(kind.type);
    EXPECT_NE(driver, nullptr) << kind.name;
    return *driver;
}

} // namespace

TEST(ModelerGeometryDriverTest, EveryKindReadsItsInlineDataAndStopsExactly)
{
    const Drawing drawing;
    for (const Kind& kind : kKinds) {
        for (const int32_t version : kVersions) {
            for (const Inline acis : {Inline::Empty, Inline::SAT, Inline::SAB, Inline::ASM}) {
                SCOPED_TRACE(testing::Message() << kind.name << ", version " << version << ", ACIS "
                                                << static_cast<int>(acis));
                const InlineData stored = acis == Inline::SAT   ? SAT()
                                          : acis == Inline::SAB ? SAB()
                                          : acis == Inline::ASM ? ASM()
                                                                : InlineData();
                dwgtest::LogCapture log;
                const ReadResult run =
                    drawing.Read(DriverOf(kind), MakeObject(version, kind.type, stored, kind.solid, kind.surface));
                ASSERT_TRUE(run.object);
                const DWGSchema_Object& object = *run.object;
                EXPECT_EQ(DWGBase_ClassName(typeid(object)), kind.name);
                EXPECT_TRUE(run.Exact()) << "data stopped at " << run.outcome.dataStop << " of "
                                         << run.outcome.dataEnd << ", handles at " << run.outcome.handleStop
                                         << " of " << run.outcome.handleEnd;
                EXPECT_EQ(run.object->layer, drawing.map.Find(kLayer));
                const auto& data = run.Geometry().acisData;
                // AutoCAD's R2013 objects store only the empty bits (their
                // data lies in the data-storage section); other writers' the
                // data after the wireframe.
                if (acis == Inline::Empty) {
                    EXPECT_TRUE(data.IsNull());
                } else {
                    ASSERT_FALSE(data.IsNull());
                    EXPECT_EQ(data->format == ACISBase_ParsedData::Format::SAT, acis == Inline::SAT);
                    EXPECT_EQ(data->Count("body"), 1u);
                    EXPECT_EQ(data->records.size(), acis == Inline::SAT ? 3u : 1u);
                    EXPECT_EQ(data->ByteCount(), stored.bytes.size());
                    EXPECT_EQ(data->terminator, acis == Inline::ASM   ? "End-of-ASM-data"
                                                : acis == Inline::SAB ? "End-of-ACIS-data"
                                                                      : "");
                }
                EXPECT_TRUE(log.records.empty());
            }
        }
    }
}

TEST(ModelerGeometryDriverTest, WireframeWithoutWiresOrWithoutAnything)
{
    const Drawing drawing;
    for (const int32_t version : kVersions) {
        for (const bool present : {false, true}) {
            SCOPED_TRACE(testing::Message() << "version " << version << (present ? " with" : " without"));
            Wireframe wf;
            // With the wireframe present, zero counts must lead to no wires or silhouettes being
            // read; without it, the driver must go straight from the one bit to the ACIS bit that
            // follows.
            wf.present = present;
            wf.wires = 0;
            wf.silhouettes = 0;
            wf.materials = 0;
            const ReadResult run = drawing.Read(DriverOf(kKinds[0]), MakeObject(version, 38, SAT(), true, false, wf));
            EXPECT_TRUE(run.Exact());
        }
    }
}

// The forms of the wireframe and revision data: silhouettes follow whether
// or not the isolines are present, and the GUID is stored whatever its bit
// says. Each form is read exactly with and without inline data, which from
// R2013 follows the wireframe.
TEST(ModelerGeometryDriverTest, WireframeAndRevisionFormsStopExactly)
{
    const Drawing drawing;
    struct Case
    {
        const char* name;
        Wireframe wf;
    };
    auto make = [](auto change) {
        Wireframe wf;
        change(wf);
        return wf;
    };
    const std::vector<Case> cases = {
        {"isolines absent, two silhouettes", make([](Wireframe& wf) { wf.isolines = false; wf.silhouettes = 2; })},
        {"isolines absent, no silhouettes", make([](Wireframe& wf) { wf.isolines = false; wf.silhouettes = 0; })},
        {"isolines present, no silhouettes", make([](Wireframe& wf) { wf.silhouettes = 0; })},
        {"revision GUID bit 0", make([](Wireframe& wf) { wf.guid = false; })},
        {"no wireframe, GUID bit 0", make([](Wireframe& wf) { wf.present = false; wf.guid = false; })},
    };
    for (const int32_t version : kVersions) {
        for (const Case& c : cases) {
            for (const InlineData& acis : {InlineData(), SAT(), ASM()}) {
                SCOPED_TRACE(testing::Message() << c.name << ", version " << version << ", ACIS "
                                                << static_cast<int>(acis.form));
                for (const Kind& kind : {kKinds[0], kKinds[1], kKinds[2]}) {
                    dwgtest::LogCapture log;
                    const ReadResult run = drawing.Read(
                        DriverOf(kind), MakeObject(version, kind.type, acis, kind.solid, kind.surface, c.wf));
                    EXPECT_TRUE(run.Exact()) << kind.name << ": data stopped at " << run.outcome.dataStop
                                             << " of " << run.outcome.dataEnd;
                    EXPECT_EQ(run.Geometry().acisData.IsNull(), acis.form == Inline::Empty) << kind.name;
                    EXPECT_TRUE(log.records.empty()) << kind.name;
                }
            }
        }
    }
}

// Counts of -1 and 0x7FFFFFFF in the wireframe, and ACIS data that does not
// fit: nothing hangs or reads outside the object, the common data stays, and
// a refused body is logged with the object's handle.
TEST(ModelerGeometryDriverTest, DamagedCountsAndDataCostOnlyTheObject)
{
    const Drawing drawing;
    struct Case
    {
        const char* name;
        Wireframe wf;
        InlineData acis;
        bool overrun;   // a count refused, or a read past the object
        bool refused;   // the ACIS reader refuses the bytes; what follows them
                        // is then read from the wrong place
    };
    auto with = [](uint32_t Wireframe::*field, uint32_t v) {
        Wireframe wf;
        wf.*field = v;
        return wf;
    };
    InlineData longBlock = SAT();
    longBlock.firstBlockLength = 0x7FFFFFFF;
    InlineData noMarker = SAB();
    noMarker.bytes.resize(noMarker.bytes.size() - 8);
    InlineData otherFormat = SAT();
    otherFormat.format = 7;
    const std::vector<Case> cases = {
        {"wires 0x7FFFFFFF", with(&Wireframe::wires, 0x7FFFFFFF), SAT(), true, false},
        {"wires -1", with(&Wireframe::wires, 0xFFFFFFFF), SAT(), true, false},
        {"points 0x7FFFFFFF", with(&Wireframe::points, 0x7FFFFFFF), SAT(), true, false},
        {"points -1", with(&Wireframe::points, 0xFFFFFFFF), SAT(), true, false},
        {"silhouettes 0x7FFFFFFF", with(&Wireframe::silhouettes, 0x7FFFFFFF), SAT(), true, false},
        {"materials 0x7FFFFFFF", with(&Wireframe::materials, 0x7FFFFFFF), SAT(), true, false},
        {"SAT block past the object", Wireframe(), longBlock, false, true},
        {"SAB without its end marker", Wireframe(), noMarker, false, true},
        {"a format of 7", Wireframe(), otherFormat, false, true},
    };
    for (const int32_t version : kVersions) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", version " << version);
            const bool materials = &c == &cases[5];
            dwgtest::LogCapture log;
            const ReadResult run = drawing.Read(DriverOf(kKinds[0]), MakeObject(version, 38, c.acis, true, false, c.wf));
            ASSERT_TRUE(run.outcome.recorded);
            EXPECT_LE(run.outcome.dataStop, run.outcome.dataEnd);
            EXPECT_EQ(run.object->layer, drawing.map.Find(kLayer));
            if (c.refused) {
                EXPECT_TRUE(run.Geometry().acisData.IsNull());
                ASSERT_EQ(log.records.size(), 1u);
                EXPECT_EQ(log.records[0].level, Base_Logger::Warning);
                EXPECT_NE(log.records[0].message.find("DWG object 673"), std::string::npos) << log.records[0].message;
            } else {
                // R2000 has no materials list.
                EXPECT_EQ(run.outcome.overrun, c.overrun && !(materials && Is(version, kR2000)));
                EXPECT_TRUE(log.records.empty());
                // From R2013 the data follows the wireframe: a wireframe
                // that runs past the object leaves none, and no message.
                EXPECT_EQ(run.Geometry().acisData.IsNull(), Since(version, kR2013) && c.overrun && !materials);
            }
        }
    }
}

// An object cut short anywhere: no read leaves the object's bits.
TEST(ModelerGeometryDriverTest, AnObjectCutAnywhereIsReadWithinItsBits)
{
    const Drawing drawing;
    for (const int32_t version : {kR2000, kR2010, kR2018}) {
        DWGTest_ObjectImage whole =
            MakeObject(version, 38, version == kR2000 ? SAT() : version == kR2018 ? ASM() : SAB(), true, false);
        const Bytes bits = whole.Data().Bytes();
        const uint64_t total = whole.Data().BitCount();
        for (uint64_t cut = 0; cut < total; cut += 5) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", data cut at bit " << cut);
            DWGTest_ObjectImage image(version, 38, kHandle);
            for (uint64_t i = 0; i < cut; ++i) {
                image.Data().WriteBit((bits[i / 8] >> (7 - i % 8)) & 1);
            }
            image.Handles().Append(whole.Handles());
            dwgtest::LogCapture quiet;
            const ReadResult run = drawing.Read(DriverOf(kKinds[0]), image);
            EXPECT_TRUE(run.outcome.recorded);
            EXPECT_LE(run.outcome.dataStop, run.outcome.dataEnd);
        }
    }
}

TEST(ModelerGeometryDriverTest, SATBytesDecodeOneByOne)
{
    struct Case
    {
        Bytes stored;
        Bytes text;
    };
    // Codes above 32 become 159 minus themselves in byte arithmetic: 0x41 gives 0x5E, 159 gives 0,
    // and 160 wraps round to 255. Codes up to 32 stay, except the tab, which becomes a space.
    const std::vector<Case> cases = {
        {{0x41, 0x20, 0x09, 0x0A}, {0x5E, 0x20, 0x20, 0x0A}},
        {{33, 126, 159}, {126, 33, 0}},
        {{0, 8, 10, 13, 31, 32}, {0, 8, 10, 13, 31, 32}},
        {{160, 255}, {255, 160}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        const DWGBase_Bytes text =
            DWGRM_ModelerGeometryDriver::DecodeSATText(DWGBase_Bytes(c.stored.begin(), c.stored.end()));
        EXPECT_EQ(Bytes(text.begin(), text.end()), c.text);
    }
}

TEST(ModelerGeometryDriverTest, SATBlocksUpToTheZeroLength)
{
    struct Case
    {
        const char* name;
        std::vector<uint32_t> lengths; // as stored; bytes are written for each but the last
        std::size_t limit;
        std::size_t expected; // bytes collected; 0 for an empty result
    };
    // The limit is on the total of all blocks. With blocks of 3 and 2 bytes, a limit of 5 lets
    // both through, while a limit of 4 gives an empty result rather than the first 3 bytes.
    const std::vector<Case> cases = {
        {"two blocks", {3, 2, 0}, SIZE_MAX, 5},
        {"no block", {0}, SIZE_MAX, 0},
        {"a block longer than the stream", {3, 0x7FFFFFFF}, SIZE_MAX, 0},
        {"blocks past the limit", {3, 2, 0}, 4, 0},
        {"blocks at the limit", {3, 2, 0}, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DWGTest_BitWriter w(kR2000);
        uint8_t next = 1;
        for (std::size_t i = 0; i < c.lengths.size(); ++i) {
            w.WriteBitLong(c.lengths[i]);
            // Small lengths get their bytes. The length of 0x7FFFFFFF gets none, which is what
            // makes its block longer than the stream.
            if (c.lengths[i] < 100) {
                for (uint32_t k = 0; k < c.lengths[i]; ++k) {
                    // The numbering runs on from one block to the next, so the check for 1 to 5
                    // below proves that the blocks are joined in order with no length byte left
                    // between them.
                    w.WriteRawChar(next++);
                }
            }
        }
        w.WriteRawChar(0xEE); // what follows the blocks
        DWGRM_BitViewReader r = w.Reader();
        const DWGBase_Bytes bytes = DWGRM_ModelerGeometryDriver::ReadSATBlocks(r, c.limit);
        ASSERT_EQ(bytes.size(), c.expected);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            EXPECT_EQ(bytes[i], i + 1);
        }
        if (c.expected) {
            // Reading this byte shows that the reader stopped right behind the zero length and
            // neither left it unread nor went past it.
            EXPECT_EQ(r.ReadRawChar(), 0xEE);
        }
    }
}

// Either end marker, End-of-ACIS-data or End-of-ASM-data, ends SAB data only
// after 34 bytes: data of 33 bytes that ends with one reads on to the end of
// the stream.
TEST(ModelerGeometryDriverTest, SABEndsAtItsMarkerFrom34Bytes)
{
    const std::vector<Bytes> markers = {
        {0x45, 0x6E, 0x64, 0x0E, 0x02, 0x6F, 0x66, 0x0E, 0x04, 0x41, 0x43, 0x49, 0x53, 0x0D, 0x04, 0x64, 0x61, 0x74,
         0x61},
        {0x45, 0x6E, 0x64, 0x0E, 0x02, 0x6F, 0x66, 0x0E, 0x03, 0x41, 0x53, 0x4D, 0x0D, 0x04, 0x64, 0x61, 0x74, 0x61},
    };
    const Bytes after = {1, 2, 3, 4, 5};
    for (const Bytes& marker : markers) {
        for (const std::size_t total : {33u, 34u, 40u}) {
            SCOPED_TRACE(testing::Message() << marker.size() << "-byte marker, " << total << " bytes");
            Bytes sab(total - marker.size(), 0x42);
            sab.insert(sab.end(), marker.begin(), marker.end());
            DWGTest_BitWriter w(kR2007);
            w.WriteBit(true); // the data need not start on a byte
            w.WriteBytes(sab);
            w.WriteBytes(after);
            DWGRM_BitViewReader r = w.Reader();
            r.ReadBit();
            const DWGBase_Bytes read = DWGRM_ModelerGeometryDriver::ReadSABData(r);
            const std::size_t expected = total >= 34 ? total : total + after.size();
            EXPECT_EQ(read.size(), expected);
            EXPECT_EQ(DWGRM_ModelerGeometryDriver::HasSABEndMarker(DWGBase_Bytes(sab.begin(), sab.end())),
                      total >= 34);
            EXPECT_FALSE(r.Overrun());
        }
        // The last byte decides first: a marker whose last byte differs is none.
        Bytes almost(20, 0);
        almost.insert(almost.end(), marker.begin(), marker.end());
        almost.back() = 0x62;
        EXPECT_FALSE(DWGRM_ModelerGeometryDriver::HasSABEndMarker(DWGBase_Bytes(almost.begin(), almost.end())));
    }
    // A marker whose words differ from both (End-of-ACIT-data) is none.
    Bytes other(20, 0);
    other.insert(other.end(), markers[0].begin(), markers[0].end());
    other[20 + 12] = 0x54;
    EXPECT_FALSE(DWGRM_ModelerGeometryDriver::HasSABEndMarker(DWGBase_Bytes(other.begin(), other.end())));
}

TEST(ModelerGeometryDriverTest, AnEmptyObjectReadsOneBitOfACISData)
{
    DWGTest_BitWriter w(kR2000);
    w.WriteBit(true).WriteBits(0x5, 3);
    DWGRM_BitViewReader r = w.Reader();
    const DWGRM_BaseDriver& driver = DriverOf(kKinds[0]);
    const auto& geometry = dynamic_cast<const DWGRM_ModelerGeometryDriver&>(driver);
    EXPECT_TRUE(DWGRM_ModelerGeometryDriver::ReadACISData(geometry, r, kHandle).IsNull());
    // Four bits were written and only the first, which says empty, may be taken. If more were
    // read, every field after the ACIS data would shift.
    EXPECT_EQ(r.BitsRemaining(), 3u);
}

// A driver may change the bytes before they are parsed.
TEST(ModelerGeometryDriverTest, PostProcessingSeesTheBytesBeforeTheyAreParsed)
{
    class Rewriting : public DWGRM_ModelerGeometryDriver
    {
    public:
        Base_Handle<DWGSchema_Object>& Create(Base_Handle<DWGSchema_Object>& out) const override
        {
            out = Base_MakeHandled<DWGSchema_3DSolid>();
            return out;
        }
        void PostProcessACISData(DWGBase_Bytes& bytes) const override
        {
            seen = bytes.size();
            // The terminating zero is left out. The text put in is plain, not encoded, so it
            // parses only because this hook runs after the stored bytes have been decoded.
            bytes.assign(kSAT, kSAT + sizeof kSAT - 1);
        }
        // Mutable because the hook is const, yet the test has to learn how many bytes reached it.
        mutable std::size_t seen = 0;
    };
    DWGTest_BitWriter w(kR2000);
    // These bits say that the data is not empty and has format 1, SAT. The one block of three
    // bytes that follows is no valid body, so a parsed result can only come from the hook's text.
    w.WriteBit(false).WriteBit(false).WriteBitShort(1);
    w.WriteBitLong(3).WriteRawChar(1).WriteRawChar(2).WriteRawChar(3).WriteBitLong(0);
    DWGRM_BitViewReader r = w.Reader();
    const Rewriting driver;
    const auto data = DWGRM_ModelerGeometryDriver::ReadACISData(driver, r, kHandle);
    EXPECT_EQ(driver.seen, 3u);
    ASSERT_FALSE(data.IsNull());
    EXPECT_EQ(data->Count("shell"), 1u);
}

TEST(ModelerGeometryDriverTest, EachClassVisitsItsOwnSlot)
{
    for (const Kind& kind : kKinds) {
        Base_Handle<DWGSchema_Object> object;
        DriverOf(kind).Create(object);
        ASSERT_TRUE(object);
        // The handle must be the sole owner of a new object; a higher count would mean that the
        // driver or registry held on to it.
        EXPECT_EQ(object->RefCount(), 1u);
        EXPECT_TRUE(dynamic_cast<const DWGSchema_ModelerGeometry&>(*object).acisData.IsNull());
        dwgtest::RecordingVisitor visitor;
        object->Accept(visitor);
        // The whole list is compared, so a class that also called the slot of its base class, or
        // called its own twice, would fail.
        EXPECT_EQ(visitor.calls, std::vector<std::string>{kind.name});
    }
}
