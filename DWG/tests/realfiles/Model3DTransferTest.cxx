// The product structure of the real drawings: every supported file
// transfers into a model whose root is "Model_Space", every part's
// representation builds, and the meshes and bodies of a few drawings come
// out as the drawings hold them, the same in every version they were saved in.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <DWG_Reader.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_Part.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include "DWGImpl_Reader.hxx"
#include "DWGModelG_MeshConversion.hxx"
#include "DWGModelG_PolyRepresentationProvider.hxx"
#include "DWGSchema_PolylineMesh.hxx"
#include "DWGSchema_PolylinePFace.hxx"
#include "DWGSchema_SubDMesh.hxx"
#include "LogCapture.hxx"
#include "TestData.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

struct Summary
{
    bool transferred = false;
    std::string root;
    std::size_t assemblies = 0;
    std::size_t instances = 0;
    std::size_t emptyReferences = 0;
    std::size_t parts = 0;
    std::size_t brepParts = 0;
    std::size_t polyParts = 0;
    std::size_t brepShapes = 0;
    std::size_t solids = 0;
    std::size_t polySets = 0;
    std::size_t faces = 0;
};

class Summarizer : public ModelData_Model::VoidElementVisitor
{
public:
    explicit Summarizer(Summary& summary) : mySummary(summary) {}

    bool VisitEnterAssembly(const ModelData_Assembly& assembly) override
    {
        if (!mySeen.insert(assembly.Impl()).second) {
            return false;
        }
        ++mySummary.assemblies;
        return true;
    }

    bool VisitEnterInstance(const ModelData_Instance& instance) override
    {
        ++mySummary.instances;
        mySummary.emptyReferences += instance.Reference().IsNull() ? 1 : 0;
        return true;
    }

    void VisitPart(const ModelData_Part& part) override
    {
        if (!mySeen.insert(part.Impl()).second) {
            return;
        }
        ++mySummary.parts;
        if (const ModelData_BRepRepresentation brep = part.BRepRepresentation(); !brep.IsNull()) {
            ++mySummary.brepParts;
            const ModelData_BodyList bodies = brep.Get();
            for (const ModelData_Shape& body : bodies.Bodies()) {
                ++mySummary.brepShapes;
                mySummary.solids += body.Type() == TopAbs_SOLID ? 1 : 0;
                TopTools_IndexedMapOfShape faces;
                TopExp::MapShapes(body.Data(), TopAbs_FACE, faces);
                mySummary.faces += static_cast<std::size_t>(faces.Extent());
            }
        }
        if (const ModelData_PolyRepresentation poly = part.PolyRepresentation(); !poly.IsNull()) {
            ++mySummary.polyParts;
            for (const ModelData_PolyShape& shape : poly.Get()) {
                ++mySummary.polySets;
                mySummary.faces += ModelData_IndexedTriangleSet::Cast(shape).NumberOfFaces();
            }
        }
    }

private:
    Summary& mySummary;
    std::set<const void*> mySeen;
};

Summary Transfer(const std::string& relative, std::shared_ptr<DWGBase_Model>* parsed = nullptr)
{
    Summary summary;
    DWG_Reader reader;
    if (!reader.ReadFile(Base_UTF16String(dwgtest::FullPath(relative)))) {
        return summary;
    }
    if (parsed) {
        *parsed = static_cast<DWGImpl_Reader*>(reader.Private())->Model();
    }
    ModelData_Model model;
    summary.transferred = reader.Transfer(model);
    const auto& roots = model.Content().Roots();
    if (!roots.empty()) {
        summary.root = roots.front().Name().ToUTF8().Std();
    }
    // The representations are built after the reader is gone: the providers
    // keep what they need.
    Summarizer summarizer(summary);
    model.Accept(summarizer);
    return summary;
}

TEST(Model3DTransferTest, EverySupportedFileTransfersIntoAModelSpaceAssemblyWhosePartsBuild)
{
    DWGTEST_REQUIRE_DATA();
    dwgtest::LogCapture log;
    std::size_t files = 0;
    std::size_t withParts = 0;
    for (const auto& file : dwgtest::SupportedFiles()) {
        SCOPED_TRACE(file.path);
        std::shared_ptr<DWGBase_Model> parsed;
        const Summary summary = Transfer(file.path, &parsed);
        ASSERT_TRUE(summary.transferred);
        ++files;
        if (parsed && parsed->modelSpace) {
            EXPECT_EQ(summary.root, "Model_Space");
        }
        // Nothing placed by an instance is missing, and parts are no more than
        // blocks.
        EXPECT_EQ(summary.emptyReferences, 0u);
        EXPECT_LE(summary.parts, summary.assemblies);
        EXPECT_EQ(summary.brepParts + summary.polyParts, summary.parts);
        withParts += summary.parts > 0 ? 1 : 0;
    }
    EXPECT_GT(files, 0u);
    EXPECT_GT(withParts, 0u);
}

