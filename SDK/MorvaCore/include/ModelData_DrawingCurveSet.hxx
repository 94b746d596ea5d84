// A drawing element made of independent 2D curves.
#pragma once

#include <cstddef>
#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_Curve2d.hxx"
#include "ModelData_DrawingElement.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingCurveSet : public ModelData_DrawingElement
{
public:
    //! An empty set.
    ModelData_DrawingCurveSet();
    //! The element as a curve set; null when it is of another kind.
    explicit ModelData_DrawingCurveSet(const ModelData_DrawingElement& element);
    ~ModelData_DrawingCurveSet() override;

    //! Appends the curve; a null curve is kept as an empty entry.
    void AddCurve(const ModelData_Curve2d& curve);
    std::size_t NumberOfCurves() const noexcept;
    //! The curve at index (from 0); a null curve for an index past the end.
    ModelData_Curve2d Curve(std::size_t index) const;
    const std::vector<ModelData_Curve2d>& Curves() const noexcept;
    //! The curves, for changing them in place.
    std::vector<ModelData_Curve2d>& ChangeCurves();

    static std::size_t GetTypeId() noexcept;
};

} // namespace morva
