// Single-line texts and attributes read from exact object images, over the
// versions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DWGRM_AttDefDriver.hxx"
#include "DWGRM_AttRibDriver.hxx"
#include "DWGRM_TextDriver.hxx"
#include "TextEntityImages.hxx"

using namespace morva;
using namespace morva::internal;
using dwgtest::DWGTest_BitWriter;
using dwgtest::DWGTest_ObjectImage;
using namespace dwgtest::texts;

namespace {

constexpr uint16_t kTextType = 1;
constexpr uint16_t kAttRibType = 2;
constexpr uint16_t kAttDefType = 3;

// The stored values of the text image; optionals are written only when their
// data-flag bit is clear.
struct TextValues
{
    uint8_t flags = 0;
    bool defaultAlignment = false; //!< both alignment DDs take their defaults
    bool explicitPlane = false;    //!< extrusion and thickness stored, not flagged
};

void WriteTextData(DWGTest_ObjectImage& image, const TextValues& v)
{
    DWGTest_BitWriter& d = image.Data();
    d.WriteRawChar(v.flags);
    if (!(v.flags & 0x01)) {
        d.WriteRawDouble(5.5); // elevation
    }
    d.WriteRawDouble(1.5).WriteRawDouble(2.5); // insertion
    if (!(v.flags & 0x02)) {
        d.WriteBitDoubleWithDefault(v.defaultAlignment ? 1.5 : 9.75, 1.5);
        d.WriteBitDoubleWithDefault(v.defaultAlignment ? 2.5 : 2.75, 2.5);
    }
    if (v.explicitPlane) {
        d.WriteBit(false).Write3BitDouble(0.6, 0.0, 0.8); // extrusion
        d.WriteBit(false).WriteBitDouble(2.0);            // thickness
    } else {
        d.WriteBit(true); // extrusion (0, 0, 1)
        d.WriteBit(true); // thickness 0
    }
    if (!(v.flags & 0x04)) {
        d.WriteRawDouble(0.25); // oblique angle
    }
    if (!(v.flags & 0x08)) {
        d.WriteRawDouble(0.5); // rotation
    }
    d.WriteRawDouble(3.0); // height
    if (!(v.flags & 0x10)) {
        d.WriteRawDouble(0.8); // width factor
    }
    image.Strings().WriteText("Hello");
    if (!(v.flags & 0x20)) {
        d.WriteBitShort(2); // generation
    }
    if (!(v.flags & 0x40)) {
        d.WriteBitShort(1); // horizontal alignment
    }
    if (!(v.flags & 0x80)) {
        d.WriteBitShort(3); // vertical alignment
    }
    image.Handles().WriteHandle(5, kStyleHandle);
}

DWGTest_ObjectImage TextImage(int32_t version, uint16_t type, const TextValues& v)
{
    DWGTest_ObjectImage image(version, type, kObjectHandle);
    WriteEntityPrelude(image);
    WriteTextData(image, v);
    return image;
}

void ExpectTextFields(const DWGSchema_Text& t, const TextValues& v)
{
    EXPECT_EQ(t.elevation.has_value(), !(v.flags & 0x01));
    EXPECT_EQ(t.alignmentPoint.has_value(), !(v.flags & 0x02));
    EXPECT_EQ(t.obliqueAngle.has_value(), !(v.flags & 0x04));
    EXPECT_EQ(t.rotation.has_value(), !(v.flags & 0x08));
    EXPECT_EQ(t.widthFactor.has_value(), !(v.flags & 0x10));
    EXPECT_EQ(t.generation.has_value(), !(v.flags & 0x20));
    EXPECT_EQ(t.horizontalAlignment.has_value(), !(v.flags & 0x40));
    EXPECT_EQ(t.verticalAlignment.has_value(), !(v.flags & 0x80));
    EXPECT_EQ(t.elevation.value_or(5.5), 5.5);
    EXPECT_EQ(t.insertionPoint.x, 1.5);
    EXPECT_EQ(t.insertionPoint.y, 2.5);
    if (t.alignmentPoint) {
        EXPECT_EQ(t.alignmentPoint->x, v.defaultAlignment ? 1.5 : 9.75);
        EXPECT_EQ(t.alignmentPoint->y, v.defaultAlignment ? 2.5 : 2.75);
    }
    if (v.explicitPlane) {
        EXPECT_EQ((std::vector<double>{t.extrusion.x, t.extrusion.y, t.extrusion.z}),
                  (std::vector<double>{0.6, 0.0, 0.8}));
        EXPECT_EQ(t.thickness, 2.0);
    } else {
        EXPECT_EQ((std::vector<double>{t.extrusion.x, t.extrusion.y, t.extrusion.z}),
                  (std::vector<double>{0.0, 0.0, 1.0}));
        EXPECT_EQ(t.thickness, 0.0);
    }
    EXPECT_EQ(t.obliqueAngle.value_or(0.25), 0.25);
    EXPECT_EQ(t.rotation.value_or(0.5), 0.5);
    EXPECT_EQ(t.height, 3.0);
    EXPECT_EQ(t.widthFactor.value_or(0.8), 0.8);
    EXPECT_EQ(std::string(t.value.c_str()), "Hello");
    EXPECT_EQ(t.generation.value_or(2), 2);
    EXPECT_EQ(t.horizontalAlignment.value_or(1), 1);
    EXPECT_EQ(t.verticalAlignment.value_or(3), 3);
}

std::vector<TextValues> DataFlagCases()
{
    std::vector<TextValues> cases = {{0x00, true, true}, {0x00, false, false}, {0xFF, false, true}};
    for (unsigned bit = 0; bit < 8; ++bit) {
        cases.push_back({static_cast<uint8_t>(1u << bit), false, false});
    }
    return cases;
}

// The attribute fields after the text's. The lock-position bit is stored from
// R2007 on; R2000 files have none (a bit read there shifts the texts that
// follow, which share the data stream).
struct AttributeValues
{
    uint8_t flags = 0;
    bool lockPosition = true;
};

void WriteAttributeData(DWGTest_ObjectImage& image, const AttributeValues& a, const char* tag = "TAG")
{
    DWGTest_BitWriter& d = image.Data();
    if (Version::Since(image.Version(), Version::kR2010)) {
        d.WriteRawChar(0); // attribute version
    }
    if (Version::Since(image.Version(), Version::kR2018)) {
        d.WriteRawChar(1); // attribute type: single line
    }
    image.Strings().WriteText(tag);
    d.WriteBitShort(0); // field length
    d.WriteRawChar(a.flags);
    if (Version::Since(image.Version(), Version::kR2007)) {
        d.WriteBit(a.lockPosition);
    }
}

} // namespace

