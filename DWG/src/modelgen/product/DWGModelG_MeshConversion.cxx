#include "DWGModelG_MeshConversion.hxx"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include <ModelData_Point.hxx>

#include "DWGBase_Types.hxx"
#include "DWGBase_VoidVisitor.hxx"
#include "DWGSchema_VertexPFace.hxx"
#include "DWGSchema_VertexPFaceFace.hxx"
#include "DWGSchema_VertexPolylineMesh.hxx"

namespace morva::internal {

namespace {

using Points = DWGBase_Vector<ModelData_Point>;
using Indices = DWGBase_Vector<int32_t>;

ModelData_Point Scaled(const DWGBase_Point3d& p, double scale)
{
    return ModelData_Point(p.x * scale, p.y * scale, p.z * scale);
}

// Faces under construction; a face with a corner outside the points is
// dropped.
class Faces
{
public:
    explicit Faces(std::size_t pointCount) : myPointCount(pointCount) {}

    void Reserve(std::size_t faces, std::size_t cornersPerFace)
    {
        counts.reserve(faces);
        indices.reserve(faces * cornersPerFace);
    }

    void Add(std::initializer_list<int64_t> corners)
    {
        for (int64_t corner : corners) {
            if (corner < 0 || static_cast<uint64_t>(corner) >= myPointCount) {
                return;
            }
        }
        for (int64_t corner : corners) {
            indices.push_back(static_cast<int32_t>(corner));
        }
        counts.push_back(static_cast<int32_t>(corners.size()));
    }

    //! Appends a face given as a run of indices; false when one is outside.
    bool AddRun(const int32_t* corners, std::size_t n)
    {
        for (std::size_t k = 0; k < n; ++k) {
            if (corners[k] < 0 || static_cast<uint64_t>(corners[k]) >= myPointCount) {
                return false;
            }
        }
        indices.insert(indices.end(), corners, corners + n);
        counts.push_back(static_cast<int32_t>(n));
        return true;
    }

    Indices indices;
    Indices counts;

private:
    std::size_t myPointCount;
};

ModelData_IndexedTriangleSet MakeSet(const Points& points, std::size_t pointCount, const Faces& faces)
{
    ModelData_IndexedTriangleSet set;
    set.AddCoordinates(points.data(), static_cast<int32_t>(pointCount), faces.indices.data(), faces.counts.data(),
                       static_cast<int32_t>(faces.counts.size()));
    return set;
}

// The quadrilaterals of a plain M x N grid with its closing faces.
void DWGModelG_MeshGrid(const DWGSchema_PolylineMesh& mesh, const Points& points, Faces& faces)
{
    const int64_t n = mesh.nVertexCount;
    const int64_t pointCount = static_cast<int64_t>(points.size());
    if (n <= 0) {
        return;
    }
    // Rows that lie within the points: a damaged mesh may state more.
    const int64_t m = std::min<int64_t>(mesh.mVertexCount, pointCount / n);
    faces.Reserve(static_cast<std::size_t>(m * n), 4);
    for (int64_t r = 0; r + 1 < m; ++r) {
        for (int64_t c = 0; c + 1 < n; ++c) {
            faces.Add({r * n + c, r * n + c + 1, (r + 1) * n + c + 1, (r + 1) * n + c});
        }
        if (mesh.flags == 48) {
            faces.Add({r * n + n - 1, r * n, (r + 1) * n, (r + 1) * n + n - 1});
        }
    }
    if (mesh.flags == 17 && m >= 2) {
        // The closing faces between the last row and the first.
        const int64_t last = pointCount - n;
        for (int64_t c = 0; c + 1 < n; ++c) {
            faces.Add({c, c + 1, last + c + 1, last + c});
        }
    }
}

// The faces between two consecutive rows of the smoothed grid.
void DWGModelG_MeshDensityRows(int64_t rowStart, int64_t nextRowStart, int64_t rowLength, Faces& faces)
{
    for (int64_t c = 0; c + 1 < rowLength; ++c) {
        faces.Add({rowStart + c, rowStart + c + 1, nextRowStart + c + 1, nextRowStart + c});
    }
}

// Collects the vertices and faces of one polyface mesh from its own list. A
// crafted list may hold any object; the accumulator enters no container but
// the mesh it was made for, so an insert there cannot make it walk blocks.
class DataAccumulator : public DWGBase_VoidVisitor<0>
{
public:
    DataAccumulator(Points& points, DWGBase_Vector<int32_t>& corners, DWGBase_Vector<int32_t>& counts, double scale)
        : myPoints(points), myCorners(corners), myCounts(counts), myScale(scale)
    {
    }

    using DWGBase_VoidVisitor<0>::operator();
    using DWGBase_VoidVisitor<0>::VisitEnter;

    bool VisitEnter(const DWGSchema_PolylinePFace&) override { return WalkPath().Depth() == 1; }

