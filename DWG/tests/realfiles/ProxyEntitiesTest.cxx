// Proxy entities of the real drawings: the entities of custom classes that no
// driver reads carry their class names, their graphics decode within their
// objects command by command, and the entity data after the graphics names
// the layers the drawings have.
#include <gtest/gtest.h>

#include <map>
#include <set>


#include "DWGBase_ClassName.hxx"
#include "DWGRM_DriverRegistry.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_ProxyEntity.hxx"
#include "DWGSchema_ProxyGraphicUnicodeText.hxx"
#include "DWGSchema_ProxyGraphicUnicodeText2.hxx"
#include "LogCapture.hxx"
#include "RealFileParse.hxx"
#include "TestData.hxx"
#include "TreeFile.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

std::string Str(const DWGBase_String& s)
{
    return std::string(s.begin(), s.end());
}

std::vector<const DWGSchema_ProxyEntity*> Proxies(const DWGBase_Model& model)
{
    std::vector<const DWGSchema_ProxyEntity*> proxies;
    for (const auto& object : model.objects) {
        if (const auto* proxy = dynamic_cast<const DWGSchema_ProxyEntity*>(object.get())) {
            proxies.push_back(proxy);
        }
    }
    return proxies;
}

bool EndsWithZeroUnit(const Base_UTF16String& text)
{
    return !text.IsEmpty() && text.Units().back() == 0;
}

} // namespace

// The architectural drawing: its wall, door and two windows are proxy
// entities of their AEC classes, each on its own layer, each with a complete
// graphics image.
TEST(RealFiles, AecObjectsAreProxyEntitiesWithTheirClassNames)
{
    DWGTEST_REQUIRE_DATA();
    dwgtest::LogCapture quiet;
    const auto model = dwgtest::ParseFile("acadsharp/samples/aec_objects/AecObjects.dwg");
    ASSERT_TRUE(model);
    std::vector<std::string> found;
    for (const DWGSchema_ProxyEntity* proxy : Proxies(*model)) {
        ASSERT_NE(proxy->layer, nullptr) << proxy->handle;
        found.push_back(Str(proxy->className) + " " + Str(proxy->layer->name));
        EXPECT_TRUE(proxy->graphicsPresent);
        EXPECT_EQ(proxy->declaredCommandCount, int32_t(proxy->records.size()));
        // Each draws its class name as a text.
        bool named = false;
        for (const auto& record : proxy->records) {
            if (const auto* text = dynamic_cast<const DWGSchema_ProxyGraphicUnicodeText*>(record.get())) {
                const std::string utf8 = text->text.ToUTF8().Std();
                named = named || utf8.rfind(Str(proxy->className) + " (", 0) == 0;
            }
        }
        EXPECT_TRUE(named) << Str(proxy->className);
    }
    EXPECT_EQ(found, (std::vector<std::string>{"AecDbWall A-Wall", "AecDbDoor A-Door", "AecDbWindow A-Glaz",
                                               "AecDbWindow A-Glaz"}));
    ASSERT_NE(model->modelSpace, nullptr);
    EXPECT_EQ(model->modelSpace->children.size(), 4u);
}

