// The six dimension drivers over images of every version: the common
// dimension data, each kind's fields in file order, the block reference and
// an exact stop at the end of both streams.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DWGRM_ArcDimensionDriver.hxx"
#include "DWGRM_DimensionAlignedDriver.hxx"
#include "DWGRM_DimensionAngular2LineDriver.hxx"
#include "DWGRM_DimensionDiameterDriver.hxx"
#include "DWGRM_DimensionLinearDriver.hxx"
#include "DWGRM_DimensionRadiusDriver.hxx"
#include "DWGRM_DriverRegistry.hxx"
#include "DWGRM_R15CleanerEntityContainers.hxx"
#include "DimensionsHatchesSupport.hxx"

using namespace morva;
using namespace morva::internal;
using namespace dwgtest;

namespace {

// The values of the common dimension data as an image stores them.
struct CommonData
{
    // The y and z parts give a unit vector (0.36 + 0.64 = 1) that differs from the plain z axis,
    // so a driver that left the default in place would show up in the comparison.
    DWGBase_Point3d extrusion{0.0, 0.6, 0.8};
    DWGBase_Point2d textMidpoint{12.5, -3.25};
    double elevation = 7.5;
    std::string userText = "<> mm";
    double textRotation = 0.25;
    double horizontalDirection = 0.5;
    DWGBase_Point3d insertionScale{2.0, 3.0, 4.0};
    double insertionRotation = 0.75;
    uint16_t attachmentPoint = 5;
    uint16_t lineSpacingStyle = 2;
    double lineSpacingFactor = 1.5;
    double actualMeasurement = 46.71;
    // Stored from R2007 on. The middle value is false so that a stored false can be told from a
    // flag that was not stored at all.
    bool flags[3] = {true, false, true};
    DWGBase_Point2d cloneInsertionPoint{-1.0, 9.0};
};

// Appends the fields to the image's three streams in the order the drivers read them. The streams
// carry no field tags, so one field too many or out of place shifts all that follow. A caller
// appends the kind's own fields to the data stream afterwards. The last two parameters let a test
// store another block reference, such as a layer's handle.
void WriteCommonDimensionData(DWGTest_ObjectImage& image, const CommonData& c, uint8_t blockCode = 5,
                              uint64_t blockHandle = EntityDrawing::kBlock)
{
    namespace V = DWGRM_Version;
    DWGTest_BitWriter& d = image.Data();
    WriteEntityPrelude(image);
    // The class version byte exists from R2010 on. Written for an older version, it would push the
    // extrusion and everything after it eight bits along.
    if (V::Since(image.Version(), V::kR2010)) {
        d.WriteRawChar(0); // RC class version
    }
    d.Write3BitDouble(c.extrusion.x, c.extrusion.y, c.extrusion.z);
    d.WriteRawDouble(c.textMidpoint.x).WriteRawDouble(c.textMidpoint.y);
    d.WriteBitDouble(c.elevation);
    d.WriteRawChar(0x80); // RC flags
    // DWG keeps text inline in the object data before R2007 and in a string stream from then on.
    // The call therefore has to stay between the flags and the text rotation, even though its
    // place does not matter to the data stream of newer versions.
    image.Strings().WriteText(c.userText);
    d.WriteBitDouble(c.textRotation).WriteBitDouble(c.horizontalDirection);
    d.Write3BitDouble(c.insertionScale.x, c.insertionScale.y, c.insertionScale.z);
    d.WriteBitDouble(c.insertionRotation);
    d.WriteBitShort(c.attachmentPoint).WriteBitShort(c.lineSpacingStyle);
    d.WriteBitDouble(c.lineSpacingFactor).WriteBitDouble(c.actualMeasurement);
    // Older images go straight from the measurement to the clone insertion point, so these three
    // bits must be left out there.
    if (V::Since(image.Version(), V::kR2007)) {
        d.WriteBit(c.flags[0]).WriteBit(c.flags[1]).WriteBit(c.flags[2]);
    }
    d.WriteRawDouble(c.cloneInsertionPoint.x).WriteRawDouble(c.cloneInsertionPoint.y);
    // The handle stream has an order of its own: the layer from the prelude comes first, then the
    // style, then the block. EntityDrawing holds no object 0x30, so the style reference resolves
    // to nothing, yet it must be stored because the block is read after it.
    image.Handles().WriteHandle(5, 0x30);               // H dimension style
    image.Handles().WriteHandle(blockCode, blockHandle); // H block
}

// Compares a dimension that was read with the values that were written. The doubles are compared
// exactly, since storing them loses no bits. The drawing must be the very one passed to ReadImage,
// because the layer and the block are compared by address.
void ExpectCommonData(const DWGSchema_Dimension& dim, const CommonData& c, int32_t version,
                      const EntityDrawing& drawing)
{
    EXPECT_EQ(dim.layer, drawing.Find(EntityDrawing::kLayer));
    EXPECT_EQ(dim.extrusion.y, c.extrusion.y);
    EXPECT_EQ(dim.extrusion.z, c.extrusion.z);
    EXPECT_EQ(dim.textMidpoint.x, c.textMidpoint.x);
    EXPECT_EQ(dim.textMidpoint.y, c.textMidpoint.y);
    EXPECT_EQ(dim.elevation, c.elevation);
    EXPECT_EQ(std::string(dim.userText.c_str()), c.userText);
    EXPECT_EQ(dim.textRotation, c.textRotation);
    EXPECT_EQ(dim.horizontalDirection, c.horizontalDirection);
    EXPECT_EQ(dim.insertionScale.x, c.insertionScale.x);
    EXPECT_EQ(dim.insertionScale.y, c.insertionScale.y);
    EXPECT_EQ(dim.insertionScale.z, c.insertionScale.z);
    EXPECT_EQ(dim.insertionRotation, c.insertionRotation);
    EXPECT_EQ(dim.attachmentPoint, c.attachmentPoint);
    EXPECT_EQ(dim.lineSpacingStyle, c.lineSpacingStyle);
    EXPECT_EQ(dim.lineSpacingFactor, c.lineSpacingFactor);
    EXPECT_EQ(dim.actualMeasurement, c.actualMeasurement);
    EXPECT_EQ(dim.cloneInsertionPoint.x, c.cloneInsertionPoint.x);
    EXPECT_EQ(dim.cloneInsertionPoint.y, c.cloneInsertionPoint.y);
    EXPECT_EQ(dim.block, drawing.Find(EntityDrawing::kBlock));
    // The flags are optionals, so an absent value and a stored false are different results. From
    // R2007 on flipFirstArrow must hold false; before that all three must be empty.
    if (DWGRM_Version::Since(version, DWGRM_Version::kR2007)) {
        EXPECT_EQ(dim.firstFlag, std::optional<bool>(c.flags[0]));
        EXPECT_EQ(dim.flipFirstArrow, std::optional<bool>(c.flags[1]));
        EXPECT_EQ(dim.flipSecondArrow, std::optional<bool>(c.flags[2]));
    } else {
        EXPECT_FALSE(dim.firstFlag);
        EXPECT_FALSE(dim.flipFirstArrow);
        EXPECT_FALSE(dim.flipSecondArrow);
    }
}

// A kind's own fields as stored: value codes in file order. Doubles get the
// values 101, 102, ... and bits alternate starting with 1, so that reading a
// field from the wrong place shows.
enum class Code { BD, Point3BD, Point2RD, B };

// One row of the table that drives the tests over all kinds. The layout is used twice, to write
// the image and to work out the expected values, while the fields function takes the actual values
// out of the object. The name appears in failure messages.
struct Kind
{
    const char* name;
    uint16_t type;
    // Shared ownership keeps a row copyable. Kinds() builds its vector from an initializer list,
    // which copies its elements, so a unique pointer would not compile here.
    std::shared_ptr<DWGRM_BaseDriver> driver;
    std::vector<Code> layout;
    //! The object's doubles and bits in file order.
    std::function<void(const DWGSchema_Object&, std::vector<double>&, std::vector<bool>&)> fields;
};

// Writes a kind's own fields after the common data. One counter runs through all doubles, so no
// two are alike: the aligned layout gets 101 to 103, 104 to 106 and 107 to 109 for its points and
// 110 for its rotation. ExpectedDoubles and ExpectedBits repeat this numbering and must change
// along with it.
void WriteKindFields(DWGTest_BitWriter& d, const std::vector<Code>& layout)
{
    double value = 101.0;
    bool bit = true;
    for (Code code : layout) {
        switch (code) {
        case Code::BD: d.WriteBitDouble(value++); break;
        case Code::Point3BD:
            d.Write3BitDouble(value, value + 1, value + 2);
            value += 3;
            break;
        case Code::Point2RD:
            d.WriteRawDouble(value).WriteRawDouble(value + 1);
            value += 2;
            break;
        // The bit flips at bit fields alone, so doubles in between do not disturb the pattern: the
        // arc dimension stores 1 for its first bit and 0 for its second.
        case Code::B:
            d.WriteBit(bit);
            bit = !bit;
            break;
        }
    }
}

// Flattens a point into the list in x, y, z order, the order in which WriteKindFields numbers the
// parts of a 3BD point.
void Push(std::vector<double>& out, const DWGBase_Point3d& p)
{
    out.insert(out.end(), {p.x, p.y, p.z});
}

void Push(std::vector<double>& out, const DWGBase_Point2d& p)
{
    out.insert(out.end(), {p.x, p.y});
}

// A cast to a reference throws std::bad_cast when the object is of another class, so a driver that
// creates the wrong type fails the test instead of leading to a bad access.
template <typename T>
const T& Cast(const DWGSchema_Object& o)
{
    return dynamic_cast<const T&>(o);
}

// The table of kinds. In each row the fields function must push the members in the order of the
// layout, because the results are compared by position. A new kind needs a row here to be covered
// by the field-order and truncation tests.
std::vector<Kind> Kinds()
{
    using C = Code;
    return {
        {"aligned", 22, std::make_shared<DWGRM_DimensionAlignedDriver>(),
         {C::Point3BD, C::Point3BD, C::Point3BD, C::BD},
         [](const DWGSchema_Object& o, std::vector<double>& d, std::vector<bool>&) {
             const auto& x = Cast<DWGSchema_DimensionAligned>(o);
             Push(d, x.firstExtensionLinePoint);
             Push(d, x.secondExtensionLinePoint);
             Push(d, x.dimensionLinePoint);
             // The rotation follows three points of three doubles each, so it is expected to be
             // 110.
             d.push_back(x.extensionLineRotation);
         }},
        {"linear", 21, std::make_shared<DWGRM_DimensionLinearDriver>(),
         {C::Point3BD, C::Point3BD, C::Point3BD, C::BD, C::BD},
         [](const DWGSchema_Object& o, std::vector<double>& d, std::vector<bool>&) {
             const auto& x = Cast<DWGSchema_DimensionLinear>(o);
             Push(d, x.firstExtensionLinePoint);
             Push(d, x.secondExtensionLinePoint);
             Push(d, x.dimensionLinePoint);
             d.push_back(x.extensionLineRotation);
             // The two rotations are neighbours in the file, 110 and then 111, so a driver that
             // swaps them is caught.
             d.push_back(x.dimensionRotation);
         }},
        {"angular by two lines", 24, std::make_shared<DWGRM_DimensionAngular2LineDriver>(),
         {C::Point2RD, C::Point3BD, C::Point3BD, C::Point3BD, C::Point3BD},
         [](const DWGSchema_Object& o, std::vector<double>& d, std::vector<bool>&) {
             const auto& x = Cast<DWGSchema_DimensionAngular2Line>(o);
             // The arc point comes first and is stored as two raw doubles, 101 and 102. The first
             // line therefore starts at 103, and the last coordinate of the second line's end is
             // 114.
             Push(d, x.arcPoint);
             Push(d, x.firstLineStart);
             Push(d, x.firstLineEnd);
             Push(d, x.secondLineStart);
             Push(d, x.secondLineEnd);
         }},
        {"radius", 25, std::make_shared<DWGRM_DimensionRadiusDriver>(), {C::Point3BD, C::Point3BD, C::BD},
         [](const DWGSchema_Object& o, std::vector<double>& d, std::vector<bool>&) {
             const auto& x = Cast<DWGSchema_DimensionRadius>(o);
             Push(d, x.centerPoint);
             Push(d, x.circlePoint);
             d.push_back(x.leaderLength);
         }},
        {"diameter", 26, std::make_shared<DWGRM_DimensionDiameterDriver>(), {C::Point3BD, C::Point3BD, C::BD},
         [](const DWGSchema_Object& o, std::vector<double>& d, std::vector<bool>&) {
             const auto& x = Cast<DWGSchema_DimensionDiameter>(o);
             Push(d, x.firstChordPoint);
             Push(d, x.secondChordPoint);
             d.push_back(x.leaderLength);
         }},
        {"arc length", 500, std::make_shared<DWGRM_ArcDimensionDriver>(),
         {C::Point3BD, C::Point3BD, C::Point3BD, C::Point3BD, C::B, C::BD, C::BD, C::B, C::Point3BD, C::Point3BD},
         [](const DWGSchema_Object& o, std::vector<double>& d, std::vector<bool>& b) {
             // Four points take 101 to 112, the partial bit is 1, the angles are 113 and 114 and
             // the leader bit is 0. The leader points still take 115 to 120, because they are
             // stored whatever the leader bit says.
             const auto& x = Cast<DWGSchema_ArcDimension>(o);
             Push(d, x.definitionPoint);
             Push(d, x.firstExtensionLinePoint);
             Push(d, x.secondExtensionLinePoint);
             Push(d, x.arcCenter);
             b.push_back(x.partial);
             d.push_back(x.startAngle);
             d.push_back(x.endAngle);
             b.push_back(x.hasLeader);
             Push(d, x.firstLeaderPoint);
             Push(d, x.secondLeaderPoint);
         }},
    };
}

// Gives the doubles WriteKindFields stored for the same layout, as one flat list. A bit field adds
// nothing and does not advance the counter.
std::vector<double> ExpectedDoubles(const std::vector<Code>& layout)
{
    std::vector<double> out;
    double value = 101.0;
    for (Code code : layout) {
        // A code not named here counts as zero doubles. A new Code that holds doubles has to be
        // added both here and in the switch of WriteKindFields.
        const int n = code == Code::BD ? 1 : code == Code::Point3BD ? 3 : code == Code::Point2RD ? 2 : 0;
        for (int i = 0; i < n; ++i) {
            out.push_back(value++);
        }
    }
    return out;
}

std::vector<bool> ExpectedBits(const std::vector<Code>& layout)
{
    std::vector<bool> out;
    for (Code code : layout) {
        if (code == Code::B) {
            // The size before the push is the index of this bit, so even positions give true: the
            // first bit is 1, the second 0, as written.
            out.push_back(out.size() % 2 == 0);
        }
    }
    return out;
}

} // namespace

