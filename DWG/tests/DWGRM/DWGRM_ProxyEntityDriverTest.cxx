// The proxy entity's read in every version: the graphics image between the
// extended data and the common entity data, positioned by its sizes, and
// damaged images that cost the graphics but not the entity.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DWGBase_ClassName.hxx"
#include "DWGRM_ProxyEntityDriver.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_ProxyGraphicCircle.hxx"
#include "DWGSchema_ProxyGraphicPolyline.hxx"
#include "DWGSchema_ProxyGraphicPopModelXForm.hxx"
#include "DWGSchema_ProxyGraphicUnknownEntity.hxx"
#include "DWGTest_ObjectImage.hxx"

using namespace morva;
using namespace morva::internal;
using dwgtest::DWGTest_BitWriter;
using dwgtest::DWGTest_ObjectImage;

namespace {

constexpr int32_t theVersions[] = {DWGRM_Version::kR2000, DWGRM_Version::kR2007, DWGRM_Version::kR2010,
                                   DWGRM_Version::kR2013, DWGRM_Version::kR2018};
constexpr uint64_t kEntity = 0x2A1;
constexpr uint64_t kLayer = 0x10;

DWGTest_BitWriter Point(double x, double y, double z)
{
    DWGTest_BitWriter w;
    w.WriteRawDouble(x).WriteRawDouble(y).WriteRawDouble(z);
    return w;
}

DWGTest_BitWriter CircleData(double radius)
{
    DWGTest_BitWriter w;
    w.Append(Point(1, 2, 3)).WriteRawDouble(radius).Append(Point(0, 0, 1));
    return w;
}

DWGTest_BitWriter PolylineData()
{
    DWGTest_BitWriter w;
    w.WriteRawLong(2).Append(Point(1, 2, 3)).Append(Point(4, 5, 6));
    return w;
}

//! RL size, RL opcode, the data, then extra bytes the size also covers; the
//! stored size may be given instead.
DWGTest_BitWriter Command(uint32_t opcode, const DWGTest_BitWriter& data, uint32_t extraBytes = 0,
                          std::optional<int32_t> storedSize = std::nullopt)
{
    const auto size = static_cast<int32_t>(8 + data.Bytes().size() + extraBytes);
    DWGTest_BitWriter c;
    c.WriteRawLong(static_cast<uint32_t>(storedSize.value_or(size))).WriteRawLong(opcode).Append(data);
    for (uint32_t i = 0; i < extraBytes; ++i) {
        c.WriteRawChar(0xEE);
    }
    return c;
}

//! RL image size, RL command count (the number of commands unless given),
//! the commands, then trailing bytes that the image size also covers.
DWGTest_BitWriter Image(const std::vector<DWGTest_BitWriter>& commands, std::optional<int32_t> count = std::nullopt,
                        uint32_t trailingBytes = 0)
{
    DWGTest_BitWriter body;
    for (const auto& c : commands) {
        body.Append(c);
    }
    for (uint32_t i = 0; i < trailingBytes; ++i) {
        body.WriteRawChar(0xFF);
    }
    DWGTest_BitWriter image;
    image.WriteRawLong(static_cast<uint32_t>(8 + body.Bytes().size()))
        .WriteRawLong(static_cast<uint32_t>(count.value_or(static_cast<int32_t>(commands.size()))))
        .Append(body);
    return image;
}

//! The common entity data of an entity in model space on layer kLayer, by
//! layer in every other respect.
void WriteCommonEntityData(DWGTest_ObjectImage& o)
{
    const int32_t v = o.Version();
    using namespace DWGRM_Version;
    DWGTest_BitWriter& d = o.Data();
    DWGTest_BitWriter& h = o.Handles();
    d.WriteBits(2, 2);  // BB entity mode: model space
    d.WriteBitLong(0);  // BL reactors
    if (Since(v, kR2007)) {
        d.WriteBit(true); // B no extended dictionary
        if (Since(v, kR2013)) {
            d.WriteBit(false); // B has data-storage data
        }
    } else {
        h.WriteHandle(3, 0); // H extended dictionary
    }
    if (Is(v, kR2000)) {
        d.WriteBit(true); // B no links
    }
    d.WriteBitShort(256);      // BS colour: by layer
    d.WriteBitDouble(1.0);     // BD line-type scale
    h.WriteHandle(5, kLayer);  // H layer
    d.WriteBits(0, 2);         // BB line-type flags: by layer
    if (Since(v, kR2007)) {
        d.WriteBits(0, 2);  // BB material flags
        d.WriteRawChar(0);  // RC shadow flags
    }
    d.WriteBits(0, 2); // BB plot-style flags
    if (Since(v, kR2010)) {
        d.WriteBit(false).WriteBit(false).WriteBit(false); // B visual styles
    }
    d.WriteBitShort(0);  // BS invisibility
    d.WriteRawChar(29);  // RC line weight: by layer
}

//! A proxy entity: no extended data, the graphics (when given) with their
//! stored size (the image's own unless given), the common entity data.
DWGTest_ObjectImage ProxyImage(int32_t version, const DWGTest_BitWriter* graphics,
                               std::optional<uint64_t> storedSize = std::nullopt)
{
    DWGTest_ObjectImage o(version, 0x1F4, kEntity);
    o.Data().WriteBitShort(0); // BS extended data size: none
    o.Data().WriteBit(graphics != nullptr);
    if (graphics) {
        const uint64_t size = storedSize.value_or(graphics->Bytes().size());
        if (DWGRM_Version::Since(version, DWGRM_Version::kR2010)) {
            o.Data().WriteBitLongLong(size);
        } else {
            o.Data().WriteRawLong(static_cast<uint32_t>(size));
        }
        o.Data().Append(*graphics);
    }
    WriteCommonEntityData(o);
    return o;
}

struct Parsed
{
    Base_Handle<DWGSchema_ProxyEntity> proxy;
    DWGRM_ReadOutcome outcome;
    bool exact = false;
};

class ProxyEntityRead : public testing::Test
{
protected:
    ProxyEntityRead()
    {
        Base_Handle<DWGSchema_Layer> layer = Base_MakeHandled<DWGSchema_Layer>();
        layer->handle = kLayer;
        myLayer = layer.get();
        myObjects.emplace(kLayer, Base_Handle<DWGSchema_BaseEntity>(std::move(layer)));
    }