    void operator()(const DWGSchema_VertexPFace& vertex) override { myPoints.push_back(Scaled(vertex.point, myScale)); }

    void operator()(const DWGSchema_VertexPFaceFace& face) override
    {
        int32_t n = 0;
        for (int16_t value : face.vertexIndices) {
            if (value != 0) {
                myCorners.push_back(std::abs(static_cast<int32_t>(value)) - 1);
                ++n;
            }
        }
        myCounts.push_back(n);
    }

private:
    Points& myPoints;
    DWGBase_Vector<int32_t>& myCorners;
    DWGBase_Vector<int32_t>& myCounts;
    double myScale;
};

} // namespace

ModelData_IndexedTriangleSet DWGModelG_MeshFromPolylineMesh(const DWGSchema_PolylineMesh& mesh, double lengthScale)
{
    if (mesh.curveType != DWGSchema_PolylineMesh::NoSmoothing
        && mesh.curveType != DWGSchema_PolylineMesh::QuadraticBSpline) {
        return ModelData_IndexedTriangleSet();
    }
    Points points;
    points.reserve(mesh.children.size());
    for (const DWGSchema_Object* child : mesh.children) {
        if (const auto* vertex = dynamic_cast<const DWGSchema_VertexPolylineMesh*>(child)) {
            points.push_back(Scaled(vertex->point, lengthScale));
        }
    }
    if (mesh.curveType == DWGSchema_PolylineMesh::NoSmoothing) {
        Faces faces(points.size());
        DWGModelG_MeshGrid(mesh, points, faces);
        return MakeSet(points, points.size(), faces);
    }
    // The smoothed surface: the first Md x Nd points in rows of Nd, as far as
    // the mesh has points.
    const int64_t nd = mesh.nDensity;
    const int64_t rows = nd > 0 ? std::min<int64_t>(mesh.mDensity, static_cast<int64_t>(points.size()) / nd) : 0;
    const std::size_t used = static_cast<std::size_t>(rows * nd);
    Faces faces(used);
    faces.Reserve(used, 4);
    for (int64_t i = 0; i + 1 < rows; ++i) {
        DWGModelG_MeshDensityRows(i * nd, (i + 1) * nd, nd, faces);
    }
    return MakeSet(points, used, faces);
}

ModelData_IndexedTriangleSet DWGModelG_MeshFromPolyFaceMesh(const DWGSchema_PolylinePFace& mesh, double lengthScale)
{
    Points points;
    DWGBase_Vector<int32_t> corners;
    DWGBase_Vector<int32_t> counts;
    // The stated counts only size the reservations, within what the
    // children can hold.
    points.reserve(std::min<std::size_t>(mesh.vertexCount, mesh.children.size()));
    counts.reserve(std::min<std::size_t>(mesh.faceCount, mesh.children.size()));
    corners.reserve(counts.capacity() * 4);
    DataAccumulator accumulator(points, corners, counts, lengthScale);
    mesh.Accept(accumulator);

    Faces faces(points.size());
    std::size_t start = 0;
    for (int32_t n : counts) {
        faces.AddRun(corners.data() + start, static_cast<std::size_t>(n));
        start += static_cast<std::size_t>(n);
    }
    return MakeSet(points, points.size(), faces);
}

ModelData_IndexedTriangleSet DWGModelG_MeshFromSubDMesh(const DWGSchema_SubDMesh& mesh, double lengthScale)
{
    Points points;
    points.reserve(mesh.vertices.size());
    for (const DWGBase_Point3d& vertex : mesh.vertices) {
        points.push_back(Scaled(vertex, lengthScale));
    }
    Faces faces(points.size());
    const DWGBase_Vector<int32_t>& list = mesh.faceList;
    faces.Reserve(list.size() / 4 + 1, 3);
    std::size_t at = 0;
    while (at < list.size()) {
        const int32_t n = list[at++];
        if (n < 0 || static_cast<std::size_t>(n) > list.size() - at) {
            break;
        }
        faces.AddRun(list.data() + at, static_cast<std::size_t>(n));
        at += static_cast<std::size_t>(n);
    }
    return MakeSet(points, points.size(), faces);
}

std::optional<ModelData_IndexedTriangleSet> DWGModelG_MeshOf(const DWGSchema_Object& entity, double lengthScale)
{
    if (const auto* mesh = dynamic_cast<const DWGSchema_PolylineMesh*>(&entity)) {
        return DWGModelG_MeshFromPolylineMesh(*mesh, lengthScale);
    }
    if (const auto* mesh = dynamic_cast<const DWGSchema_PolylinePFace*>(&entity)) {
        return DWGModelG_MeshFromPolyFaceMesh(*mesh, lengthScale);
    }
    if (const auto* mesh = dynamic_cast<const DWGSchema_SubDMesh*>(&entity)) {
        return DWGModelG_MeshFromSubDMesh(*mesh, lengthScale);
    }
    return std::nullopt;
}

} // namespace morva::internal
