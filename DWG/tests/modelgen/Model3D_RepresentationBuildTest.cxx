// The lazy part data, the B-rep and polygonal builds, and the import path of
// ACIS bodies (RepresentationFilter) over a temporary model built here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <Base_ProgressStatus.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepFromPolyProvider.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_Part.hxx>
#include <ACISBase_Parser.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Bnd_Box.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <gp_Trsf.hxx>

#include "ACISTestBodies.hxx"
#include "DWGModelG_BRepRepresentationProvider.hxx"
#include "DWGModelG_ImportACISBody.hxx"
#include "DWGModelG_LazyPartBuilder.hxx"
#include "DWGModelG_PolyRepresentationProvider.hxx"
#include "DWGSchema_3DSolid.hxx"
#include "DWGSchema_PolylinePFace.hxx"
#include "DWGSchema_SubDMesh.hxx"
#include "DWGSchema_VertexPFace.hxx"
#include "DWGSchema_VertexPFaceFace.hxx"
#include "Model3DTest_Objects.hxx"
#include "RepresentationFilter.hxx"

using namespace model3dtest;

namespace {

// A unit cube as six quadrilaterals.
ModelData_IndexedTriangleSet CubeSet(double size = 1.0)
{
    ModelData_Point points[8];
    for (int i = 0; i < 8; ++i) {
        points[i] = ModelData_Point((i & 1) * size, ((i >> 1) & 1) * size, ((i >> 2) & 1) * size);
    }
    const int32_t indices[] = {0, 2, 3, 1, 4, 5, 7, 6, 0, 1, 5, 4, 2, 6, 7, 3, 0, 4, 6, 2, 1, 3, 7, 5};
    const int32_t counts[] = {4, 4, 4, 4, 4, 4};
    ModelData_IndexedTriangleSet set;
    set.AddCoordinates(points, 8, indices, counts, 6);
    return set;
}

int CountOf(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind)
{
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape, kind, map);
    return map.Extent();
}

class RepresentationBuildTest : public ::testing::Test
{
protected:
    DWGSchema_PolylinePFace& Tetrahedron(DWGSchema_Layer* layer)
    {
        auto& mesh = objects.Make<DWGSchema_PolylinePFace>();
        mesh.layer = layer;
        const DWGBase_Point3d corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (const auto& corner : corners) {
            auto& vertex = objects.Make<DWGSchema_VertexPFace>();
            vertex.point = corner;
            mesh.children.push_back(&vertex);
        }
        const int16_t faces[4][3] = {{1, 3, 2}, {1, 2, 4}, {2, 3, 4}, {1, 4, 3}};
        for (const auto& corners3 : faces) {
            auto& face = objects.Make<DWGSchema_VertexPFaceFace>();
            face.vertexIndices[0] = corners3[0];
            face.vertexIndices[1] = corners3[1];
            face.vertexIndices[2] = corners3[2];
            mesh.children.push_back(&face);
        }
        mesh.vertexCount = 4;
        mesh.faceCount = 4;
        return mesh;
    }

    DWGSchema_Layer& Red() { return objects.Layer("Red", DWGSchema_FullColor::ColorIndex, {255, 0, 0, 255}); }

    Objects objects;
};

TEST_F(RepresentationBuildTest, PolyfaceUnderABRepProviderBecomesOneShellWithTheMeshAppearance)
{
    auto& layer = Red();
    auto& mesh = Tetrahedron(&layer);
    DWGModelG_LazyPartBuilder part((DWGModelG_InsertStack()));
    part.AddEntity(DWGModelG_LazyPartBuilder::ObjectHandle(&mesh));
    part.AddBRepRepresentation(2.0, part.InsertStack());

    const ModelData_BRepRepresentation representation = part.Part().BRepRepresentation();
    ASSERT_TRUE(representation.HasPendingProviders());
    const ModelData_BodyList bodies = representation.Get();
    ASSERT_EQ(bodies.Size(), 1u);
    EXPECT_EQ(CountOf(bodies[0].Data(), TopAbs_FACE), 4);
    EXPECT_EQ(CountOf(bodies[0].Data(), TopAbs_EDGE), 6);
    ModelData_Color color;
    ASSERT_TRUE(representation.Appearance(bodies[0]).ToColor(color));
    EXPECT_FLOAT_EQ(color.R(), 1.0f);
    EXPECT_FLOAT_EQ(color.G(), 0.0f);
    // The provider ran once: asking again adds nothing.
    EXPECT_EQ(representation.Get().Size(), 1u);
}