// Runs each kind through the full round trip: write an image, let the driver create and fill an
// object, then compare the common data, the kind's own fields and the stopping place.
TEST(DimensionDrivers, EveryKindReadsItsFieldsInFileOrderInEveryVersion)
{
    const CommonData common;
    for (const Kind& kind : Kinds()) {
        for (int32_t version : kAllVersions) {
            SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(version));
            EntityDrawing drawing;
            DWGTest_ObjectImage image(version, kind.type, 0x40);
            WriteCommonDimensionData(image, common);
            WriteKindFields(image.Data(), kind.layout);

            Base_Handle<DWGSchema_Object> object;
            kind.driver->Create(object);
            // A fatal check, since the object is dereferenced on the next line.
            ASSERT_TRUE(object);
            const ReadStop stop = ReadImage(*kind.driver, image, *object, drawing);
            // The values alone would not reveal a driver that leaves a trailing field unread or
            // reads one too many. The stop has to lie at the end of both streams, with fewer than
            // eight bits left in each.
            EXPECT_TRUE(stop.Exact()) << "data left " << stop.dataLeft << ", handles left " << stop.handlesLeft;

            ExpectCommonData(dynamic_cast<const DWGSchema_Dimension&>(*object), common, version, drawing);
            std::vector<double> doubles;
            std::vector<bool> bits;
            kind.fields(*object, doubles, bits);
            EXPECT_EQ(doubles, ExpectedDoubles(kind.layout));
            EXPECT_EQ(bits, ExpectedBits(kind.layout));
        }
    }
}