TEST(TextDriver, DataFlagsSelectTheStoredFields)
{
    const DWGRM_TextDriver driver;
    for (int32_t version : kAllVersions) {
        for (const TextValues& v : DataFlagCases()) {
            SCOPED_TRACE(testing::Message() << version << " flags 0x" << std::hex << unsigned(v.flags));
            const DriverRun run = ReadImage(driver, TextImage(version, kTextType, v));
            EXPECT_TRUE(run.Exact());
            const auto* text = dynamic_cast<const DWGSchema_Text*>(run.object.get());
            ASSERT_NE(text, nullptr);
            ExpectTextFields(*text, v);
            EXPECT_EQ(text->entityMode, DWGSchema_Object::InModelSpace);
        }
    }
}

TEST(TextDriver, AttributeFlagsAndLockPosition)
{
    const DWGRM_AttRibDriver driver;
    const uint8_t flagCases[] = {0x00, 0x01, 0x02, 0x04, 0x08, 0x09, 0x0F};
    for (int32_t version : kAllVersions) {
        for (uint8_t flags : flagCases) {
            SCOPED_TRACE(testing::Message() << version << " flags 0x" << std::hex << unsigned(flags));
            const TextValues text{0x00, false, false};
            DWGTest_ObjectImage image = TextImage(version, kAttRibType, text);
            WriteAttributeData(image, {flags, true});
            const DriverRun run = ReadImage(driver, image);
            EXPECT_TRUE(run.Exact());
            const auto* attribute = dynamic_cast<const DWGSchema_AttRib*>(run.object.get());
            ASSERT_NE(attribute, nullptr);
            ExpectTextFields(*attribute, text);
            EXPECT_EQ(std::string(attribute->tag.c_str()), "TAG");
            EXPECT_EQ(attribute->invisible, (flags & 0x01) != 0);
            EXPECT_EQ(attribute->constant, (flags & 0x02) != 0);
            EXPECT_EQ(attribute->verify, (flags & 0x04) != 0);
            EXPECT_EQ(attribute->preset, (flags & 0x08) != 0);
            EXPECT_EQ(attribute->lockPosition, Version::Since(version, Version::kR2007));
            EXPECT_FALSE(attribute->multiLineText);
        }
    }
}

