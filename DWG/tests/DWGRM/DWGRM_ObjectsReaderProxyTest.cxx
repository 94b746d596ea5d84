// The object loop's proxy path: entity classes that no driver reads get the
// map's proxy-entity driver, and their objects become proxy entities that
// carry their class name.
#include <gtest/gtest.h>

#include "DWGRM_DriverRegistry.hxx"
#include "DWGRM_ObjectsReader.hxx"
#include "DWGRM_ProxyEntityDriver.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_ProxyEntity.hxx"
#include "DWGTest_ObjectImage.hxx"

using namespace morva;
using namespace morva::internal;
using dwgtest::DWGTest_BitWriter;
using dwgtest::DWGTest_ObjectImage;

namespace {

DWGRM_ClassRecord Class(uint16_t number, const char* name, uint32_t itemClassId)
{
    DWGRM_ClassRecord record;
    record.classNumber = number;
    record.className = name;
    record.dxfName = name;
    record.itemClassId = itemClassId;
    return record;
}

const DWGBase_Vector<DWGRM_ClassRecord> theClasses = {
    Class(500, "AcDbWipeout", DWGRM_ClassRecord::kEntityClass),
    Class(501, "AcDbMaterial", DWGRM_ClassRecord::kObjectClass),
    Class(502, "AcDbSomeObject", DWGRM_ClassRecord::kObjectClass),
    Class(503, "AecDbWall", DWGRM_ClassRecord::kEntityClass),
    Class(503, "AecDbLater", DWGRM_ClassRecord::kObjectClass), // the first record of a number stands
};

} // namespace

TEST(ObjectsReaderProxies, EntityClassesWithoutADriverShareTheMapsProxyDriver)
{
    const DWGRM_ObjectsReader::ClassDriverMap map = DWGRM_ObjectsReader::BuildClassDriverMap(theClasses);
    ASSERT_NE(map.proxyDriver, nullptr);
    EXPECT_NE(dynamic_cast<const DWGRM_ProxyEntityDriver*>(map.proxyDriver.get()), nullptr);
    ASSERT_EQ(map.drivers.size(), 3u);
    EXPECT_EQ(map.drivers.at(500), map.proxyDriver.get());
    EXPECT_EQ(map.drivers.at(503), map.proxyDriver.get());
    EXPECT_EQ(map.drivers.at(501), DWGRM_CustomClassDriverRegistry::Instance().Find("AcDbMaterial"));
    EXPECT_EQ(map.drivers.count(502), 0u);

    const auto names = DWGRM_ObjectsReader::BuildProxyClassNames(theClasses);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(std::string(names.at(503).c_str()), "AecDbWall");

    // Without entity classes no proxy driver is made.
    const DWGBase_Vector<DWGRM_ClassRecord> objectsOnly = {Class(500, "AcDbSomeObject", 0x1F3)};
    EXPECT_EQ(DWGRM_ObjectsReader::BuildClassDriverMap(objectsOnly).proxyDriver, nullptr);
}

TEST(ObjectsReaderProxies, EntitiesOfSuchClassesBecomeProxyEntitiesWithTheirClassName)
{
    for (int32_t version : {DWGRM_Version::kR2000, DWGRM_Version::kR2010, DWGRM_Version::kR2018}) {
        SCOPED_TRACE(version);
        using namespace DWGRM_Version;
        // An entity of class 503 without graphics, on layer 0x10; an object of
        // class 502, which nothing reads.
        DWGTest_ObjectImage wall(version, 503, 0x2A1);
        DWGTest_BitWriter& d = wall.Data();
        d.WriteBitShort(0).WriteBit(false); // no extended data, no graphics
        d.WriteBits(2, 2).WriteBitLong(0);  // model space, no reactors
        if (Since(version, kR2007)) {
            d.WriteBit(true);
            if (Since(version, kR2013)) {
                d.WriteBit(false);
            }
        } else {
            wall.Handles().WriteHandle(3, 0);
            d.WriteBit(true);
        }
        d.WriteBitShort(256).WriteBitDouble(1.0);
        wall.Handles().WriteHandle(5, 0x10);
        d.WriteBits(0, 2);
        if (Since(version, kR2007)) {
            d.WriteBits(0, 2).WriteRawChar(0);
        }
        d.WriteBits(0, 2);
        if (Since(version, kR2010)) {
            d.WriteBits(0, 3);
        }
        d.WriteBitShort(0).WriteRawChar(29);
        DWGTest_ObjectImage other(version, 502, 0x2A2);
        other.Data().WriteBitShort(0);

        std::vector<uint8_t> section;
        DWGBase_Vector<uint32_t> offsets;
        for (const DWGTest_ObjectImage* image : {&wall, &other}) {
            offsets.push_back(static_cast<uint32_t>(section.size()));
            const auto built = image->Build();
            section.insert(section.end(), built.bytes.begin(), built.bytes.end());
        }

        DWGRM_HandleMap objects;
        Base_Handle<DWGSchema_Layer> layer = Base_MakeHandled<DWGSchema_Layer>();
        const DWGSchema_Layer* layerPtr = layer.get();
        objects.emplace(0x10, Base_Handle<DWGSchema_BaseEntity>(std::move(layer)));

        DWGBase_ReadReport report;
        const auto map = DWGRM_ObjectsReader::BuildClassDriverMap(theClasses);
        const auto names = DWGRM_ObjectsReader::BuildProxyClassNames(theClasses);
        const auto typeNames = DWGRM_ObjectsReader::BuildClassTypeNames(theClasses);
        const DWGRD_ByteSpan bytes{section.data(), section.data() + section.size()};
        const auto stubs =
            DWGRM_ObjectsReader::IndexObjects(bytes, offsets, map, names, typeNames, objects, version, &report);
        ASSERT_EQ(stubs.size(), 1u);
        DWGRM_ObjectsReader::ReadStubs(bytes, stubs, objects, version, &report);

        const auto* proxy = dynamic_cast<const DWGSchema_ProxyEntity*>(DWGRM_FindObject(objects, 0x2A1));
        ASSERT_NE(proxy, nullptr);
        EXPECT_EQ(proxy->handle, 0x2A1u);
        EXPECT_EQ(std::string(proxy->className.c_str()), "AecDbWall");
        EXPECT_FALSE(proxy->graphicsPresent);
        EXPECT_EQ(proxy->layer, layerPtr);
        EXPECT_EQ(DWGRM_FindObject(objects, 0x2A2), nullptr);
        EXPECT_EQ(report.skippedTypes["AcDbSomeObject"], 1u);
        EXPECT_EQ(report.consumption["DWGSchema_ProxyEntity"].exact, 1u);
    }
}