TEST_F(RepresentationBuildTest, ProviderKeepsItsMeshVerticesAndReferencedObjects)
{
    auto& material = objects.Material("Paint");
    auto& layer = Red();
    layer.layerMaterial = &material;
    auto& mesh = Tetrahedron(&layer);
    mesh.material = &material;
    auto& other = Tetrahedron(&layer);
    other.material = &material;
    DWGModelG_LazyPartBuilder part((DWGModelG_InsertStack()));
    part.AddEntity(DWGModelG_LazyPartBuilder::ObjectHandle(&mesh));
    part.AddEntity(DWGModelG_LazyPartBuilder::ObjectHandle(&other));
    EXPECT_EQ(part.ReferencedObjects().size(), 2u);

    DWGModelG_LazyPartData data;
    part.FillData(data, 3.0, part.InsertStack());
    EXPECT_EQ(data.entities.size(), 2u);
    EXPECT_EQ(data.children.size(), 16u);
    EXPECT_EQ(data.children[0].get(), mesh.children[0]);
    EXPECT_EQ(data.referencedObjects.size(), 2u);
    EXPECT_DOUBLE_EQ(data.lengthScale, 3.0);

    DWGModelG_LazyPartBuilder bare((DWGModelG_InsertStack()));
    bare.AddEntity(DWGModelG_LazyPartBuilder::ObjectHandle(&objects.Make<DWGSchema_SubDMesh>()));
    EXPECT_TRUE(bare.ReferencedObjects().empty());
}

TEST_F(RepresentationBuildTest, ProviderStillBuildsAfterTheParsedObjectsAreReleasedByEveryoneElse)
{
    ModelData_BRepRepresentation representation;
    {
        Objects scoped;
        auto& layer = scoped.Layer("Red", DWGSchema_FullColor::ColorIndex, {255, 0, 0, 255});
        auto& mesh = scoped.Make<DWGSchema_SubDMesh>();
        mesh.layer = &layer;
        mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        mesh.faceList = {3, 0, 1, 2};
        DWGModelG_LazyPartBuilder part((DWGModelG_InsertStack()));
        part.AddEntity(DWGModelG_LazyPartBuilder::ObjectHandle(&mesh));
        part.AddBRepRepresentation(1.0, part.InsertStack());
        representation = part.Part().BRepRepresentation();
    }
    const ModelData_BodyList bodies = representation.Get();
    ASSERT_EQ(bodies.Size(), 1u);
    EXPECT_FALSE(representation.Appearance(bodies[0]).IsNull());
}

TEST_F(RepresentationBuildTest, PolygonalBuildOfASubdivisionMeshAddsOneSetWithItsAppearance)
{
    auto& layer = Red();
    auto& mesh = objects.Make<DWGSchema_SubDMesh>();
    mesh.layer = &layer;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    mesh.faceList = {4, 0, 1, 2, 3};
    DWGModelG_LazyPartBuilder part((DWGModelG_InsertStack()));
    part.AddEntity(DWGModelG_LazyPartBuilder::ObjectHandle(&mesh));
    part.AddPolyRepresentation(1.0, part.InsertStack());

    const auto shapes = part.Part().PolyRepresentation().Get();
    ASSERT_EQ(shapes.size(), 1u);
    const ModelData_IndexedTriangleSet set = ModelData_IndexedTriangleSet::Cast(shapes[0]);
    ASSERT_FALSE(set.IsNull());
    EXPECT_EQ(set.NumberOfFaces(), 1u);
    ModelData_Color color;
    EXPECT_TRUE(set.Appearance().ToColor(color));
}

