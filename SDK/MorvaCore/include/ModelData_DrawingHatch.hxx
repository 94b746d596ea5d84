// A hatched area of a drawing: boundary contours, each outer or inner, filled
// solid or with a predefined or user-defined line pattern.
#pragma once

#include <cstddef>
#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_DrawingElement.hxx"
#include "ModelData_DrawingHatchDefinitionLine.hxx"
#include "ModelData_DrawingPiecewiseContour.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingHatch : public ModelData_DrawingElement
{
public:
    enum PatternType : int
    {
        Solid = 0,
        ANSI31 = 1,
        ANSI32 = 2,
        ANSI33 = 3,
        ANSI34 = 4,
        ANSI35 = 5,
        ANSI36 = 6,
        ANSI37 = 7,
        ANSI38 = 8,
        ISO02 = 9,
        ISO03 = 10,
        ISO04 = 11,
        ISO05 = 12,
        ISO06 = 13,
        ISO07 = 14,
        ISO08 = 15,
        ISO09 = 16,
        ISO10 = 17,
        ISO11 = 18,
        ISO12 = 19,
        ISO13 = 20,
        ISO14 = 21,
        ISO15 = 22,
        //! Described by the hatch's definition lines.
        UserDefined = 1000
    };

    enum StyleType : int
    {
        Normal = 0,
        //! Pattern lines turned upright.
        Vertical = 1,
        //! Pattern lines doubled crosswise.
        Double = 2
    };

    enum ContourType : int
    {
        Inner = 0,
        Outer = 1
    };

    ~ModelData_DrawingHatch() override;
    //! A hatch without contours: solid, angle 0, scale 1, normal style.
    ModelData_DrawingHatch();
    //! A null hatch.
    explicit ModelData_DrawingHatch(std::nullptr_t) {}
    //! The element as a hatch; null when it is of another kind.
    explicit ModelData_DrawingHatch(const ModelData_DrawingElement& element);

    //! Appends a contour; a null contour is not added.
    void AddContour(const ModelData_DrawingPiecewiseContour& contour, ContourType type);
    std::size_t NumberOfContours() const noexcept;
    //! The contour at index (from 0); a null contour past the end.
    ModelData_DrawingPiecewiseContour Contour(std::size_t index) const;
    //! The type of the contour at index; Outer past the end.
    ContourType TypeOfContour(std::size_t index) const;

    //! Setters do nothing on a null hatch; getters give the defaults.
    PatternType Pattern() const;
    void SetPattern(PatternType pattern);
    //! Radians.
    double Angle() const;
    void SetAngle(double angle);
    double Scale() const;
    void SetScale(double scale);
    StyleType Style() const;
    void SetStyle(StyleType style);

    void AddDefinitionLine(const ModelData_DrawingHatchDefinitionLine& line);
    std::size_t NumberOfDefinitionLines() const noexcept;
    const std::vector<ModelData_DrawingHatchDefinitionLine>& DefinitionLines() const noexcept;

    static std::size_t GetTypeId() noexcept;
};

} // namespace morva
