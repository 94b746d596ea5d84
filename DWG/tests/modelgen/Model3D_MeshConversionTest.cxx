// Polygon, polyface and subdivision meshes as indexed polygon sets.
#include <gtest/gtest.h>

#include <vector>

#include "DWGModelG_MeshConversion.hxx"
#include "DWGSchema_VertexPFace.hxx"
#include "DWGSchema_VertexPFaceFace.hxx"
#include "DWGSchema_VertexPolylineMesh.hxx"
#include "Model3DTest_Objects.hxx"

using namespace model3dtest;

namespace {

using Faces = std::vector<std::vector<int32_t>>;

// Copies the faces into nested lists so that a test can compare a whole set with a literal. A face
// without corners stays as an empty list, which keeps the number and order of the faces visible.
Faces FacesOf(const ModelData_IndexedTriangleSet& set)
{
    Faces faces;
    for (std::size_t f = 0; f < set.NumberOfFaces(); ++f) {
        std::vector<int32_t> face;
        for (std::size_t k = 0; k < set.NumberOfFaceVertices(f); ++k) {
            face.push_back(set.FaceVertexIndex(f, k));
        }
        faces.push_back(face);
    }
    return faces;
}

class MeshConversionTest : public ::testing::Test
{
protected:
    // Points run along n first: with n = 4, point 6 lies at (2, 1). The number of vertices is
    // given apart from m and n so that a mesh can state more or fewer points than it has; n must
    // not be 0 when there are vertices.
    DWGSchema_PolylineMesh& Grid(uint16_t m, uint16_t n, uint16_t flags, std::size_t vertices)
    {
        auto& mesh = objects.Make<DWGSchema_PolylineMesh>();
        mesh.mVertexCount = m;
        mesh.nVertexCount = n;
        mesh.flags = flags;
        for (std::size_t i = 0; i < vertices; ++i) {
            auto& vertex = objects.Make<DWGSchema_VertexPolylineMesh>();
            vertex.point = {static_cast<double>(i % n), static_cast<double>(i / n), 0.0};
            mesh.children.push_back(&vertex);
        }
        return mesh;
    }

    // Puts all vertices before the face records in one child list. Corners are 1-based and may be
    // negative or 0. At most four are copied, and for a shorter list the tests count on the
    // remaining corners of a new record being 0.
    DWGSchema_PolylinePFace& PolyFace(std::size_t vertices, const std::vector<std::vector<int16_t>>& faces)
    {
        auto& mesh = objects.Make<DWGSchema_PolylinePFace>();
        mesh.vertexCount = static_cast<uint16_t>(vertices);
        mesh.faceCount = static_cast<uint16_t>(faces.size());
        for (std::size_t i = 0; i < vertices; ++i) {
            auto& vertex = objects.Make<DWGSchema_VertexPFace>();
            vertex.point = {static_cast<double>(i), static_cast<double>(i * i), 1.0};
            mesh.children.push_back(&vertex);
        }
        for (const auto& corners : faces) {
            auto& face = objects.Make<DWGSchema_VertexPFaceFace>();
            for (std::size_t k = 0; k < 4 && k < corners.size(); ++k) {
                face.vertexIndices[k] = corners[k];
            }
            mesh.children.push_back(&face);
        }
        return mesh;
    }

    // The face list is flat: a corner count, then that many 0-based vertex indices, then the next
    // count. It is copied unchecked so that damaged lists reach the conversion as written.
    DWGSchema_SubDMesh& SubD(std::size_t vertices, const std::vector<int32_t>& faceList)
    {
        auto& mesh = objects.Make<DWGSchema_SubDMesh>();
        for (std::size_t i = 0; i < vertices; ++i) {
            mesh.vertices.push_back({static_cast<double>(i), 0.0, 0.0});
        }
        mesh.faceList.assign(faceList.begin(), faceList.end());
        return mesh;
    }