// Both kinds store two points and a length. The two images get the same fields under different
// type numbers, so any difference between the results comes from the drivers.
TEST(DimensionDrivers, RadiusAndDiameterReadTheSameStoredFieldsAlike)
{
    for (int32_t version : kAllVersions) {
        SCOPED_TRACE(version);
        EntityDrawing drawing;
        const CommonData common;
        DWGTest_ObjectImage radiusImage(version, 25, 0x40);
        DWGTest_ObjectImage diameterImage(version, 26, 0x40);
        for (DWGTest_ObjectImage* image : {&radiusImage, &diameterImage}) {
            WriteCommonDimensionData(*image, common);
            image->Data().Write3BitDouble(1.0, 2.0, 3.0).Write3BitDouble(4.0, 5.0, 6.0).WriteBitDouble(0.5);
        }
        DWGSchema_DimensionRadius radius;
        DWGSchema_DimensionDiameter diameter;
        EXPECT_TRUE(ReadImage(DWGRM_DimensionRadiusDriver(), radiusImage, radius, drawing).Exact());
        EXPECT_TRUE(ReadImage(DWGRM_DimensionDiameterDriver(), diameterImage, diameter, drawing).Exact());
        // Takes the last part of the first point, the first part of the second and the length,
        // here 3, 4 and 0.5. These lie at the borders between fields, where a shifted read shows.
        const std::vector<double> radial{radius.centerPoint.z, radius.circlePoint.x, radius.leaderLength};
        const std::vector<double> chord{diameter.firstChordPoint.z, diameter.secondChordPoint.x, diameter.leaderLength};
        EXPECT_EQ(radial, chord);
        // Equal lists would also come from two drivers that are wrong in the same way, so one
        // stored value is checked against its number as well.
        EXPECT_EQ(radius.circlePoint.z, 6.0);
        EXPECT_EQ(diameter.secondChordPoint.z, 6.0);
    }
}

