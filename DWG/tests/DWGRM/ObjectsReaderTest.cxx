// The object loop over objects sections built value by value: the prefix
// forms of every version, driver dispatch, and what damaged objects cost.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "DWGRM_FixedTypeName.hxx"
#include "DWGSchema_Dictionary.hxx"
#include "DWGSchema_Insert.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_Material.hxx"
#include "DWGTest_CommonData.hxx"
#include "DWGTest_DrawingObjects.hxx"
#include "DWGTest_ObjectLoop.hxx"

using namespace morva;
using namespace morva::internal;
using namespace dwgtest;
namespace V = DWGRM_Version;

namespace {

const int32_t kVersions[] = {V::kR2000, V::kR2007, V::kR2010, V::kR2013, V::kR2018};

// A layer record: flags 0x0143 (frozen, off, line weight code 10), colour 7.
DWGTest_ObjectImage::Image LayerImage(int32_t v, uint64_t handle, const std::string& name)
{
    return DWGTest_LayerImage(v, handle, name, 7, 0x0143, 0x14).Build();
}

DWGTest_ObjectImage::Image DictionaryImage(int32_t v, uint64_t handle, uint32_t storedCount,
                                           const std::vector<std::pair<std::string, uint64_t>>& entries)
{
    return DWGTest_DictionaryImage(v, handle, 0, entries, storedCount).Build();
}

using Loop = DWGTest_ObjectLoop;

template <typename T>
const T* Get(const DWGRM_HandleMap& objects, uint64_t handle)
{
    return DWGRM_FindAs<T>(objects, handle);
}

} // namespace

TEST(ObjectsReader, EveryVersionIndexesReadsAndConsumesATableRecordExactly)
{
    for (const int32_t v : kVersions) {
        SCOPED_TRACE(v);
        Loop loop(v);
        loop.Add(LayerImage(v, 0x20, "Walls"));
        const DWGRM_HandleMap objects = loop.Read();
        const auto* layer = Get<DWGSchema_Layer>(objects, 0x20);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->handle, 0x20u);
        EXPECT_EQ(std::string(layer->name.c_str()), "Walls");
        EXPECT_TRUE(layer->IsFrozen());
        EXPECT_TRUE(layer->IsOff());
        EXPECT_DOUBLE_EQ(layer->lineWeight.millimetres, 0.40);
        EXPECT_EQ(layer->layerColor.rgba, AciColorToRGBA(7));
        const auto& c = loop.report.consumption["DWGSchema_Layer"];
        EXPECT_EQ(c.exact, 1u);
        EXPECT_EQ(c.shortRead + c.over, 0u);
    }
}

TEST(ObjectsReader, CustomClassesGoByClassNameAndUnknownOnesAreSkipped)
{
    for (const int32_t v : {V::kR2007, V::kR2010, V::kR2018}) {
        SCOPED_TRACE(v);
        Loop loop(v);
        DWGRM_ClassRecord material;
        material.classNumber = 0x200; // from R2010 the type prefix 01 and RC 0x10
        material.className = "AcDbMaterial";
        material.dxfName = "MATERIAL";
        material.itemClassId = DWGRM_ClassRecord::kObjectClass;
        DWGRM_ClassRecord unknown = material;
        unknown.classNumber = 0x201;
        unknown.className = "AcDbSomethingElse";
        unknown.dxfName = "SOMETHING";
        loop.classes = {material, unknown};

        DWGTest_ObjectImage m(v, 0x200, 0x30);
        DWGTest_WriteObjectPrelude(m, 0);
        m.Strings().WriteText("Steel").WriteText("");
        auto colourEntry = [&](uint8_t method) { m.Data().WriteRawChar(method).WriteBitDouble(0.5); };
        auto map = [&] {
            m.Data().WriteBitDouble(1.0).WriteRawChar(1).WriteRawChar(1).WriteRawChar(1);
            for (int i = 0; i < 16; ++i) {
                m.Data().WriteBitDouble(i % 5 == 0 ? 1.0 : 0.0);
            }
            m.Data().WriteRawChar(0);
        };
        colourEntry(0);
        colourEntry(1);
        m.Data().WriteBitLong(0x00FF8000);
        map();
        colourEntry(2);
        map();
        m.Data().WriteBitDouble(0.25);
        map();
        m.Data().WriteBitDouble(0.0);
        map();
        map();
        m.Data().WriteBitDouble(1.5);
        map();
        for (int i = 0; i < 3; ++i) {
            m.Data().WriteBitDouble(0.0);
        }
        m.Data().WriteBitLong(1).WriteBitLong(0).WriteBitLong(0);
        loop.Add(m.Build());

        DWGTest_ObjectImage other(v, 0x201, 0x31);
        DWGTest_WriteObjectPrelude(other, 0);
        loop.Add(other.Build());

        const DWGRM_HandleMap objects = loop.Read();
        const auto* steel = Get<DWGSchema_Material>(objects, 0x30);
        ASSERT_NE(steel, nullptr);
        EXPECT_EQ(std::string(steel->materialName.c_str()), "Steel");
        EXPECT_FALSE(steel->ambientOverride);
        EXPECT_TRUE(steel->diffuseOverride);
        EXPECT_EQ(steel->diffuseColor, 0x00FF8000u);
        EXPECT_FALSE(steel->specularOverride); // method 2 is not an override
        EXPECT_DOUBLE_EQ(steel->glossFactor, 0.25);
        EXPECT_EQ(steel->illuminationModel, std::optional<uint32_t>(1));
        EXPECT_EQ(loop.report.consumption["DWGSchema_Material"].exact, 1u);
        EXPECT_EQ(objects.count(0x31), 0u);
        EXPECT_EQ(loop.report.skippedTypes["SOMETHING"], 1u);
    }
}