    Objects objects;
};

TEST_F(MeshConversionTest, PlainGridsAndTheirClosingFaces)
{
    // The corners go round the cell, (0,0), (1,0), (1,1), (0,1), which is why point 3 comes before
    // point 2.
    EXPECT_EQ(FacesOf(DWGModelG_MeshFromPolylineMesh(Grid(2, 2, 16, 4), 1.0)), (Faces{{0, 1, 3, 2}}));

    // Three rows of four points have 2 x 3 = 6 cells between them.
    const Faces open = FacesOf(DWGModelG_MeshFromPolylineMesh(Grid(3, 4, 49, 12), 1.0));
    EXPECT_EQ(open.size(), 6u);

    // Each of the two row gaps gets a fourth face from its last column back to its first, 2 x 4 =
    // 8. It follows the cells of its own gap, so the first one is at index 3.
    const Faces closedN = FacesOf(DWGModelG_MeshFromPolylineMesh(Grid(3, 4, 48, 12), 1.0));
    ASSERT_EQ(closedN.size(), 8u);
    EXPECT_EQ(closedN[3], (std::vector<int32_t>{3, 0, 4, 7}));

    // Here the last row is joined back to the first, 3 x 3 = 9. These faces come after the six
    // ordinary cells and start on the first row, so index 6 joins points 0 and 1 to 9 and 8.
    const Faces closedM = FacesOf(DWGModelG_MeshFromPolylineMesh(Grid(3, 4, 17, 12), 1.0));
    ASSERT_EQ(closedM.size(), 9u);
    EXPECT_EQ(closedM[6], (std::vector<int32_t>{0, 1, 9, 8}));
    EXPECT_EQ(closedM[8], (std::vector<int32_t>{2, 3, 11, 10}));
}

TEST_F(MeshConversionTest, GridPointsAreScaled)
{
    // Point 3 is made at (1, 1), so a factor of 10 must bring it to (10, 10).
    const ModelData_IndexedTriangleSet set = DWGModelG_MeshFromPolylineMesh(Grid(2, 2, 0, 4), 10.0);
    ASSERT_EQ(set.NumberOfVertices(), 4u);
    EXPECT_DOUBLE_EQ(set.Coordinate(3).X(), 10.0);
    EXPECT_DOUBLE_EQ(set.Coordinate(3).Y(), 10.0);
}

TEST_F(MeshConversionTest, SmoothedSurfacesOtherThanQuadraticGiveAnEmptySet)
{
    // The vertices must be gone as well as the faces, although the mesh has four points.
    for (uint16_t type : {uint16_t(6), uint16_t(8), uint16_t(7)}) {
        auto& mesh = Grid(2, 2, 0, 4);
        mesh.curveType = type;
        const ModelData_IndexedTriangleSet set = DWGModelG_MeshFromPolylineMesh(mesh, 1.0);
        EXPECT_EQ(set.NumberOfVertices(), 0u);
        EXPECT_EQ(set.NumberOfFaces(), 0u);
    }
}

TEST_F(MeshConversionTest, QuadraticSurfaceJoinsTheDensityRowsWithinItsPoints)
{
    // The mesh has 13 points in all. The densities, not the 2 by 2 counts, give the size of the
    // result: 3 x 3 = 9 vertices and 2 x 2 = 4 faces.
    auto& mesh = Grid(2, 2, 0, 4 + 9);
    mesh.curveType = DWGSchema_PolylineMesh::QuadraticBSpline;
    mesh.mDensity = 3;
    mesh.nDensity = 3;
    ModelData_IndexedTriangleSet set = DWGModelG_MeshFromPolylineMesh(mesh, 1.0);
    EXPECT_EQ(set.NumberOfVertices(), 9u);
    EXPECT_EQ(FacesOf(set), (Faces{{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}}));

    // More density than points: only the rows that exist.
    mesh.mDensity = 100;
    // Thirteen points fill two whole rows of 5, so 10 vertices remain with 1 x 4 = 4 faces between
    // them, and the 3 points left over are dropped.
    mesh.nDensity = 5;
    set = DWGModelG_MeshFromPolylineMesh(mesh, 1.0);
    EXPECT_EQ(set.NumberOfVertices(), 10u);
    EXPECT_EQ(set.NumberOfFaces(), 4u);
    // A row length of 0 must end in no faces, not in a division by it.
    mesh.nDensity = 0;
    EXPECT_EQ(DWGModelG_MeshFromPolylineMesh(mesh, 1.0).NumberOfFaces(), 0u);
}

TEST_F(MeshConversionTest, GridThatStatesMoreVerticesThanItHasStaysWithinItsPoints)
{
    // 65535 x 65535 does not fit in a signed 32-bit integer, so the indices have to be bounded by
    // the six real points and not by the stated product. The loop accepts any number of faces,
    // even none.
    const ModelData_IndexedTriangleSet set = DWGModelG_MeshFromPolylineMesh(Grid(65535, 65535, 17, 6), 1.0);
    for (std::size_t f = 0; f < set.NumberOfFaces(); ++f) {
        for (std::size_t k = 0; k < set.NumberOfFaceVertices(f); ++k) {
            EXPECT_TRUE(set.IsValidIndex(set.FaceVertexIndex(f, k)));
        }
    }
    // Two points do not fill even one row of four, so there is nothing to join.
    EXPECT_EQ(DWGModelG_MeshFromPolylineMesh(Grid(3, 4, 17, 2), 1.0).NumberOfFaces(), 0u);
}

TEST_F(MeshConversionTest, PolyfaceFacesDropSignsAndEmptyCorners)
{
    // A corner c becomes index |c| - 1, so -2 gives 1, and the 0 at the end is skipped.
    EXPECT_EQ(FacesOf(DWGModelG_MeshFromPolyFaceMesh(PolyFace(3, {{1, -2, 3, 0}}), 1.0)), (Faces{{0, 1, 2}}));
    EXPECT_EQ(FacesOf(DWGModelG_MeshFromPolyFaceMesh(PolyFace(4, {{1, 2, -3, 4}}), 1.0)), (Faces{{0, 1, 2, 3}}));
    // A face whose corners are all 0 stays as an empty face instead of vanishing, and one with two
    // corners is kept too.
    EXPECT_EQ(FacesOf(DWGModelG_MeshFromPolyFaceMesh(PolyFace(4, {{0, 0, 0, 0}, {1, 2}}), 1.0)),
              (Faces{{}, {0, 1}}));
    // A mesh without faces still delivers its points; z is made as 1.0 and doubled by the scale.
    const ModelData_IndexedTriangleSet set = DWGModelG_MeshFromPolyFaceMesh(PolyFace(2, {}), 2.0);
    EXPECT_DOUBLE_EQ(set.Coordinate(1).Z(), 2.0);
}

TEST_F(MeshConversionTest, PolyfaceFaceNamingAMissingVertexIsLeftOut)
{
    // One bad corner drops the whole face, not just that corner, and the good face between the two
    // bad ones survives. The absolute value of -32768 is 32768, one more than int16_t can hold, so
    // it must be taken in a wider type.
    EXPECT_EQ(FacesOf(DWGModelG_MeshFromPolyFaceMesh(PolyFace(3, {{1, 2, 9}, {1, 2, 3}, {-32768, 1, 2}}), 1.0)),
              (Faces{{0, 1, 2}}));
}

TEST_F(MeshConversionTest, SubdivisionFaceLists)
{
    // The leading 4 takes 0, 1, 2, 3; the next entry, 3, is again a count and takes 1, 4, 2.
    EXPECT_EQ(FacesOf(DWGModelG_MeshFromSubDMesh(SubD(5, {4, 0, 1, 2, 3, 3, 1, 4, 2}), 1.0)),
              (Faces{{0, 1, 2, 3}, {1, 4, 2}}));
    // A count of 0 uses up only itself and gives an empty face, so the walk goes on with the 3
    // after it.
    EXPECT_EQ(FacesOf(DWGModelG_MeshFromSubDMesh(SubD(3, {0, 3, 0, 1, 2}), 1.0)), (Faces{{}, {0, 1, 2}}));
}

TEST_F(MeshConversionTest, DamagedSubdivisionFaceListsStopAtTheirEnd)
{
    struct Case
    {
        std::vector<int32_t> list;
        std::size_t faces;
    };
    // Faces read before the damage are kept. In the third list the dropped face's indices are
    // still passed over, so the next count is found and its face is the one that remains. Adding
    // 0x7FFFFFFF to a list position in 32 bits would overflow, so the count has to be compared
    // with what is left.
    const Case cases[] = {
        {{3, 0, 1, 2, 5, 0, 1}, 1},        // the last face runs past the list
        {{3, 0, 1, 2, -1, 0, 1, 2}, 1},    // a negative count ends the walk
        {{3, 0, 1, 7, 3, 0, 1, 2}, 1},     // an index past the vertices drops its face
        {{0x7FFFFFFF}, 0},
        {{}, 0},
    };
    // Each mesh has three vertices, so only the indices 0 to 2 are valid.
    for (const Case& c : cases) {
        EXPECT_EQ(DWGModelG_MeshFromSubDMesh(SubD(3, c.list), 1.0).NumberOfFaces(), c.faces);
    }
}

} // namespace