    Parsed Read(const DWGTest_ObjectImage& image)
    {
        const DWGTest_ObjectImage::Image built = image.Build();
        myBytes = built.bytes;
        const auto prefix =
            DWGTest_ObjectImage::ReadPrefix(myBytes.data(), myBytes.data() + myBytes.size(), 0, image.Version());
        EXPECT_TRUE(prefix.complete);
        Parsed parsed;
        const DWGRM_ProxyEntityDriver driver;
        Base_Handle<DWGSchema_Object> created;
        driver.Create(created);
        parsed.proxy = Base_Handle<DWGSchema_ProxyEntity>(dynamic_cast<DWGSchema_ProxyEntity*>(created.get()));
        const DWGRM_ObjectReadInfo info{kEntity, myObjects, prefix.handleStreamBits, image.Version(),
                                        &parsed.outcome};
        driver.Read(prefix.view, *created, info);
        parsed.exact = parsed.outcome.recorded && !parsed.outcome.overrun
                       && parsed.outcome.dataEnd - parsed.outcome.dataStop < 8
                       && parsed.outcome.handleEnd - parsed.outcome.handleStop < 8;
        return parsed;
    }

    DWGRM_HandleMap myObjects;
    const DWGSchema_Layer* myLayer = nullptr;
    std::vector<uint8_t> myBytes;
};

std::vector<std::string> Classes(const DWGSchema_ProxyEntity& proxy)
{
    std::vector<std::string> names;
    for (const auto& handle : proxy.records) {
        const DWGSchema_ProxyGraphicEntity& record = *handle;
        names.push_back(DWGBase_ClassName(typeid(record)));
    }
    return names;
}

} // namespace

TEST_F(ProxyEntityRead, CreatesAnEmptyProxyEntity)
{
    const DWGRM_ProxyEntityDriver driver;
    Base_Handle<DWGSchema_Object> created;
    EXPECT_EQ(&driver.Create(created), &created);
    const auto* proxy = dynamic_cast<const DWGSchema_ProxyEntity*>(created.get());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->RefCount(), 1u);
    EXPECT_FALSE(proxy->graphicsPresent);
    EXPECT_FALSE(proxy->graphicsSize);
    EXPECT_FALSE(proxy->declaredCommandCount);
    EXPECT_TRUE(proxy->records.empty());
    EXPECT_TRUE(proxy->className.empty());
}