// Covers a handle that names a block header, one that names an object of another class, one that
// names nothing, and zero. In the last three the block must be null, while the read still has to
// consume the handle and stop exactly.
TEST(DimensionDrivers, BlockIsNullUnlessTheHandleNamesABlockHeader)
{
    struct Case
    {
        const char* name;
        uint64_t handle;
        bool isBlock;
    };
    const Case cases[] = {
        {"a block header", EntityDrawing::kBlock, true},
        {"a layer", EntityDrawing::kLayer, false},
        {"no object", 0x99, false},
        {"handle 0", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntityDrawing drawing;
        DWGTest_ObjectImage image(DWGRM_Version::kR2010, 21, 0x40);
        WriteCommonDimensionData(image, CommonData(), 5, c.handle);
        WriteKindFields(image.Data(), {Code::Point3BD, Code::Point3BD, Code::Point3BD, Code::BD, Code::BD});
        DWGSchema_DimensionLinear dimension;
        EXPECT_TRUE(ReadImage(DWGRM_DimensionLinearDriver(), image, dimension, drawing).Exact());
        // For the layer case Find would return an object, so the expected null is chosen by
        // isBlock and not by whether the look-up succeeds.
        EXPECT_EQ(dimension.block, c.isBlock ? drawing.Find(c.handle) : nullptr);
    }
}

// The leader bit does not control what is stored. A driver that skipped the leader points when the
// bit is 0 would leave both of them in the data stream and fail the exact stop.
TEST(DimensionDrivers, ArcDimensionWithoutLeaderStillReadsBothLeaderPoints)
{
    EntityDrawing drawing;
    DWGTest_ObjectImage image(DWGRM_Version::kR2018, 500, 0x40);
    WriteCommonDimensionData(image, CommonData());
    DWGTest_BitWriter& d = image.Data();
    d.Write3BitDouble(1, 1, 0).Write3BitDouble(2, 2, 0).Write3BitDouble(3, 3, 0).Write3BitDouble(4, 4, 0);
    d.WriteBit(false).WriteBitDouble(0.5).WriteBitDouble(2.5).WriteBit(false);
    d.Write3BitDouble(5, 5, 0).Write3BitDouble(6, 6, 0);
    DWGSchema_ArcDimension dimension;
    EXPECT_TRUE(ReadImage(DWGRM_ArcDimensionDriver(), image, dimension, drawing).Exact());
    EXPECT_FALSE(dimension.hasLeader);
    EXPECT_EQ(dimension.firstLeaderPoint.x, 5.0);
    EXPECT_EQ(dimension.secondLeaderPoint.y, 6.0);
    EXPECT_EQ(dimension.endAngle, 2.5);
}

TEST(DimensionDrivers, TruncatedImagesNeverReadPastTheirEnd)
{
    // Cut the data stream of a whole dimension at every bit: the read stops
    // at the end of what is there and says so.
    for (const Kind& kind : Kinds()) {
        // One version from before the separate string stream and one with it, so the cut falls on
        // inline text in the first and on data without text in the second.
        for (int32_t version : {DWGRM_Version::kR2000, DWGRM_Version::kR2018}) {
            SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(version));
            DWGTest_ObjectImage whole(version, kind.type, 0x40);
            WriteCommonDimensionData(whole, CommonData());
            WriteKindFields(whole.Data(), kind.layout);
            // Steps of 7 share no factor with 8, so successive cuts fall on different bit
            // positions within a byte: 0, 7, 6, 5 and so on. The bound is strict, so at least one
            // bit is missing from the data each time.
            for (uint64_t cut = 0; cut < whole.Data().BitCount(); cut += 7) {
                EntityDrawing drawing;
                DWGTest_ObjectImage image(version, kind.type, 0x40);
                image.Data().Append(FirstBits(whole.Data(), cut));
                // From R2007 on the text has its own stream and is supplied whole. For R2000 it is
                // already part of the data that was cut.
                if (DWGRM_Version::Since(version, DWGRM_Version::kR2007)) {
                    image.Strings().Append(whole.Strings());
                }
                // The handles stay complete, so an overrun reported here comes from the shortened
                // data.
                image.Handles().Append(whole.Handles());
                Base_Handle<DWGSchema_Object> object;
                kind.driver->Create(object);
                const ReadStop stop = ReadImage(*kind.driver, image, *object, drawing);
                EXPECT_TRUE(stop.overrun) << "cut at bit " << cut;
            }
        }
    }
}

