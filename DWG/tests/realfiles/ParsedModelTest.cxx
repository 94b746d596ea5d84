// The parsed model of every real drawing: each class's objects are consumed
// exactly by their driver, and the acadsharp master samples hold what AutoCAD
// itself listed for them (layers, block records and block contents).
#include <gtest/gtest.h>

#include <map>
#include <set>


#include "DWGBase_ClassName.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_LType.hxx"
#include "DWGSchema_Layer.hxx"
#include "LogCapture.hxx"
#include "RealFileParse.hxx"
#include "TestData.hxx"
#include "TreeFile.hxx"

// -- Proxy entities --
#include "DWGRM_DriverRegistry.hxx"

namespace {

// AutoCAD's name of an entity class of the samples, as kTreeClasses keys the
// proxy entities: the entities of a class become proxy entities exactly when
// no driver reads the class.
std::string ProxyTreeClass(const char* treeName, const char* className)
{
    const bool hasDriver = morva::internal::DWGRM_CustomClassDriverRegistry::Instance().Find(className) != nullptr;
    return hasDriver ? std::string(treeName) + " (read by its own driver)" : std::string(treeName);
}

} // namespace

using namespace morva;
using namespace morva::internal;

namespace {

// Classes whose drivers read every field of the format, so that any bit left
// unread means a wrong field or version branch. Classes read only in part are
// listed in kPartialReads with the reason.
const std::set<std::string> kReadsEveryField = {
    // -- Blocks and tables --
    "DWGSchema_BlockHeader", "DWGSchema_Dictionary", "DWGSchema_Insert", "DWGSchema_LType",
    "DWGSchema_Layer",       "DWGSchema_MLineStyle",  "DWGSchema_Material",

    // -- Curves, polylines and meshes --
    "DWGSchema_3DFace", "DWGSchema_Arc", "DWGSchema_Circle", "DWGSchema_Ellipse", "DWGSchema_LWPolyline",
    "DWGSchema_Line", "DWGSchema_Polyline2D", "DWGSchema_PolylineMesh", "DWGSchema_PolylinePFace",
    "DWGSchema_Solid", "DWGSchema_SortentsTable", "DWGSchema_Spline", "DWGSchema_SubDMesh", "DWGSchema_Vertex2D",
    "DWGSchema_VertexPFace", "DWGSchema_VertexPFaceFace", "DWGSchema_VertexPolylineMesh",

    // -- Layouts, viewports, complex entities and OLE frames --
    "DWGSchema_ComplexEntity", "DWGSchema_Layout", "DWGSchema_Ole2Frame", "DWGSchema_Viewport",

    // -- Texts, MTexts and leaders --
    "DWGSchema_AttDef", "DWGSchema_AttRib", "DWGSchema_Leader", "DWGSchema_MLeader", "DWGSchema_MText",
    "DWGSchema_Text",

    // -- Dimensions and hatches --
    "DWGSchema_ArcDimension", "DWGSchema_DimensionAligned", "DWGSchema_DimensionAngular2Line",
    "DWGSchema_DimensionDiameter", "DWGSchema_DimensionLinear", "DWGSchema_DimensionRadius", "DWGSchema_Hatch",

    // -- Modeler geometry --
    "DWGSchema_3DSolid", "DWGSchema_Region", "DWGSchema_Surface",

    // -- Proxy entities --
};
const std::map<std::string, std::string> kPartialReads = {
    {"DWGSchema_MInsertBlock", "the attribute handles after the block header are not read"},

    // -- Blocks and tables --
    {"DWGSchema_BlockReference", "the view-representation data after the viewport handle is not read"},

    // -- Curves, polylines and meshes --

    // -- Layouts, viewports, complex entities and OLE frames --

    // -- Texts, MTexts and leaders --

    // -- Dimensions and hatches --

    // -- Modeler geometry --
    {"DWGSchema_ExtrudedSurface", "the extrusion's own parameters after the isoline counts are not read"},
    {"DWGSchema_LoftedSurface", "the loft's own parameters after the isoline counts are not read"},
    {"DWGSchema_PlaneSurface", "the parameters after the isoline counts are not read"},
    {"DWGSchema_RevolvedSurface", "the revolution's own parameters after the isoline counts are not read"},

    // -- Proxy entities --
    {"DWGSchema_ProxyEntity", "the data of the entity's own class after the common entity data is not read"},
};

// Where AutoCAD's tree and the files differ, and why:
// - *T16 (handle 2614) is the block of a table. AutoCAD rebuilds it when it
//   loads the drawing; the tree lists the rebuilt entities (an MText and an
//   insert: 3490 and 3491, in the R2010 file 3834 and 3835), which no file
//   holds.
const std::set<uint64_t> kEntitiesNotInFiles = {3490, 3491, 3834, 3835};
// - R2000 has no true colours: a true-colour layer holds the nearest colour
//   index (the true colour is kept in extended data, which is not read).
// - The R2000 and R2007 files store the dynamic block as an anonymous block
//   "*U"; its name is kept elsewhere (extended data, its block entity).
const std::set<uint64_t> kDynamicBlocksStoredAnonymous = {2686};
// -- Texts, MTexts and leaders --
// - The R2000 and R2007 files put two texts (954 and 1879) on copies of their
//   layers, "0 @ 1" and "Layer_color_80 @ 1" (layer records that only these
//   files hold), which AutoCAD folds back into the layers they copy when it
//   loads the drawing; the tree lists neither copy.
const std::map<std::string, std::string> kLayerCopiesFoldedOnLoad = {{"0 @ 1", "0"},
                                                                     {"Layer_color_80 @ 1", "Layer_color_80"}};

// AutoCAD's class names of the entity kinds that have a driver, and the
// schema class each becomes.
const std::map<std::string, std::string> kTreeClasses = {
    // -- Blocks and tables --
    {"BlockReference", "DWGSchema_Insert"},
    {"MInsertBlock", "DWGSchema_MInsertBlock"},

    // -- Curves, polylines and meshes --
    {"Line", "DWGSchema_Line"},
    {"Arc", "DWGSchema_Arc"},
    {"Circle", "DWGSchema_Circle"},
    {"Ellipse", "DWGSchema_Ellipse"},
    {"Spline", "DWGSchema_Spline"},
    {"Polyline", "DWGSchema_LWPolyline"},
    {"Face", "DWGSchema_3DFace"},
    {"Solid", "DWGSchema_Solid"},
    {"Polyline2d", "DWGSchema_Polyline2D"},
    {"PolyFaceMesh", "DWGSchema_PolylinePFace"},
    {"PolygonMesh", "DWGSchema_PolylineMesh"},
    {"SubDMesh", "DWGSchema_SubDMesh"},

    // -- Layouts, viewports, complex entities and OLE frames --
    {"Viewport", "DWGSchema_Viewport"},

    // -- Texts, MTexts and leaders --
    {"AttributeDefinition", "DWGSchema_AttDef"},
    {"DBText", "DWGSchema_Text"},
    {"Leader", "DWGSchema_Leader"},
    {"MLeader", "DWGSchema_MLeader"},
    {"MText", "DWGSchema_MText"},

    // -- Dimensions and hatches --
    {"AlignedDimension", "DWGSchema_DimensionAligned"},
    {"ArcDimension", "DWGSchema_ArcDimension"},
    {"DiametricDimension", "DWGSchema_DimensionDiameter"},
    {"Hatch", "DWGSchema_Hatch"},
    {"LineAngularDimension2", "DWGSchema_DimensionAngular2Line"},
    {"RadialDimension", "DWGSchema_DimensionRadius"},
    {"RotatedDimension", "DWGSchema_DimensionLinear"},

    // -- Modeler geometry --
    {"Solid3d", "DWGSchema_3DSolid"},
    {"Region", "DWGSchema_Region"},

    // -- Proxy entities --
    // The samples' entity classes that no driver reads (their class records
    // carry the entity item class id 0x1F2).
    {ProxyTreeClass("Wipeout", "AcDbWipeout"), "DWGSchema_ProxyEntity"},
    {ProxyTreeClass("RasterImage", "AcDbRasterImage"), "DWGSchema_ProxyEntity"},
    {ProxyTreeClass("PdfReference", "AcDbPdfReference"), "DWGSchema_ProxyEntity"},
    {ProxyTreeClass("Table", "AcDbTable"), "DWGSchema_ProxyEntity"},
    {ProxyTreeClass("MLeader", "AcDbMLeader"), "DWGSchema_ProxyEntity"},
    {ProxyTreeClass("SubDMesh", "AcDbSubDMesh"), "DWGSchema_ProxyEntity"},
};

std::string Str(const DWGBase_String& s)
{
    return std::string(s.begin(), s.end());
}

// The files store anonymous block names without their numbers ("*D", "*U",
// "*Paper_Space"); AutoCAD numbers them when it loads a drawing.
std::string StoredBlockName(const std::string& listed)
{
    if (listed.empty() || listed[0] != '*') {
        return listed;
    }
    std::string name = listed;
    while (!name.empty() && name.back() >= '0' && name.back() <= '9') {
        name.pop_back();
    }
    return name;
}

// The layer's name as AutoCAD lists it once it has loaded the drawing.
std::string ListedLayerName(const DWGSchema_Layer& layer)
{
    const auto copy = kLayerCopiesFoldedOnLoad.find(Str(layer.name));
    return copy == kLayerCopiesFoldedOnLoad.end() ? Str(layer.name) : copy->second;
}

std::string LineTypeName(const DWGSchema_Object& o)
{
    switch (o.lineTypeMode) {
    case DWGSchema_Object::ByLayer: return "ByLayer";
    case DWGSchema_Object::ByBlock: return "ByBlock";
    case DWGSchema_Object::Continuous: return "Continuous";
    default: return o.lineType ? Str(o.lineType->name) : "";
    }
}

} // namespace

