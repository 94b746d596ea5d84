/*
 * Implements polygonal shapes: a vertex set with points and an appearance, and a face set that
 * adds indexed faces to it. Faces are stored flat, with all corner indices in one array and a
 * second array marking where each face starts. AddCoordinates appends to these arrays, and the
 * query methods derive counts and corners from them. Cast checks the real object type and gives a
 * null shape on a mismatch.
 */
#include "ModelData_PolyShape.hxx"

#include <stdexcept>

#include "ModelData_IndexedTriangleSet.hxx"
#include "ModelData_PolyVertexSet.hxx"

namespace morva {

ModelData_PolyShapeImpl::~ModelData_PolyShapeImpl() = default;
ModelData_PolyVertexSetImpl::~ModelData_PolyVertexSetImpl() = default;
ModelData_IndexedTriangleSetImpl::~ModelData_IndexedTriangleSetImpl() = default;

ModelData_PolyShape::ModelData_PolyShape(std::shared_ptr<ModelData_PolyShapeImpl> impl)
    : ModelData_BaseObject(std::move(impl))
{
}

ModelData_PolyVertexSet::ModelData_PolyVertexSet(std::shared_ptr<ModelData_PolyVertexSetImpl> impl)
    : ModelData_PolyShape(std::move(impl))
{
}

ModelData_PolyVertexSet ModelData_PolyVertexSet::Cast(const ModelData_PolyShape& shape)
{
    // A triangle set also passes, because its object derives from the vertex set object.
    return ModelData_PolyVertexSet(std::dynamic_pointer_cast<ModelData_PolyVertexSetImpl>(shape.SharedImpl()));
}

void ModelData_PolyVertexSet::SetAppearance(const ModelData_Appearance& appearance)
{
    if (auto* impl = VertexSetImpl()) {
        impl->appearance = appearance;
    }
}

ModelData_Appearance ModelData_PolyVertexSet::Appearance() const
{
    const auto* impl = VertexSetImpl();
    return impl ? impl->appearance : ModelData_Appearance();
}

std::size_t ModelData_PolyVertexSet::NumberOfVertices() const noexcept
{
    const auto* impl = VertexSetImpl();
    return impl ? impl->points.size() : 0;
}

const ModelData_Point& ModelData_PolyVertexSet::Coordinate(std::size_t index) const
{
    const auto* impl = VertexSetImpl();
    if (!impl || index >= impl->points.size()) {
        // A reference is returned, so there is no default value to fall back on as in the other
        // getters.
        throw std::out_of_range("point index past the points of the set");
    }
    return impl->points[index];
}

ModelData_PolyVertexSetImpl* ModelData_PolyVertexSet::VertexSetImpl() const noexcept
{
    return ImplAs<ModelData_PolyVertexSetImpl>();
}

ModelData_IndexedTriangleSet::ModelData_IndexedTriangleSet()
    : ModelData_PolyVertexSet(std::make_shared<ModelData_IndexedTriangleSetImpl>())
{
}

ModelData_IndexedTriangleSet::ModelData_IndexedTriangleSet(std::shared_ptr<ModelData_IndexedTriangleSetImpl> impl)
    : ModelData_PolyVertexSet(std::move(impl))
{
}

ModelData_IndexedTriangleSet ModelData_IndexedTriangleSet::Cast(const ModelData_PolyShape& shape)
{
    return ModelData_IndexedTriangleSet(
        std::dynamic_pointer_cast<ModelData_IndexedTriangleSetImpl>(shape.SharedImpl()));
}

// Can be called repeatedly. Indices count from the start of the points passed in the same call.
// Points may also be added without faces.
void ModelData_IndexedTriangleSet::AddCoordinates(const ModelData_Point* points, int32_t pointCount,
                                                  const int32_t* indices, const int32_t* counts, int32_t faceCount)
{
    auto* impl = TriangleSetImpl();
    if (!impl) {
        return;
    }
    // Taken before the insertion, since it is the offset for this batch: with 4 points present,
    // index 2 is stored as 6.
    const std::size_t first = impl->points.size();
    if (points && pointCount > 0) {
        impl->points.insert(impl->points.end(), points, points + pointCount);
    }
    if (!counts || faceCount <= 0) {
        return;
    }
    std::size_t used = 0;
    for (int32_t face = 0; face < faceCount; ++face) {
        // A count of zero or less becomes an empty face, so later faces keep their numbers.
        const std::size_t n = counts[face] > 0 ? static_cast<std::size_t>(counts[face]) : 0;
        if (n > 0 && !indices) {
            // Faces with corners need indices; empty faces recorded before this one stay.
            break;
        }
        for (std::size_t k = 0; k < n; ++k) {
            // The sum is formed in 64 bits so that it cannot overflow; a result too large for
            // int32_t is stored as -1, which IsValidIndex rejects.
            const int64_t index = static_cast<int64_t>(indices[used + k]) + static_cast<int64_t>(first);
            impl->indices.push_back(index > INT32_MAX ? -1 : static_cast<int32_t>(index));
        }
        used += n;
        // Records the end of this face, which is the start of the next. Counts 3 and 4 turn starts
        // {0} into {0, 3, 7}.
        impl->faceStarts.push_back(impl->indices.size());
    }
}

std::size_t ModelData_IndexedTriangleSet::NumberOfFaces() const noexcept
{
    const auto* impl = TriangleSetImpl();
    // The start array has one entry more than there are faces, so it must never be empty.
    return impl ? impl->faceStarts.size() - 1 : 0;
}

std::size_t ModelData_IndexedTriangleSet::NumberOfFaceVertices(std::size_t face) const noexcept
{
    const auto* impl = TriangleSetImpl();
    if (!impl || face + 1 >= impl->faceStarts.size()) {
        return 0;
    }
    // With starts {0, 3, 7}, face 1 has 7 - 3 = 4 corners.
    return impl->faceStarts[face + 1] - impl->faceStarts[face];
}

int32_t ModelData_IndexedTriangleSet::FaceVertexIndex(std::size_t face, std::size_t corner) const noexcept
{
    // Also covers a missing object and a face out of range, as both report zero corners; the
    // accesses below depend on it.
    if (corner >= NumberOfFaceVertices(face)) {
        return -1;
    }
    const auto* impl = TriangleSetImpl();
    return impl->indices[impl->faceStarts[face] + corner];
}

bool ModelData_IndexedTriangleSet::IsValidIndex(int32_t index) const noexcept
{
    // Stored indices are not checked on adding, so test them here before passing them to
    // Coordinate, which throws.
    return index >= 0 && static_cast<std::size_t>(index) < NumberOfVertices();
}

ModelData_IndexedTriangleSetImpl* ModelData_IndexedTriangleSet::TriangleSetImpl() const noexcept
{
    return ImplAs<ModelData_IndexedTriangleSetImpl>();
}

ModelData_PolyShape::~ModelData_PolyShape() = default;

ModelData_PolyVertexSet::~ModelData_PolyVertexSet() = default;

ModelData_IndexedTriangleSet::~ModelData_IndexedTriangleSet() = default;

} // namespace morva