// Opcodes 2, 31 and 99: a circle, a pop record without data and an unknown
// record holding the command's bytes; then the entity's own data.
TEST_F(ProxyEntityRead, CircleAndPopAndUnknownCommands)
{
    for (int32_t version : theVersions) {
        SCOPED_TRACE(version);
        DWGTest_BitWriter unknown;
        unknown.WriteRawLong(0x01020304).WriteRawShort(0x0506);
        const DWGTest_BitWriter image =
            Image({Command(2, CircleData(4.5)), Command(31, DWGTest_BitWriter()), Command(99, unknown)});
        const Parsed p = Read(ProxyImage(version, &image));
        const DWGSchema_ProxyEntity& proxy = *p.proxy;
        EXPECT_TRUE(proxy.graphicsPresent);
        EXPECT_EQ(proxy.graphicsSize, image.Bytes().size());
        EXPECT_EQ(proxy.declaredCommandCount, 3);
        ASSERT_EQ(Classes(proxy), (std::vector<std::string>{"DWGSchema_ProxyGraphicCircle",
                                                            "DWGSchema_ProxyGraphicPopModelXForm",
                                                            "DWGSchema_ProxyGraphicUnknownEntity"}));
        const auto& circle = static_cast<const DWGSchema_ProxyGraphicCircle&>(*proxy.records[0]);
        EXPECT_EQ(circle.center.y, 2.0);
        EXPECT_EQ(circle.radius, 4.5);
        EXPECT_EQ(circle.normal.z, 1.0);
        const auto& other = static_cast<const DWGSchema_ProxyGraphicUnknownEntity&>(*proxy.records[2]);
        EXPECT_EQ(other.opcode, 99u);
        EXPECT_EQ(std::vector<uint8_t>(other.bytes.begin(), other.bytes.end()),
                  (std::vector<uint8_t>{4, 3, 2, 1, 6, 5}));
        EXPECT_EQ(proxy.layer, myLayer);
        EXPECT_EQ(proxy.entityMode, DWGSchema_Object::InModelSpace);
        EXPECT_EQ(proxy.lineTypeMode, DWGSchema_Object::ByLayer);
        EXPECT_TRUE(proxy.visible);
        EXPECT_TRUE(p.exact);
    }
}

TEST_F(ProxyEntityRead, WithoutGraphicsTheEntityDataFollowsTheBit)
{
    for (int32_t version : theVersions) {
        SCOPED_TRACE(version);
        const Parsed p = Read(ProxyImage(version, nullptr));
        EXPECT_FALSE(p.proxy->graphicsPresent);
        EXPECT_FALSE(p.proxy->graphicsSize);
        EXPECT_FALSE(p.proxy->declaredCommandCount);
        EXPECT_TRUE(p.proxy->records.empty());
        EXPECT_EQ(p.proxy->layer, myLayer);
        EXPECT_TRUE(p.exact);
    }
}

TEST_F(ProxyEntityRead, ZeroCommandsGiveNoRecords)
{
    for (int32_t version : theVersions) {
        SCOPED_TRACE(version);
        const DWGTest_BitWriter image = Image({});
        const Parsed p = Read(ProxyImage(version, &image));
        EXPECT_EQ(p.proxy->declaredCommandCount, 0);
        EXPECT_TRUE(p.proxy->records.empty());
        EXPECT_EQ(p.proxy->layer, myLayer);
        EXPECT_TRUE(p.exact);
    }
}

// A command is found where the previous one's size says, not where its
// record's read ended: a circle stored with 8 bytes more than its layout
// does not shift the polyline after it.
TEST_F(ProxyEntityRead, NextCommandStartsWhereTheSizeSays)
{
    for (int32_t version : theVersions) {
        SCOPED_TRACE(version);
        const DWGTest_BitWriter image = Image({Command(2, CircleData(1.5), 8), Command(6, PolylineData())});
        const Parsed p = Read(ProxyImage(version, &image));
        ASSERT_EQ(p.proxy->records.size(), 2u);
        const auto* polyline = dynamic_cast<const DWGSchema_ProxyGraphicPolyline*>(p.proxy->records[1].get());
        ASSERT_NE(polyline, nullptr);
        EXPECT_EQ(polyline->pointCount, 2);
        ASSERT_EQ(polyline->points.size(), 2u);
        EXPECT_EQ(polyline->points[1].x, 4.0);
        EXPECT_EQ(polyline->points[1].z, 6.0);
        EXPECT_EQ(p.proxy->layer, myLayer);
        EXPECT_TRUE(p.exact);
    }
}

// The entity data is found where the graphics size says: 16 bytes the
// commands do not account for are passed over.
TEST_F(ProxyEntityRead, EntityDataStartsWhereTheGraphicsSizeSays)
{
    for (int32_t version : theVersions) {
        SCOPED_TRACE(version);
        const DWGTest_BitWriter image = Image({Command(2, CircleData(1.5))}, std::nullopt, 16);
        const Parsed p = Read(ProxyImage(version, &image));
        EXPECT_EQ(p.proxy->graphicsSize, 8u + 64u + 16u);
        EXPECT_EQ(p.proxy->records.size(), 1u);
        EXPECT_EQ(p.proxy->layer, myLayer);
        EXPECT_TRUE(p.exact);
    }
}