TEST_F(RepresentationBuildTest, EqualAppearancesWithinOneBuildShareOneStoredObject)
{
    auto& layer = Red();
    DWGModelG_LazyPartData data;
    data.entities.emplace_back(&Tetrahedron(&layer));
    data.entities.emplace_back(&Tetrahedron(&layer));
    ModelData_BRepRepresentation representation;
    Base_ProgressStatus status;
    DWGModelG_BRepRepresentationProvider::Build(data, representation, status);
    const ModelData_BodyList bodies = representation.Get();
    ASSERT_EQ(bodies.Size(), 2u);
    EXPECT_TRUE(representation.Appearance(bodies[0]).IsSame(representation.Appearance(bodies[1])));
}

TEST_F(RepresentationBuildTest, CancellingBeforeTheBuildGivesAnEmptyRepresentation)
{
    DWGModelG_LazyPartData data;
    data.entities.emplace_back(&Tetrahedron(nullptr));
    ModelData_BRepRepresentation representation;
    Base_ProgressStatus status;
    status.Cancel();
    DWGModelG_BRepRepresentationProvider::Build(data, representation, status);
    EXPECT_EQ(representation.Get().Size(), 0u);

    ModelData_PolyRepresentation poly;
    DWGModelG_PolyRepresentationProvider::Build(data, poly, status);
    EXPECT_TRUE(poly.Get().empty());
}

TEST_F(RepresentationBuildTest, BuildReportsOneStepPerEntity)
{
    DWGModelG_LazyPartData data;
    data.entities.emplace_back(&Tetrahedron(nullptr));
    data.entities.emplace_back(&objects.Make<DWGSchema_3DSolid>());
    ModelData_PolyRepresentation poly;
    Base_ProgressStatus status;
    std::vector<double> values;
    status.SetObserver([&](double v) { values.push_back(v); });
    DWGModelG_PolyRepresentationProvider::Build(data, poly, status);
    ASSERT_FALSE(values.empty());
    EXPECT_DOUBLE_EQ(values.back(), 100.0);
    EXPECT_EQ(poly.Get().size(), 1u);
}

TEST_F(RepresentationBuildTest, SolidWithoutACISDataGivesNothingAndTheNextEntityIsBuilt)
{
    DWGModelG_LazyPartData data;
    data.entities.emplace_back(&objects.Make<DWGSchema_3DSolid>());
    data.entities.emplace_back(&Tetrahedron(nullptr));
    ModelData_BRepRepresentation representation;
    Base_ProgressStatus status;
    DWGModelG_BRepRepresentationProvider::Build(data, representation, status);
    EXPECT_EQ(representation.Get().Size(), 1u);
}