// Every file: each proxy entity is of an entity class of the file without a
// driver of its own, its image holds as many commands as it declares, its
// texts end with their zero unit, and the layer read after the graphics is
// one of the file's layers.
TEST(RealFiles, ProxyGraphicsDecodeWithinTheirObjects)
{
    DWGTEST_REQUIRE_DATA();
    uint64_t proxies = 0;
    uint64_t records = 0;
    uint64_t texts = 0;
    for (const auto& file : dwgtest::SupportedFiles()) {
        SCOPED_TRACE(file.path);
        dwgtest::LogCapture quiet;
        const auto model = dwgtest::ParseFile(file.path);
        ASSERT_TRUE(model);
        ASSERT_TRUE(model->report.classes);
        std::set<std::string> entityClasses;
        for (const auto& c : *model->report.classes) {
            if (c.itemClassId == 0x1F2 && !DWGRM_CustomClassDriverRegistry::Instance().Find(c.name)) {
                entityClasses.insert(c.name);
            }
        }
        std::set<const DWGSchema_Layer*> layers;
        for (const auto& object : model->objects) {
            if (const auto* layer = dynamic_cast<const DWGSchema_Layer*>(object.get())) {
                layers.insert(layer);
            }
        }
        for (const DWGSchema_ProxyEntity* proxy : Proxies(*model)) {
            SCOPED_TRACE(proxy->handle);
            ++proxies;
            EXPECT_TRUE(entityClasses.count(Str(proxy->className))) << Str(proxy->className);
            EXPECT_TRUE(layers.count(proxy->layer));
            EXPECT_EQ(proxy->graphicsSize.has_value(), proxy->graphicsPresent);
            if (proxy->graphicsPresent) {
                EXPECT_EQ(proxy->declaredCommandCount, int32_t(proxy->records.size()));
            }
            for (const auto& record : proxy->records) {
                ASSERT_TRUE(record);
                ++records;
                if (const auto* text = dynamic_cast<const DWGSchema_ProxyGraphicUnicodeText*>(record.get())) {
                    ++texts;
                    EXPECT_TRUE(EndsWithZeroUnit(text->text));
                }
                if (const auto* text = dynamic_cast<const DWGSchema_ProxyGraphicUnicodeText2*>(record.get())) {
                    ++texts;
                    EXPECT_TRUE(EndsWithZeroUnit(text->text));
                    // The stored length counts the characters before the zero unit.
                    EXPECT_EQ(text->length + 1, text->text.Length());
                    for (const auto& name : text->fontNames) {
                        EXPECT_TRUE(EndsWithZeroUnit(name));
                    }
                }
            }
        }
    }
    // The corpus holds some eighty proxy entities of classes that will never
    // have a driver here (tables, images, wipeouts, lights, AEC objects), with
    // some 2500 records and 140 texts; a reader that finds fewer is not
    // reading them.
    EXPECT_GT(proxies, 50u);
    EXPECT_GT(records, 1000u);
    EXPECT_GT(texts, 100u);
}

// The master samples: the entities AutoCAD lists under the classes that no
// driver reads are proxy entities of those classes, at the same handles.
TEST(RealFiles, MasterSampleProxiesCarryAutoCADsClasses)
{
    DWGTEST_REQUIRE_DATA();
    const std::map<std::string, std::string> classOf = {
        {"Wipeout", "AcDbWipeout"}, {"RasterImage", "AcDbRasterImage"}, {"PdfReference", "AcDbPdfReference"},
        {"Table", "AcDbTable"},     {"MLeader", "AcDbMLeader"},         {"SubDMesh", "AcDbSubDMesh"},
    };
    const std::set<uint64_t> rebuiltByAutoCAD = {3490, 3491, 3834, 3835};
    for (const char* version : {"AC1015", "AC1021", "AC1024", "AC1027", "AC1032"}) {
        const std::string base = std::string("acadsharp/samples/sample_") + version;
        SCOPED_TRACE(base);
        const dwgtest::TreeFile tree = dwgtest::ReadTreeFile(dwgtest::FullPath(base + "_tree.json"));
        dwgtest::LogCapture quiet;
        const auto model = dwgtest::ParseFile(base + ".dwg");
        ASSERT_TRUE(model);
        std::map<uint64_t, std::string> actual;
        for (const DWGSchema_ProxyEntity* proxy : Proxies(*model)) {
            actual[proxy->handle] = Str(proxy->className);
        }
        std::map<uint64_t, std::string> expected;
        for (const auto& block : tree.blocks) {
            for (const auto& e : block.entities) {
                const auto it = classOf.find(e.className);
                if (it != classOf.end() && !rebuiltByAutoCAD.count(e.handle)
                    && !DWGRM_CustomClassDriverRegistry::Instance().Find(it->second)) {
                    expected[e.handle] = it->second;
                }
            }
        }
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(actual, expected);
    }
}