// Damaged images cost the graphics from the damage on; the records before it
// stay and the entity's own data is still read from its place.
TEST_F(ProxyEntityRead, DamagedCommandsStopTheGraphics)
{
    struct Case
    {
        const char* name;
        DWGTest_BitWriter image;
        std::optional<int32_t> declared;
        std::size_t records;
    };
    const DWGTest_BitWriter circle = Command(2, CircleData(1.0));
    const DWGTest_BitWriter polyline = Command(6, PolylineData());
    const Case cases[] = {
        {"command size 4", Image({circle, Command(2, CircleData(2.0), 0, 4), polyline}), 3, 1},
        {"command size 0", Image({circle, Command(31, DWGTest_BitWriter(), 0, 0), polyline}), 3, 1},
        {"command size -1", Image({circle, Command(6, PolylineData(), 0, -1)}), 2, 1},
        {"command size past the image", Image({circle, Command(6, PolylineData(), 0, 4000)}), 2, 1},
        {"unknown command past the image", Image({circle, Command(77, PolylineData(), 0, 0x7FFFFFFF)}), 2, 1},
        {"count -1", Image({circle, polyline}, -1), -1, 0},
        {"count 0x7FFFFFFF", Image({circle, polyline}, 0x7FFFFFFF), 0x7FFFFFFF, 0},
        {"count above the commands", Image({circle, polyline}, 5), 5, 2},
        {"image cut before its count", DWGTest_BitWriter().WriteRawLong(8).WriteRawShort(1), std::nullopt, 0},
        {"image cut inside a command", Image({circle}).WriteRawLong(64).WriteRawShort(2), 1, 1},
    };
    for (int32_t version : theVersions) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << version << " " << c.name);
            const Parsed p = Read(ProxyImage(version, &c.image));
            EXPECT_EQ(p.proxy->declaredCommandCount, c.declared);
            EXPECT_EQ(p.proxy->records.size(), c.records);
            if (!p.proxy->records.empty()) {
                EXPECT_EQ(Classes(*p.proxy)[0], "DWGSchema_ProxyGraphicCircle");
            }
            EXPECT_EQ(p.proxy->layer, myLayer);
            EXPECT_TRUE(p.exact);
        }
    }
}

// A graphics size beyond the object: the commands the object holds are read,
// nothing after them can be found, and the read is reported as running past
// the object.
TEST_F(ProxyEntityRead, GraphicsSizePastTheObject)
{
    for (int32_t version : theVersions) {
        for (uint64_t stored : {uint64_t(0x7FFFFFFF), uint64_t(0xFFFFFFFF)}) {
            SCOPED_TRACE(testing::Message() << version << " size " << stored);
            const DWGTest_BitWriter image = Image({Command(2, CircleData(1.0))});
            const Parsed p = Read(ProxyImage(version, &image, stored));
            EXPECT_EQ(p.proxy->graphicsSize, stored);
            EXPECT_EQ(p.proxy->records.size(), 1u);
            EXPECT_EQ(p.proxy->layer, nullptr);
            EXPECT_TRUE(p.outcome.overrun);
        }
    }
}

// Before R2010 the graphics size is an RL, from R2010 on a BLL: the other
// form misreads the entity.
TEST_F(ProxyEntityRead, GraphicsSizeFormFollowsTheVersion)
{
    const DWGTest_BitWriter image = Image({Command(2, CircleData(1.0))});
    for (int32_t version : {DWGRM_Version::kR2007, DWGRM_Version::kR2010}) {
        SCOPED_TRACE(version);
        DWGTest_ObjectImage o(version, 0x1F4, kEntity);
        o.Data().WriteBitShort(0).WriteBit(true);
        if (DWGRM_Version::Since(version, DWGRM_Version::kR2010)) {
            o.Data().WriteRawLong(static_cast<uint32_t>(image.Bytes().size())); // the R2007 form
        } else {
            o.Data().WriteBitLongLong(image.Bytes().size()); // the R2010 form
        }
        o.Data().Append(image);
        WriteCommonEntityData(o);
        const Parsed p = Read(o);
        EXPECT_FALSE(p.exact && p.proxy->layer == myLayer && p.proxy->records.size() == 1);
    }
}
