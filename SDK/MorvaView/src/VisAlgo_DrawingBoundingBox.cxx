/*
 * Each overload gathers points or partial boxes into a result that starts out empty, so input with
 * nothing to measure gives an empty box. Texts go through their placed corners, hatches through
 * the tight box of each bounded curve, and dimensions reuse the text overload for their label.
 */
#include "VisAlgo_DrawingBoundingBox.hxx"

#include <cmath>

#include <ModelAlgo_Geom2d.hxx>
#include <Bnd_Box2d.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>

#include "ModelData_DrawingHatch.hxx"
#include "ModelData_DrawingLinearDimension.hxx"
#include "ModelData_DrawingText.hxx"
#include "VisAlgo_TextUtils.hxx"

namespace morva {

ModelData_Box2d VisAlgo_DrawingBoundingBox::Compute(const ModelData_DrawingText& text)
{
    ModelData_Box2d result;
    ModelData_Point2d corners[4];
    // The corners of an empty text box all lie at the origin; adding them would give a box of one
    // point instead of an empty one.
    if (text.IsNull() || !VisAlgo_TextUtils::ComputePlacedCorners(text, corners)) {
        return result;
    }
    for (const ModelData_Point2d& corner : corners) {
        result.Add(corner);
    }
    return result;
}

ModelData_Box2d VisAlgo_DrawingBoundingBox::Compute(const ModelData_DrawingHatch& hatch)
{
    ModelData_Box2d result;
    for (std::size_t i = 0; i < hatch.NumberOfContours(); ++i) {
        for (const ModelData_Curve2d& curve : hatch.Contour(i).Curves()) {
            if (curve.IsNull()) {
                continue;
            }
            const double first = curve.FirstParameter();
            const double last = curve.LastParameter();
            // Both tests are needed: Open CASCADE marks unbounded parameters with huge but finite
            // numbers, which isfinite accepts, while NaN passes IsInfinite.
            if (!std::isfinite(first) || !std::isfinite(last) || Precision::IsInfinite(first)
                || Precision::IsInfinite(last)) {
                continue;
            }
            try {
                // A fresh box for each curve keeps a failed computation from disturbing what is
                // already gathered.
                Bnd_Box2d box;
                if (ModelAlgo_Geom2d::AddOptimalCurveBox(curve.Data(), first, last, 0.0, box)) {
                    result.Add(ModelData_Box2d::FromBndBox2d(box));
                }
            } catch (const Standard_Failure&) {
                // A curve whose box cannot be computed adds nothing.
            }
        }
    }
    return result;
}

ModelData_Box2d VisAlgo_DrawingBoundingBox::Compute(const ModelData_DrawingLinearDimension& dimension)
{
    ModelData_Box2d result;
    if (dimension.IsNull()) {
        return result;
    }
    result.Add(dimension.FirstReferencePoint());
    result.Add(dimension.SecondReferencePoint());
    result.Add(dimension.DimensionLinePoint());
    result.Add(Compute(dimension.Text()));
    return result;
}

} // namespace morva