TEST(ObjectsReader, FixedTypesThatNoDriverReadsAreCountedByTheirNames)
{
    for (const int32_t v : kVersions) {
        SCOPED_TRACE(v);
        Loop loop(v);
        uint64_t handle = 0x40;
        for (const uint16_t type : {79, 79, 4, 11, 50, 54}) {
            DWGTest_ObjectImage image(v, type, handle++);
            DWGTest_WriteObjectPrelude(image, 0);
            loop.Add(image.Build());
        }
        loop.Read();
        const std::map<std::string, uint64_t> expected = {
            {"XRECORD", 2}, {"BLOCK", 1}, {"VERTEX (3D)", 1}, {"TABLE (LAYER)", 1}, {"type 54", 1}};
        EXPECT_EQ(loop.report.skippedTypes, expected);
    }
}

TEST(DWGRM_FixedTypeName, NamesAreTheDxfNamesAndEachNamesOneType)
{
    EXPECT_EQ(DWGRM_FixedTypeName(1), "TEXT");
    EXPECT_EQ(DWGRM_FixedTypeName(6), "SEQEND");
    EXPECT_EQ(DWGRM_FixedTypeName(82), "LAYOUT");
    EXPECT_EQ(DWGRM_FixedTypeName(499), "ACAD_PROXY_OBJECT");
    std::map<std::string_view, uint16_t> seen;
    for (uint32_t type = 0; type <= 0xFFFF; ++type) {
        const std::string_view name = DWGRM_FixedTypeName(static_cast<uint16_t>(type));
        if (!name.empty()) {
            EXPECT_TRUE(seen.emplace(name, type).second) << name << " names " << seen[name] << " and " << type;
        }
    }
    for (const uint16_t unnamed : {0, 9, 54, 55, 58, 59, 83, 497, 500}) {
        EXPECT_TRUE(DWGRM_FixedTypeName(unnamed).empty()) << unnamed;
    }
}

TEST(ObjectsReader, AnObjectTooLargeForTheSectionEndsTheIndexing)
{
    Loop loop(V::kR2010);
    loop.Add(LayerImage(V::kR2010, 0x20, "A")).Add(LayerImage(V::kR2010, 0x21, "B"));
    auto third = LayerImage(V::kR2010, 0x22, "C");
    third.bytes[0] = 0x01; // size words 0x8001 0x0002: 1 + 2 * 32768 bytes
    third.bytes[1] = 0x80;
    third.bytes.insert(third.bytes.begin() + 2, {0x02, 0x00});
    loop.Add(third).Add(LayerImage(V::kR2010, 0x23, "D"));
    const DWGRM_HandleMap objects = loop.Read();
    EXPECT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects.count(0x22) + objects.count(0x23), 0u);
    ASSERT_FALSE(loop.report.objectIssues.empty());
    EXPECT_NE(loop.report.objectIssues.back().what.find("65537 exceeds"), std::string::npos)
        << loop.report.objectIssues.back().what;
}

TEST(ObjectsReader, OffsetsOutsideTheSectionAreSkippedAndTheRestIsRead)
{
    for (const int32_t v : kVersions) {
        Loop loop(v);
        loop.Add(LayerImage(v, 0x20, "A"));
        const uint32_t beyond = static_cast<uint32_t>(loop.bytes.size()) + 1000;
        loop.Add(LayerImage(v, 0x21, "B"));
        // An offset past the end, then one whose size words are cut off.
        loop.offsets = {loop.offsets[0], beyond, loop.offsets[1], static_cast<uint32_t>(loop.bytes.size()) - 1};
        const DWGRM_HandleMap objects = loop.Read();
        EXPECT_EQ(objects.count(0x20), 1u) << v;
        EXPECT_EQ(objects.count(0x21), 1u) << v;
        EXPECT_EQ(loop.report.objectIssues.size(), 2u) << v;
    }
}

