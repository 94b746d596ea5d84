// A polygonal shape made of points, with an appearance of its own.
#pragma once

#include <memory>
#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_Appearance.hxx"
#include "ModelData_Point.hxx"
#include "ModelData_PolyShape.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_PolyVertexSetImpl : public ModelData_PolyShapeImpl
{
public:
    ~ModelData_PolyVertexSetImpl() override;

    std::vector<ModelData_Point> points;
    ModelData_Appearance appearance;
};

class MORVACORE_EXPORT ModelData_PolyVertexSet : public ModelData_PolyShape
{
public:
    ~ModelData_PolyVertexSet() override;
    //! A null set.
    ModelData_PolyVertexSet() = default;
    explicit ModelData_PolyVertexSet(std::shared_ptr<ModelData_PolyVertexSetImpl> impl);
    //! The set of a polygonal shape; null when the shape is of another kind.
    static ModelData_PolyVertexSet Cast(const ModelData_PolyShape& shape);

    //! Does nothing on a null set.
    void SetAppearance(const ModelData_Appearance& appearance);
    ModelData_Appearance Appearance() const;

    std::size_t NumberOfVertices() const noexcept;
    //! Valid for 0 <= index < NumberOfVertices().
    const ModelData_Point& Coordinate(std::size_t index) const;

    ModelData_PolyVertexSetImpl* VertexSetImpl() const noexcept;
};

} // namespace morva