TEST(RealFiles, EveryClassIsConsumedExactly)
{
    DWGTEST_REQUIRE_DATA();
    for (const auto& file : dwgtest::SupportedFiles()) {
        SCOPED_TRACE(file.path);
        dwgtest::LogCapture quiet;
        const auto model = dwgtest::ParseFile(file.path);
        ASSERT_TRUE(model);
        for (const auto& [name, c] : model->report.consumption) {
            EXPECT_EQ(c.over, 0u) << name << " read past its object " << c.over << " times";
            if (kReadsEveryField.count(name)) {
                EXPECT_EQ(c.shortRead, 0u) << name << " left bits unread " << c.shortRead << " times (of "
                                           << c.exact + c.shortRead << ")";
            } else {
                EXPECT_TRUE(kPartialReads.count(name)) << name << " is in neither list";
            }
        }
    }
}

TEST(RealFiles, MasterSamplesMatchAutoCADsObjectTree)
{
    DWGTEST_REQUIRE_DATA();
    for (const char* version : {"AC1015", "AC1021", "AC1024", "AC1027", "AC1032"}) {
        const std::string base = std::string("acadsharp/samples/sample_") + version;
        SCOPED_TRACE(base);
        const dwgtest::TreeFile tree = dwgtest::ReadTreeFile(dwgtest::FullPath(base + "_tree.json"));
        dwgtest::LogCapture quiet;
        const auto model = dwgtest::ParseFile(base + ".dwg");
        ASSERT_TRUE(model);
        std::map<uint64_t, const DWGSchema_Object*> byHandle;
        for (const auto& o : model->objects) {
            if (const auto* object = dynamic_cast<const DWGSchema_Object*>(o.get())) {
                byHandle[object->handle] = object;
            }
        }
        ASSERT_NE(model->modelSpace, nullptr);
        EXPECT_EQ(model->modelSpace->handle, 31u);

        for (const auto& record : tree.layers) {
            const auto* layer = dynamic_cast<const DWGSchema_Layer*>(byHandle[record.handle]);
            ASSERT_NE(layer, nullptr) << "layer " << record.name;
            EXPECT_EQ(Str(layer->name), record.name);
            // The tree gives RGB for true colours and only the index otherwise.
            const DWGSchema_RGBA& c = layer->layerColor.rgba;
            const bool trueColor = (record.color.red || record.color.green || record.color.blue)
                                   && std::string(version) != "AC1015";
            const DWGSchema_RGBA expected =
                trueColor ? DWGSchema_RGBA{uint8_t(record.color.red), uint8_t(record.color.green),
                                           uint8_t(record.color.blue), 0xFF}
                          : AciColorToRGBA(uint32_t(record.color.index));
            EXPECT_EQ((std::vector<int>{c.r, c.g, c.b}), (std::vector<int>{expected.r, expected.g, expected.b}))
                << "layer " << record.name;
            EXPECT_EQ(layer->IsOff(), record.name == "Layer_Off") << record.name;
            EXPECT_EQ(layer->IsFrozen(), record.name == "Layer_Freeze") << record.name;
        }
        for (const auto& record : tree.lineTypes) {
            const auto* lineType = dynamic_cast<const DWGSchema_LType*>(byHandle[record.handle]);
            ASSERT_NE(lineType, nullptr) << "line type " << record.name;
            EXPECT_EQ(Str(lineType->name), record.name);
        }

        std::set<std::string> mapped;
        for (const auto& entry : kTreeClasses) {
            mapped.insert(entry.second);
        }
        for (const auto& treeBlock : tree.blocks) {
            SCOPED_TRACE(treeBlock.name);
            const auto* block = dynamic_cast<const DWGSchema_BlockHeader*>(byHandle[treeBlock.handle]);
            ASSERT_NE(block, nullptr);
            const bool anonymous = (std::string(version) == "AC1015" || std::string(version) == "AC1021")
                                   && kDynamicBlocksStoredAnonymous.count(treeBlock.handle);
            EXPECT_EQ(Str(block->name), anonymous ? "*U" : StoredBlockName(treeBlock.name));
            std::vector<std::string> expected;
            for (const auto& e : treeBlock.entities) {
                const auto it = kTreeClasses.find(e.className);
                if (it != kTreeClasses.end() && !kEntitiesNotInFiles.count(e.handle)) {
                    expected.push_back(std::to_string(e.handle) + " " + it->second + " " + e.layerName + " "
                                       + e.lineTypeName + (e.invisible ? " invisible" : ""));
                }
            }
            std::vector<std::string> actual;
            for (const DWGSchema_Object* child : block->children) {
                const std::string name = DWGBase_ClassName(typeid(*child));
                if (mapped.count(name)) {
                    actual.push_back(std::to_string(child->handle) + " " + name + " "
                                     + (child->layer ? ListedLayerName(*child->layer) : "?") + " "
                                     + LineTypeName(*child)
                                     + (child->visible ? "" : " invisible"));
                }
            }
            EXPECT_EQ(actual, expected);
        }
    }
}