// A dynamic_cast of a null pointer gives null, so each of these checks fails both when no driver
// is registered and when the registered one is of another class.
TEST(DimensionDrivers, RegisteredUnderTheirTypesAndTheArcDimensionByClassName)
{
    const auto& fixed = DWGRM_DriverRegistry::Instance();
    EXPECT_NE(dynamic_cast<const DWGRM_DimensionLinearDriver*>(fixed.Find(21)), nullptr);
    EXPECT_NE(dynamic_cast<const DWGRM_DimensionAlignedDriver*>(fixed.Find(22)), nullptr);
    EXPECT_EQ(fixed.Find(23), nullptr); // angular by three points: not read
    EXPECT_NE(dynamic_cast<const DWGRM_DimensionAngular2LineDriver*>(fixed.Find(24)), nullptr);
    EXPECT_NE(dynamic_cast<const DWGRM_DimensionRadiusDriver*>(fixed.Find(25)), nullptr);
    EXPECT_NE(dynamic_cast<const DWGRM_DimensionDiameterDriver*>(fixed.Find(26)), nullptr);
    EXPECT_NE(dynamic_cast<const DWGRM_ArcDimensionDriver*>(
                  DWGRM_CustomClassDriverRegistry::Instance().Find("AcDbArcDimension")),
              nullptr);
}