TEST(ObjectsReader, ASecondObjectOfTheSameHandleIsNotRead)
{
    Loop loop(V::kR2013);
    loop.Add(LayerImage(V::kR2013, 0x20, "First")).Add(LayerImage(V::kR2013, 0x20, "Second"));
    const DWGRM_HandleMap objects = loop.Read();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(std::string(Get<DWGSchema_Layer>(objects, 0x20)->name.c_str()), "First");
    EXPECT_EQ(loop.report.consumption["DWGSchema_Layer"].exact, 1u);
}

TEST(ObjectsReader, HandleStreamSizesOutsideTheObjectAreCut)
{
    for (const int32_t v : kVersions) {
        SCOPED_TRACE(v);
        DWGTest_ObjectImage image(v, 51, 0x20);
        DWGTest_WriteTableEntryPrelude(image, "L");
        image.SetHandleStreamBits(0xFFFFFF);
        Loop loop(v);
        loop.Add(image.Build());
        const DWGRM_HandleMap objects = loop.Read(); // must stay inside the object
        EXPECT_LE(objects.size(), 1u);
    }
}

TEST(ObjectsReader, ImpossibleCountsCostOnlyTheirObject)
{
    for (const int32_t v : kVersions) {
        SCOPED_TRACE(v);
        Loop loop(v);
        loop.Add(DictionaryImage(v, 0x20, 0x7FFFFFFF, {{"A", 0x21}}));
        loop.Add(DictionaryImage(v, 0x22, 0xFFFFFFFF, {})); // -1
        loop.Add(DictionaryImage(v, 0x23, 2, {{"B", 0x20}, {"A", 0x22}}));
        const DWGRM_HandleMap objects = loop.Read();
        EXPECT_TRUE(Get<DWGSchema_Dictionary>(objects, 0x20)->entries.empty());
        EXPECT_TRUE(Get<DWGSchema_Dictionary>(objects, 0x22)->entries.empty());
        const auto& good = Get<DWGSchema_Dictionary>(objects, 0x23)->entries;
        ASSERT_EQ(good.size(), 2u);
        EXPECT_EQ(good.begin()->first, "A");
        EXPECT_EQ(good.begin()->second, Get<DWGSchema_Dictionary>(objects, 0x22));
        const auto& c = loop.report.consumption["DWGSchema_Dictionary"];
        EXPECT_EQ(c.over, 1u);
        EXPECT_EQ(c.exact, 2u);
    }
}

TEST(CommonEntityData, EveryVersionReadsOwnershipReferencesColourAndVisibility)
{
    for (const int32_t v : {V::kR2000, V::kR2007, V::kR2010, V::kR2013}) {
        SCOPED_TRACE(v);
        Loop loop(v);
        loop.Add(LayerImage(v, 0x10, "0"));
        DWGTest_ObjectImage material(v, 0x200, 0x11); // a material stand-in: another class
        DWGTest_WriteObjectPrelude(material, 0);
        DWGTest_EntityCommon common;
        common.entityMode = 0;
        common.owner = 0x1F;
        common.reactors = {0x40, 0x41};
        common.trueColor = true;
        common.colorIndex = 5;
        common.rgb = 0x123456;
        common.layer = 0x10;
        common.lineTypeFlags = 1; // by block
        common.materialFlags = 3;
        common.material = 0x11;
        common.invisibility = 1;
        common.lineWeight = 5;

        DWGTest_ObjectImage insert(v, 7, 0x50);
        DWGTest_WriteEntityPrelude(insert, common);
        insert.Data().Write3BitDouble(1, 2, 3).WriteBits(3, 2).WriteBitDouble(0.5).Write3BitDouble(0, 0, 1);
        insert.Handles().WriteHandle(5, 0x10); // block header: names a layer
        insert.Data().WriteBit(false);          // no attributes
        loop.Add(insert.Build());

        const DWGRM_HandleMap objects = loop.Read();
        const auto* entity = Get<DWGSchema_Insert>(objects, 0x50);
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->entityMode, 0);
        EXPECT_EQ(entity->ownerHandle, 0x1Fu);
        EXPECT_EQ(entity->layer, Get<DWGSchema_Layer>(objects, 0x10));
        EXPECT_EQ(entity->lineTypeMode, DWGSchema_Object::ByBlock);
        EXPECT_EQ(entity->lineType, nullptr);
        EXPECT_EQ(entity->materialMode, V::Is(v, V::kR2000) ? 0u : 4u);
        EXPECT_EQ(entity->material, nullptr); // the handle names no material
        EXPECT_EQ(entity->color.kind, DWGSchema_EntityColor::Explicit);
        EXPECT_EQ(entity->color.rgba, (DWGSchema_RGBA{0x12, 0x34, 0x56, 0xFF}));
        EXPECT_FALSE(entity->visible);
        EXPECT_DOUBLE_EQ(entity->lineWeight.millimetres, 0.18);
        EXPECT_EQ(entity->blockHeader, nullptr); // a layer is not a block header
        EXPECT_DOUBLE_EQ(entity->rotation, 0.5);
        EXPECT_EQ(loop.report.consumption["DWGSchema_Insert"].exact, 1u);
    }
}