TEST_F(RepresentationBuildTest, FilterCopiesPlacedBodiesWithSubshapeAndEntityAppearances)
{
    // The temporary model an ACIS transfer would give: an assembly placing a
    // part whose B-rep is a box with one coloured face.
    ModelData_Model temporary;
    ModelData_Part part(Base_UTF16String("box"));
    ModelData_BRepRepresentation source;
    const ModelData_Shape box = ModelData_BRepFromPolyProvider::Convert(CubeSet());
    ASSERT_FALSE(box.IsNull());
    source.Add(box);
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(box.Data(), TopAbs_FACE, faces);
    const ModelData_Shape face(faces(1));
    const ModelData_Appearance blue(ModelData_Color(0.0f, 0.0f, 1.0f));
    source.SetAppearance(face, blue);
    part.AddRepresentation(source);
    ModelData_Assembly assembly(Base_UTF16String("root"));
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(10.0, 0.0, 0.0));
    assembly.AddInstance(part, ModelData_Transformation(shift));
    // A sibling placed elsewhere: its placement does not carry over.
    gp_Trsf up;
    up.SetTranslation(gp_Vec(0.0, 0.0, 5.0));
    ModelData_Assembly empty(Base_UTF16String("empty"));
    assembly.AddInstance(empty, ModelData_Transformation(up));
    assembly.AddInstance(part);
    temporary.Content().AddRoot(assembly);

    auto& layer = Red();
    auto& solid = objects.Make<DWGSchema_3DSolid>();
    solid.layer = &layer;
    ModelData_BRepRepresentation target;
    ModelData_AppearanceRepository repository;
    RepresentationFilter filter(target, solid, repository, DWGModelG_InsertStack());
    temporary.Accept(filter);

    const ModelData_BodyList bodies = target.Get();
    ASSERT_EQ(bodies.Size(), 2u);
    Bnd_Box bounds;
    BRepBndLib::Add(bodies[0].Data(), bounds);
    double xmin, ymin, zmin, xmax, ymax, zmax;
    bounds.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    EXPECT_NEAR(xmin, 10.0, 1e-6);
    EXPECT_NEAR(xmax, 11.0, 1e-6);
    EXPECT_NEAR(zmin, 0.0, 1e-6);
    EXPECT_EQ(target.Appearance(face), blue);
    ModelData_Color color;
    ASSERT_TRUE(target.Appearance(bodies[0]).ToColor(color));
    EXPECT_FLOAT_EQ(color.R(), 1.0f);
    EXPECT_TRUE(target.Appearance(bodies[0]).IsSame(target.Appearance(bodies[1])));
    // Placed at the identity: the source's bodies as they are.
    EXPECT_EQ(CountOf(bodies[1].Data(), TopAbs_FACE), 6);
    EXPECT_TRUE(target.Appearance(bodies[1]).IsSame(target.Appearance(bodies[0])));
}

TEST_F(RepresentationBuildTest, ACISDataWithoutBodiesGivesNothing)
{
    auto& solid = objects.Make<DWGSchema_3DSolid>();
    solid.acisData = Base_MakeHandled<ACISBase_ParsedData>();
    ModelData_BRepRepresentation target;
    ModelData_AppearanceRepository repository;
    Base_ProgressStatus status;
    DWGModelG_ImportACISBody(solid, target, repository, status, 1.0, DWGModelG_InsertStack());
    EXPECT_EQ(target.Get().Size(), 0u);
}

TEST_F(RepresentationBuildTest, AnACISBodyBecomesItsSolidScaledWithTheEntityAppearance)
{
    auto& solid = objects.Make<DWGSchema_3DSolid>();
    solid.layer = &Red();
    std::string error;
    const char* const sat = acistest::kCylinderSAT;
    solid.acisData = ACISBase_Parser::Parse(std::vector<uint8_t>(sat, sat + std::strlen(sat)), error);
    ASSERT_FALSE(solid.acisData.IsNull()) << error;
    ModelData_BRepRepresentation target;
    ModelData_AppearanceRepository repository;
    Base_ProgressStatus status;
    DWGModelG_ImportACISBody(solid, target, repository, status, 2.0, DWGModelG_InsertStack());
    const ModelData_BodyList bodies = target.Get();
    ASSERT_EQ(bodies.Size(), 1u);
    // The cylinder of radius 1 and height 2, twice as large.
    EXPECT_EQ(bodies[0].Type(), TopAbs_SOLID);
    GProp_GProps properties;
    BRepGProp::VolumeProperties(bodies[0].Data(), properties);
    EXPECT_NEAR(properties.Mass(), 16 * M_PI, 1e-6);
    ModelData_Color color;
    ASSERT_TRUE(target.Appearance(bodies[0]).ToColor(color));
    EXPECT_FLOAT_EQ(color.R(), 1.0f);
}

} // namespace
