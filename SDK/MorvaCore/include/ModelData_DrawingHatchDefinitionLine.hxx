// One line family of a user-defined hatch pattern: lines at an angle through
// a base point, repeated by an offset, drawn with a dash pattern (positive
// lengths draw, negative lengths leave a gap, zero is a dot).
#pragma once

#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_Point2d.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingHatchDefinitionLine
{
public:
    //! Angle 0 through the origin, no offset, a continuous line.
    ModelData_DrawingHatchDefinitionLine() = default;

    //! Radians.
    double Angle() const noexcept { return myAngle; }
    void SetAngle(double angle) noexcept { myAngle = angle; }
    const ModelData_Point2d& BasePoint() const noexcept { return myBasePoint; }
    void SetBasePoint(const ModelData_Point2d& point) noexcept { myBasePoint = point; }
    const ModelData_Vector2d& Offset() const noexcept { return myOffset; }
    void SetOffset(const ModelData_Vector2d& offset) noexcept { myOffset = offset; }

    void AddDash(double length) { myDashes.push_back(length); }
    const std::vector<double>& Dashes() const noexcept { return myDashes; }

private:
    double myAngle = 0.0;
    ModelData_Point2d myBasePoint;
    ModelData_Vector2d myOffset;
    std::vector<double> myDashes;
};

} // namespace morva
