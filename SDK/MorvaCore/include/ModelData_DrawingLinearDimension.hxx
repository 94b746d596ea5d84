// A linear dimension: the distance between two reference points, measured
// horizontally, vertically or along their direction, drawn through a point of
// the dimension line.
#pragma once

#include <cstddef>

#include "Base_Macros.hxx"
#include "ModelData_DrawingDimension.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingLinearDimension : public ModelData_DrawingDimension
{
public:
    enum RotationType : int
    {
        //! Measured along x.
        Horizontal = 0,
        //! Measured along y.
        Vertical = 1,
        //! Measured along the reference points' direction.
        Rotated = 2
    };

    ModelData_DrawingLinearDimension(const ModelData_Point2d& firstReferencePoint,
                                     const ModelData_Point2d& secondReferencePoint,
                                     const ModelData_Point2d& dimensionLinePoint, double measurement,
                                     RotationType rotation);
    //! A null dimension.
    explicit ModelData_DrawingLinearDimension(std::nullptr_t) {}
    //! The element as this kind; null when it is of another kind.
    explicit ModelData_DrawingLinearDimension(const ModelData_DrawingElement& element);
    ~ModelData_DrawingLinearDimension() override;

    //! Setters do nothing on a null dimension; getters give the origin.
    ModelData_Point2d FirstReferencePoint() const;
    void SetFirstReferencePoint(const ModelData_Point2d& point);
    ModelData_Point2d SecondReferencePoint() const;
    void SetSecondReferencePoint(const ModelData_Point2d& point);
    ModelData_Point2d DimensionLinePoint() const;
    void SetDimensionLinePoint(const ModelData_Point2d& point);
    RotationType Rotation() const;

    static std::size_t GetTypeId() noexcept;
};

} // namespace morva
