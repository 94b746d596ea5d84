// Indexed polygons over a point list: despite the name, faces of any number
// of corners, each given by its count of indices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_Point.hxx"
#include "ModelData_PolyVertexSet.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_IndexedTriangleSetImpl : public ModelData_PolyVertexSetImpl
{
public:
    ~ModelData_IndexedTriangleSetImpl() override;

    //! Indices of all faces, face after face.
    std::vector<int32_t> indices;
    //! Where each face's indices start in indices, and one entry past the last.
    std::vector<std::size_t> faceStarts{0};
};

class MORVACORE_EXPORT ModelData_IndexedTriangleSet : public ModelData_PolyVertexSet
{
public:
    ~ModelData_IndexedTriangleSet() override;
    //! A new, empty set.
    ModelData_IndexedTriangleSet();
    static ModelData_IndexedTriangleSet Cast(const ModelData_PolyShape& shape);

    //! Appends points and faces. The faces' indices count from the first of
    //! the points given here; counts gives each face's number of indices,
    //! and indices holds the sum of the counts. A negative count is taken as
    //! zero. Indices are kept as given, also those outside the points: a
    //! reader of the set checks them (IsValidIndex).
    void AddCoordinates(const ModelData_Point* points, int32_t pointCount, const int32_t* indices,
                        const int32_t* counts, int32_t faceCount);

    std::size_t NumberOfFaces() const noexcept;
    //! Number of indices of a face; 0 for a face past the last.
    std::size_t NumberOfFaceVertices(std::size_t face) const noexcept;
    //! Point index of corner of face; -1 past the face's corners.
    int32_t FaceVertexIndex(std::size_t face, std::size_t corner) const noexcept;
    //! Whether index names one of the set's points.
    bool IsValidIndex(int32_t index) const noexcept;

    ModelData_IndexedTriangleSetImpl* TriangleSetImpl() const noexcept;

private:
    //! The set of an implementation; null for a null implementation.
    explicit ModelData_IndexedTriangleSet(std::shared_ptr<ModelData_IndexedTriangleSetImpl> impl);
};

} // namespace morva
