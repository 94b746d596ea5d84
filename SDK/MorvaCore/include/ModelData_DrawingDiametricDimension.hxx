// A diametric dimension: the diameter between two points of a circle, with
// its text at the third point.
#pragma once

#include <cstddef>

#include "Base_Macros.hxx"
#include "ModelData_DrawingDimension.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingDiametricDimension : public ModelData_DrawingDimension
{
public:
    ModelData_DrawingDiametricDimension(const ModelData_Point2d& firstPoint, const ModelData_Point2d& secondPoint,
                                        const ModelData_Point2d& thirdPoint, double measurement);
    //! A null dimension.
    explicit ModelData_DrawingDiametricDimension(std::nullptr_t) {}
    //! The element as this kind; null when it is of another kind.
    explicit ModelData_DrawingDiametricDimension(const ModelData_DrawingElement& element);
    ~ModelData_DrawingDiametricDimension() override;

    //! Setters do nothing on a null dimension; getters give the origin.
    ModelData_Point2d FirstPoint() const;
    void SetFirstPoint(const ModelData_Point2d& point);
    ModelData_Point2d SecondPoint() const;
    void SetSecondPoint(const ModelData_Point2d& point);
    ModelData_Point2d ThirdPoint() const;
    void SetThirdPoint(const ModelData_Point2d& point);
    //! Whether the dimension line starts at the centre; false by default.
    bool StartsFromCenter() const;
    void SetStartsFromCenter(bool value);

    static std::size_t GetTypeId() noexcept;
};

} // namespace morva
