#include "VisAlgo_DrawingBoundingBox.hxx"

#include <cmath>

#include <BndLib_Add2dCurve.hxx>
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
    if (text.IsNull()) {
        return ModelData_Box2d();
    }
    const ModelData_TextProperties properties = text.TextProperties();
    const Font_FontProperties font(properties.FontSize(), Font_FontProperties::DefaultFontName(), 0, 2);
    const ModelData_Box2d local = VisAlgo_TextUtils::ComputeBox(text.Text(), font, properties.Justification());
    if (local.IsEmpty()) {
        return local;
    }
    const double angle = static_cast<double>(properties.Rotation()) / 180.0 * M_PI;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const ModelData_Point2d origin = text.TextOrigin();
    const ModelData_Point2d& lo = local.MinCorner();
    const ModelData_Point2d& hi = local.MaxCorner();
    ModelData_Box2d result;
    const ModelData_Point2d corners[] = {lo, ModelData_Point2d(lo.X(), hi.Y()), hi, ModelData_Point2d(hi.X(), lo.Y())};
    for (const ModelData_Point2d& corner : corners) {
        result.Add(ModelData_Point2d(origin.X() + corner.X() * c - corner.Y() * s,
                                     origin.Y() + corner.X() * s + corner.Y() * c));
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
            if (!std::isfinite(first) || !std::isfinite(last) || Precision::IsInfinite(first)
                || Precision::IsInfinite(last)) {
                continue;
            }
            try {
                Bnd_Box2d box;
                BndLib_Add2dCurve::AddOptimal(curve.Data(), first, last, 0.0, box);
                result.Add(ModelData_Box2d::FromBndBox2d(box));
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
