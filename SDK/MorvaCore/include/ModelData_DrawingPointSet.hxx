// A drawing element made of isolated 2D points.
#pragma once

#include <cstddef>
#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_DrawingElement.hxx"
#include "ModelData_Point2d.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingPointSet : public ModelData_DrawingElement
{
public:
    //! An empty set.
    ModelData_DrawingPointSet();
    //! The element as a point set; null when it is of another kind.
    explicit ModelData_DrawingPointSet(const ModelData_DrawingElement& element);
    ~ModelData_DrawingPointSet() override;

    void AddPoint(const ModelData_Point2d& point);
    std::size_t NumberOfPoints() const noexcept;
    //! The point at index (from 0); the origin for an index past the end.
    ModelData_Point2d Point(std::size_t index) const;
    const std::vector<ModelData_Point2d>& Points() const noexcept;

    static std::size_t GetTypeId() noexcept;
};

} // namespace morva
