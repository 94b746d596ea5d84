// An arc-length dimension: the length of an arc about a centre, ending at the
// first point, drawn through the second point.
#pragma once

#include <cstddef>

#include "Base_Macros.hxx"
#include "ModelData_DrawingDimension.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingArcLengthDimension : public ModelData_DrawingDimension
{
public:
    enum ExtensionLineType : int
    {
        //! Extension lines parallel to each other.
        Parallel = 0,
        //! Extension lines along the radii.
        Radial = 1
    };

    ModelData_DrawingArcLengthDimension(const ModelData_Point2d& center, const ModelData_Point2d& firstPoint,
                                        const ModelData_Point2d& secondPoint, double measurement,
                                        ExtensionLineType extensionLine);
    //! A null dimension.
    explicit ModelData_DrawingArcLengthDimension(std::nullptr_t) {}
    //! The element as this kind; null when it is of another kind.
    explicit ModelData_DrawingArcLengthDimension(const ModelData_DrawingElement& element);
    ~ModelData_DrawingArcLengthDimension() override;

    //! Setters do nothing on a null dimension; getters give the origin.
    ModelData_Point2d Center() const;
    void SetCenter(const ModelData_Point2d& point);
    ModelData_Point2d FirstPoint() const;
    void SetFirstPoint(const ModelData_Point2d& point);
    ModelData_Point2d SecondPoint() const;
    void SetSecondPoint(const ModelData_Point2d& point);
    ExtensionLineType ExtensionLine() const;
    //! Whether a leader points from the text to the arc; false by default.
    bool HasPointer() const;
    void SetHasPointer(bool value);

    static std::size_t GetTypeId() noexcept;
};

} // namespace morva
