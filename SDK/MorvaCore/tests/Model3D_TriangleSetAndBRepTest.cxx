// Indexed polygon sets and the B-rep made from them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <ModelAlgo_TransformationApplier.hxx>
#include <ModelData_BRepFromPolyProvider.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <gp_Trsf.hxx>

using namespace morva;

namespace {

int CountOf(const ModelData_Shape& shape, TopAbs_ShapeEnum kind)
{
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape.Data(), kind, map);
    return map.Extent();
}

ModelData_IndexedTriangleSet Set(const std::vector<ModelData_Point>& points, const std::vector<int32_t>& indices,
                                 const std::vector<int32_t>& counts)
{
    ModelData_IndexedTriangleSet set;
    set.AddCoordinates(points.data(), static_cast<int32_t>(points.size()), indices.data(), counts.data(),
                       static_cast<int32_t>(counts.size()));
    return set;
}

const std::vector<ModelData_Point> kCube = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                                            {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
const std::vector<int32_t> kCubeFaces = {0, 2, 3, 1, 4, 5, 7, 6, 0, 1, 5, 4, 2, 6, 7, 3, 0, 4, 6, 2, 1, 3, 7, 5};

TEST(Model3DTriangleSetTest, FacesOfAnyCornerCountCountFromTheirOwnPoints)
{
    ModelData_IndexedTriangleSet set = Set({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}, {3});
    const ModelData_Point more[] = {{5, 5, 5}, {6, 5, 5}, {6, 6, 5}, {5, 6, 5}};
    const int32_t indices[] = {0, 1, 2, 3, 0, 1};
    const int32_t counts[] = {4, -2, 2};
    set.AddCoordinates(more, 4, indices, counts, 3);
    ASSERT_EQ(set.NumberOfFaces(), 4u);
    EXPECT_EQ(set.NumberOfVertices(), 7u);
    EXPECT_EQ(set.NumberOfFaceVertices(1), 4u);
    EXPECT_EQ(set.FaceVertexIndex(1, 0), 3);
    EXPECT_EQ(set.NumberOfFaceVertices(2), 0u);
    EXPECT_EQ(set.FaceVertexIndex(3, 1), 4);
    EXPECT_EQ(set.FaceVertexIndex(3, 2), -1);
    EXPECT_EQ(set.NumberOfFaceVertices(9), 0u);
    EXPECT_THROW(set.Coordinate(7), std::out_of_range);
}

TEST(Model3DBRepFromPolyTest, CubeBecomesOneShellOfSixFacesSharingTwelveEdges)
{
    const ModelData_Shape shape = ModelData_BRepFromPolyProvider::Convert(Set(kCube, kCubeFaces, {4, 4, 4, 4, 4, 4}));
    ASSERT_FALSE(shape.IsNull());
    EXPECT_EQ(shape.Type(), TopAbs_SHELL);
    EXPECT_EQ(CountOf(shape, TopAbs_FACE), 6);
    EXPECT_EQ(CountOf(shape, TopAbs_EDGE), 12);
    EXPECT_EQ(CountOf(shape, TopAbs_VERTEX), 8);
}

TEST(Model3DBRepFromPolyTest, PolygonsThatCannotBeFacesAreLeftOut)
{
    const double nan = std::nan("");
    const std::vector<ModelData_Point> points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, {nan, 0, 0}, {0, 0, 0}};
    struct Case
    {
        std::vector<int32_t> indices;
        std::vector<int32_t> counts;
        int faces;
    };
    const Case cases[] = {
        {{0, 1, 2}, {3}, 1},
        {{0, 1, 9}, {3}, 0},          // an index past the points
        {{0, 1, -1}, {3}, 0},         // a negative index
        {{0, 1, 3}, {3}, 0},          // no area
        {{0, 1, 4}, {3}, 0},          // a corner that is no number
        {{0, 1, 1, 2, 0}, {5}, 1},    // repeated corners are dropped
        {{0, 5, 1}, {3}, 0},          // two corners at one place
        {{0, 1}, {2}, 0},
        {{}, {0}, 0},
    };
    for (const Case& c : cases) {
        const ModelData_Shape shape = ModelData_BRepFromPolyProvider::Convert(Set(points, c.indices, c.counts));
        EXPECT_EQ(shape.IsNull() ? 0 : CountOf(shape, TopAbs_FACE), c.faces) << c.indices.size();
    }
}

TEST(Model3DBRepFromPolyTest, PolygonOutOfPlaneIsSplitIntoTriangles)
{
    const ModelData_Shape shape = ModelData_BRepFromPolyProvider::Convert(
        Set({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}}, {0, 1, 2, 3}, {4}));
    ASSERT_FALSE(shape.IsNull());
    EXPECT_EQ(CountOf(shape, TopAbs_FACE), 2);
    EXPECT_EQ(CountOf(shape, TopAbs_EDGE), 5);
}

TEST(Model3DTransformationApplierTest, MovesACopyAndKeepsTheShapeAtTheIdentity)
{
    const ModelData_Shape shape = ModelData_BRepFromPolyProvider::Convert(Set(kCube, kCubeFaces, {4, 4, 4, 4, 4, 4}));
    EXPECT_TRUE(ModelAlgo_TransformationApplier::Transform(shape, ModelData_Transformation()).IsEqual(shape));
    gp_Trsf trsf;
    trsf.SetScale(gp_Pnt(0, 0, 0), 2.0);
    const ModelData_Shape scaled = ModelAlgo_TransformationApplier::Transform(shape, ModelData_Transformation(trsf));
    ASSERT_FALSE(scaled.IsNull());
    EXPECT_FALSE(scaled.Data().IsSame(shape.Data()));
    EXPECT_EQ(CountOf(scaled, TopAbs_FACE), 6);
    EXPECT_TRUE(ModelAlgo_TransformationApplier::Transform(ModelData_Shape(), ModelData_Transformation(trsf)).IsNull());
}

} // namespace