TEST(Model3DTransferTest, MeshesOfTheSampleDrawingAreTheSameInEveryVersion)
{
    DWGTEST_REQUIRE_DATA();
    dwgtest::LogCapture log;
    // One polyface mesh and two subdivision meshes in model space, beside
    // two solids and a region: every part has a B-rep provider, the meshes
    // give three shells of 138 faces, the solids a box (6 faces) and a prism
    // (7), the region one face.
    for (const char* version : {"AC1015", "AC1021", "AC1024", "AC1027", "AC1032"}) {
        const std::string path = std::string("acadsharp/samples/sample_") + version + ".dwg";
        SCOPED_TRACE(path);
        const Summary summary = Transfer(path);
        ASSERT_TRUE(summary.transferred);
        EXPECT_EQ(summary.root, "Model_Space");
        EXPECT_EQ(summary.parts, 1u);
        EXPECT_EQ(summary.brepParts, 1u);
        EXPECT_EQ(summary.brepShapes, 6u);
        EXPECT_EQ(summary.solids, 2u);
        EXPECT_EQ(summary.faces, 152u);
    }
}

TEST(Model3DTransferTest, FewDrawingsGiveTheBodiesTheyHold)
{
    DWGTEST_REQUIRE_DATA();
    dwgtest::LogCapture log;
    struct Case
    {
        const char* path;
        std::size_t parts;
        std::size_t brepShapes;
        std::size_t faces;
    };
    const Case cases[] = {
        // A 3 x 3 polygon mesh beside a solid (6 faces) and a region.
        {"libredwg/2000/TS1.dwg", 1, 3, 13},
        // A polyface mesh of one face beside a solid (8 faces) and two
        // regions.
        {"libredwg/example_2000.dwg", 1, 4, 11},
        {"libredwg/example_2018.dwg", 1, 4, 11},
        // Only ACIS bodies: a cone (its side and its base), two surfaces of
        // one face each.
        {"libredwg/2000/Cone.dwg", 1, 1, 2},
        {"acadsharp/samples/surfaces/surfaces_2013.dwg", 1, 2, 2},
        // Inserts of blocks without anything 3D leave an empty model space.
        {"libredwg/2000/entities-3d.dwg", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Summary summary = Transfer(c.path);
        ASSERT_TRUE(summary.transferred);
        EXPECT_EQ(summary.root, "Model_Space");
        EXPECT_EQ(summary.parts, c.parts);
        EXPECT_EQ(summary.brepParts, c.parts);
        EXPECT_EQ(summary.brepShapes, c.brepShapes);
        EXPECT_EQ(summary.faces, c.faces);
        EXPECT_EQ(summary.instances, c.parts);
    }
}

TEST(Model3DTransferTest, PolyfaceMeshesGiveTheFacesTheyState)
{
    DWGTEST_REQUIRE_DATA();
    dwgtest::LogCapture log;
    std::size_t meshes = 0;
    for (const auto& file : dwgtest::SupportedFiles()) {
        std::shared_ptr<DWGBase_Model> parsed;
        Transfer(file.path, &parsed);
        if (!parsed) {
            continue;
        }
        for (const auto& object : parsed->objects) {
            if (const auto* mesh = dynamic_cast<const DWGSchema_PolylinePFace*>(object.get())) {
                SCOPED_TRACE(file.path);
                ++meshes;
                const ModelData_IndexedTriangleSet set = DWGModelG_MeshFromPolyFaceMesh(*mesh, 1.0);
                EXPECT_EQ(set.NumberOfFaces(), mesh->faceCount);
                EXPECT_EQ(set.NumberOfVertices(), mesh->vertexCount);
            }
        }
    }
    EXPECT_GE(meshes, 10u);
}

TEST(Model3DTransferTest, PolygonalBuildOfTheSampleMeshesGivesOneSetPerMesh)
{
    DWGTEST_REQUIRE_DATA();
    dwgtest::LogCapture log;
    for (const char* version : {"AC1015", "AC1021", "AC1024", "AC1027", "AC1032"}) {
        const std::string path = std::string("acadsharp/samples/sample_") + version + ".dwg";
        SCOPED_TRACE(path);
        std::shared_ptr<DWGBase_Model> parsed;
        Transfer(path, &parsed);
        ASSERT_TRUE(parsed);
        DWGModelG_LazyPartData data;
        for (const auto& object : parsed->objects) {
            const auto* entity = dynamic_cast<const DWGSchema_Object*>(object.get());
            if (dynamic_cast<const DWGSchema_PolylinePFace*>(entity) || dynamic_cast<const DWGSchema_SubDMesh*>(entity)
                || dynamic_cast<const DWGSchema_PolylineMesh*>(entity)) {
                data.entities.emplace_back(entity);
            }
        }
        ModelData_PolyRepresentation representation;
        Base_ProgressStatus status;
        DWGModelG_PolyRepresentationProvider::Build(data, representation, status);
        const auto sets = representation.Get();
        ASSERT_EQ(sets.size(), 3u);
        std::size_t faces = 0;
        for (const auto& set : sets) {
            faces += ModelData_IndexedTriangleSet::Cast(set).NumberOfFaces();
        }
        // Every face of these meshes is planar: as many as the B-rep shells have.
        EXPECT_EQ(faces, 138u);
    }
}

} // namespace
