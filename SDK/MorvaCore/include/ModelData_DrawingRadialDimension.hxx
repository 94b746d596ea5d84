// A radial dimension: the radius from a centre (first point) to a point on the
// circle (second point), with its text at the third point.
#pragma once

#include <cstddef>

#include "Base_Macros.hxx"
#include "ModelData_DrawingDimension.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingRadialDimension : public ModelData_DrawingDimension
{
public:
    ModelData_DrawingRadialDimension(const ModelData_Point2d& firstPoint, const ModelData_Point2d& secondPoint,
                                     const ModelData_Point2d& thirdPoint, double measurement);
    //! A null dimension.
    explicit ModelData_DrawingRadialDimension(std::nullptr_t) {}
    //! The element as this kind; null when it is of another kind.
    explicit ModelData_DrawingRadialDimension(const ModelData_DrawingElement& element);
    ~ModelData_DrawingRadialDimension() override;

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