// Each dimension visits the cleaner through Accept, and the cleaner records the block as claimed
// by that dimension. The arc dimension is left out of the list because it is expected to claim
// nothing.
TEST(DimensionDrivers, TheR2000CleanerGivesEachDimensionItsBlock)
{
    DWGSchema_BlockHeader block;
    DWGSchema_DimensionLinear linear;
    DWGSchema_DimensionAligned aligned;
    DWGSchema_DimensionAngular2Line angular;
    DWGSchema_DimensionRadius radius;
    DWGSchema_DimensionDiameter diameter;
    DWGSchema_ArcDimension arc;
    const DWGSchema_Dimension* claiming[] = {&linear, &aligned, &angular, &radius, &diameter};
    for (const DWGSchema_Dimension* dimension : claiming) {
        // A fresh state for each dimension. They all share one block, so with a common state the
        // claims of earlier ones would hide whether this one made its own.
        DWGRM_R15CleanerEntityContainers::Impl state;
        const_cast<DWGSchema_Dimension*>(dimension)->block = &block;
        dimension->Accept(state);
        ASSERT_EQ(state.claims.size(), 1u);
        EXPECT_EQ(state.claims.at(&block), dimension);
    }
    // Without a block nothing is claimed; the arc dimension claims nothing.
    DWGRM_R15CleanerEntityContainers::Impl state;
    // The loop above gave this dimension a block, so it has to be cleared first.
    linear.block = nullptr;
    linear.Accept(state);
    arc.block = &block;
    arc.Accept(state);
    EXPECT_TRUE(state.claims.empty());
}
