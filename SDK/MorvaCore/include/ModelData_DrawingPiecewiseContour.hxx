// A drawing element made of a chain of bounded 2D curves: trimmed curves and
// B-splines, in order (polylines, hatch boundaries).
#pragma once

#include <cstddef>
#include <vector>

#include "Base_Macros.hxx"
#include "ModelData_Curve2d.hxx"
#include "ModelData_DrawingElement.hxx"

namespace morva {

class MORVACORE_EXPORT ModelData_DrawingPiecewiseContour : public ModelData_DrawingElement
{
public:
    //! An empty contour.
    ModelData_DrawingPiecewiseContour();
    //! The element as a contour; null when it is of another kind.
    explicit ModelData_DrawingPiecewiseContour(const ModelData_DrawingElement& element);
    ~ModelData_DrawingPiecewiseContour() override;

    //! Appends a trimmed curve or a B-spline. A null curve, a curve of any
    //! other kind, and any curve on a null contour are refused: false.
    bool AddCurve(const ModelData_Curve2d& curve);
    std::size_t NumberOfCurves() const noexcept;
    //! The curve at index (from 0); a null curve for an index past the end.
    ModelData_Curve2d Curve(std::size_t index) const;
    const std::vector<ModelData_Curve2d>& Curves() const noexcept;
    //! The curves, for changing them in place (a transformed curve may
    //! change its kind or become null; callers drop what they cannot keep).
    std::vector<ModelData_Curve2d>& ChangeCurves();

    static std::size_t GetTypeId() noexcept;
};

} // namespace morva
