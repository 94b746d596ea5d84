// An angular dimension: the angle at a centre between two points, drawn as an
// arc through the arc point.
#pragma once

#include <cstddef>

#include "Base_Macros.hxx"
#include "ModelData_DrawingDimension.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingAngularDimension : public ModelData_DrawingDimension
{
public:
    ModelData_DrawingAngularDimension(const ModelData_Point2d& center, const ModelData_Point2d& firstPoint,
                                      const ModelData_Point2d& secondPoint, const ModelData_Point2d& arcPoint,
                                      double angle);
    //! A null dimension.
    explicit ModelData_DrawingAngularDimension(std::nullptr_t) {}
    //! The element as this kind; null when it is of another kind.
    explicit ModelData_DrawingAngularDimension(const ModelData_DrawingElement& element);
    ~ModelData_DrawingAngularDimension() override;

    //! Setters do nothing on a null dimension; getters give the origin.
    ModelData_Point2d Center() const;
    void SetCenter(const ModelData_Point2d& point);
    ModelData_Point2d FirstPoint() const;
    void SetFirstPoint(const ModelData_Point2d& point);
    ModelData_Point2d SecondPoint() const;
    void SetSecondPoint(const ModelData_Point2d& point);
    ModelData_Point2d ArcPoint() const;
    void SetArcPoint(const ModelData_Point2d& point);
    //! The angle in radians (the measurement value).
    double Angle() const { return MeasurementValue(); }

    static std::size_t GetTypeId() noexcept;
};

} // namespace morva