TEST(TextDriver, AttributeDefinitionPromptFollowsTheAttributeFields)
{
    // R2000 keeps texts in the data stream: a lock-position bit or a
    // definition-version byte read there would shift the prompt.
    const DWGRM_AttDefDriver driver;
    for (int32_t version : kAllVersions) {
        SCOPED_TRACE(version);
        DWGTest_ObjectImage image = TextImage(version, kAttDefType, {0xFF, false, false});
        WriteAttributeData(image, {0x09, false}, "SIZE");
        if (Version::Since(version, Version::kR2010)) {
            image.Data().WriteRawChar(0); // definition version
        }
        image.Strings().WriteText("Enter the size");
        const DriverRun run = ReadImage(driver, image);
        EXPECT_TRUE(run.Exact());
        const auto* definition = dynamic_cast<const DWGSchema_AttDef*>(run.object.get());
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ(std::string(definition->tag.c_str()), "SIZE");
        EXPECT_EQ(std::string(definition->prompt.c_str()), "Enter the size");
        EXPECT_TRUE(definition->invisible);
        EXPECT_TRUE(definition->preset);
        EXPECT_FALSE(definition->lockPosition);
    }
}

namespace {

// An R2018 multi-line attribute: after the attribute type, the MText it
// embeds (an entity's common data and the MText fields, with column data),
// then its annotative data, then the usual attribute fields.
DWGTest_ObjectImage MultiLineAttribute(uint16_t type, uint8_t attributeType, uint16_t annotativeSize)
{
    const int32_t version = Version::kR2018;
    DWGTest_ObjectImage image = TextImage(version, type, {0xBF, false, false});
    DWGTest_BitWriter& d = image.Data();
    DWGTest_BitWriter& h = image.Handles();
    d.WriteRawChar(0);             // attribute version
    d.WriteRawChar(attributeType); // attribute type
    WriteCommonEntityData(d, h, version, 0x1F);
    d.Write3BitDouble(10.0, 20.0, 0.0); // insertion point
    d.Write3BitDouble(0.0, 0.0, 1.0);   // extrusion
    d.Write3BitDouble(1.0, 0.0, 0.0);   // x-axis direction
    d.WriteBitDouble(0.0);              // reference width
    d.WriteBitDouble(0.0);              // reference height
    d.WriteBitDouble(1.75);             // text height
    d.WriteBitShort(1);                 // attachment
    d.WriteBitShort(5);                 // drawing direction
    d.WriteBitDouble(2.25);             // extents height
    d.WriteBitDouble(31.5);             // extents width
    image.Strings().WriteText("first line\\Psecond line");
    h.WriteHandle(5, kStyleHandle); // text style
    d.WriteBitShort(1);             // line spacing style
    d.WriteBitDouble(1.0);          // line spacing factor
    d.WriteBit(false);              // unknown
    d.WriteBitLong(0);              // background flags
    d.WriteBit(true);               // not annotative
    d.WriteBitShort(4);             // column data version
    d.WriteBit(true);               // default flag
    h.WriteHandle(5, 0x12);         // registered application
    d.WriteBitLong(1);              // attachment
    d.Write3BitDouble(1.0, 0.0, 0.0);
    d.Write3BitDouble(10.0, 20.0, 0.0);
    d.WriteBitDouble(0.0).WriteBitDouble(0.0).WriteBitDouble(31.5).WriteBitDouble(2.25);
    d.WriteBitShort(0); // column type: none
    d.WriteBitShort(annotativeSize);
    if (annotativeSize > 0) {
        for (uint16_t i = 0; i < annotativeSize; ++i) {
            d.WriteRawChar(0xA5);
        }
        h.WriteHandle(5, 0x13); // registered application
        d.WriteBitShort(0);
    }
    image.Strings().WriteText("MULTI");
    d.WriteBitShort(0);   // field length
    d.WriteRawChar(0x04); // flags: verify
    d.WriteBit(true);     // lock position
    return image;
}

} // namespace

TEST(TextDriver, R2018MultiLineAttributesEmbedAnMText)
{
    struct Case
    {
        const char* name;
        uint16_t type;
        uint8_t attributeType;
        uint16_t annotativeSize;
    };
    const Case cases[] = {
        {"value", kAttRibType, 2, 0},
        {"definition", kAttDefType, 4, 0},
        {"value with annotative data", kAttRibType, 2, 3},
    };
    const DWGRM_AttRibDriver attRibDriver;
    const DWGRM_AttDefDriver attDefDriver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DWGTest_ObjectImage image = MultiLineAttribute(c.type, c.attributeType, c.annotativeSize);
        if (c.type == kAttDefType) {
            image.Data().WriteRawChar(0); // definition version
            image.Strings().WriteText("Lines?");
        }
        const DriverRun run = ReadImage(c.type == kAttDefType ? static_cast<const DWGRM_BaseDriver&>(attDefDriver)
                                                        : attRibDriver,
                                  image);
        EXPECT_TRUE(run.Exact());
        const auto* attribute = dynamic_cast<const DWGSchema_AttRib*>(run.object.get());
        ASSERT_NE(attribute, nullptr);
        EXPECT_EQ(std::string(attribute->tag.c_str()), "MULTI");
        EXPECT_TRUE(attribute->verify);
        EXPECT_TRUE(attribute->lockPosition);
        ASSERT_TRUE(attribute->multiLineText);
        const DWGSchema_MText& mtext = *attribute->multiLineText;
        EXPECT_EQ(std::string(mtext.contents.c_str()), "first line\\Psecond line");
        EXPECT_EQ(mtext.insertionPoint.y, 20.0);
        EXPECT_EQ(mtext.textHeight, 1.75);
        EXPECT_EQ(mtext.extentsWidth, 31.5);
        EXPECT_EQ(mtext.ownerHandle, 0x1Fu);
        ASSERT_TRUE(mtext.columnData);
        EXPECT_EQ(mtext.columnData->extentsWidth, 31.5);
        EXPECT_EQ(mtext.columnData->extentsHeight, 2.25);
        if (c.type == kAttDefType) {
            EXPECT_EQ(std::string(static_cast<const DWGSchema_AttDef*>(attribute)->prompt.c_str()), "Lines?");
        }
    }
}

TEST(TextDriver, TruncatedTextsStopWithoutReadingPastTheObject)
{
    const DWGRM_AttDefDriver driver;
    for (int32_t version : kAllVersions) {
        DWGTest_ObjectImage image = TextImage(version, kAttDefType, {0x00, false, true});
        WriteAttributeData(image, {0x01, true});
        if (Version::Since(version, Version::kR2010)) {
            image.Data().WriteRawChar(0);
        }
        image.Strings().WriteText("Prompt");
        const uint64_t bits = BodyBitsAfterHandle(image);
        for (uint64_t cut = 0; cut < bits; cut += 3) {
            SCOPED_TRACE(testing::Message() << version << " cut at " << cut);
            const DriverRun run = ReadImage(driver, image, cut);
            EXPECT_FALSE(run.Exact());
        }
    }
}
