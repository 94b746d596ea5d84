// The 2D algorithms of ModelAlgo_Geom2d, built in MorvaCoreAlgo2d, the library
// that links Open CASCADE's geometric algorithm libraries.
#include <type_traits>

#include <BndLib_Add2dCurve.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dConvert_CompCurveToBSplineCurve.hxx>
#include <Geom2dInt_GInter.hxx>
#include <IntRes2d_IntersectionPoint.hxx>

#include "ModelAlgo_Geom2dEntries.hxx"

namespace morva {

extern "C" MORVACORE_EXPORT void MorvaCoreAlgo2d_Intersect(const Handle(Geom2d_Curve)& first,
                                                           const Handle(Geom2d_Curve)& second, double tolerance,
                                                           std::vector<ModelAlgo_Geom2d::Crossing>& crossings)
{
    // A lookup by name carries no type, so this check makes a signature that drifts from the
    // declared pointer type a compile error instead of a bad call. The other entries do the same.
    static_assert(std::is_same_v<decltype(&MorvaCoreAlgo2d_Intersect), ModelAlgo_Geom2dEntries::Intersect>);
    const Geom2dAPI_InterCurveCurve intersection(first, second, tolerance);
    const int count = intersection.NbPoints();
    // A negative count cast to an unsigned size would become huge and make reserve throw, hence
    // the floor at zero.
    crossings.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    // Open CASCADE numbers its points from 1. Overlapping stretches, which it reports as segments,
    // are not read here.
    for (int i = 1; i <= count; ++i) {
        const IntRes2d_IntersectionPoint& point = intersection.Intersector().Point(i);
        crossings.push_back({intersection.Point(i), point.ParamOnFirst(), point.ParamOnSecond()});
    }
}

extern "C" MORVACORE_EXPORT void MorvaCoreAlgo2d_Interpolate(const Handle(TColgp_HArray1OfPnt2d)& points,
                                                             const Handle(TColStd_HArray1OfReal)& parameters,
                                                             double tolerance, const gp_Vec2d* startTangent,
                                                             const gp_Vec2d* endTangent,
                                                             Handle(Geom2d_BSplineCurve)& curve)
{
    static_assert(std::is_same_v<decltype(&MorvaCoreAlgo2d_Interpolate), ModelAlgo_Geom2dEntries::Interpolate>);
    // Shared by both constructors below. The curve is assigned only on success, so after a failure
    // it stays as the caller passed it.
    const auto perform = [&](Geom2dAPI_Interpolate& interpolation) {
        // Tangents count only as a pair; one given alone is ignored.
        if (startTangent && endTangent) {
            // Standard_True asks for the tangents to be scaled, as the two-point closed form also
            // does: there a chord (3, 0) and a tangent (2, 0) give the factor 3 / (3 * 2) = 0.5,
            // so the inner pole lies 1 from the start however long the tangent is.
            interpolation.Load(*startTangent, *endTangent, Standard_True);
        }
        interpolation.Perform();
        // Asking for the curve of an interpolation that is not done would throw.
        if (interpolation.IsDone()) {
            curve = interpolation.Curve();
        }
    };
    // Without parameters the library derives its own from the points. Standard_False in both
    // branches means not periodic.
    if (parameters.IsNull()) {
        Geom2dAPI_Interpolate interpolation(points, Standard_False, tolerance);
        perform(interpolation);
    } else {
        Geom2dAPI_Interpolate interpolation(points, parameters, Standard_False, tolerance);
        perform(interpolation);
    }
}

extern "C" MORVACORE_EXPORT void MorvaCoreAlgo2d_AddCurveBox(const Handle(Geom2d_Curve)& curve, double tolerance,
                                                             Bnd_Box2d& box)
{
    static_assert(std::is_same_v<decltype(&MorvaCoreAlgo2d_AddCurveBox), ModelAlgo_Geom2dEntries::AddCurveBox>);
    // The adaptor spans the curve's whole range, and the box grows from what it already holds.
    BndLib_Add2dCurve::Add(Geom2dAdaptor_Curve(curve), tolerance, box);
}

extern "C" MORVACORE_EXPORT void MorvaCoreAlgo2d_AddOptimalCurveBox(const Handle(Geom2d_Curve)& curve, double first,
                                                                    double last, double tolerance, Bnd_Box2d& box)
{
    static_assert(
        std::is_same_v<decltype(&MorvaCoreAlgo2d_AddOptimalCurveBox), ModelAlgo_Geom2dEntries::AddOptimalCurveBox>);
    // Bounds only the stretch from first to last, unlike the entry above.
    BndLib_Add2dCurve::AddOptimal(curve, first, last, tolerance, box);
}

extern "C" MORVACORE_EXPORT void MorvaCoreAlgo2d_Join(const std::vector<Handle(Geom2d_BoundedCurve)>& curves,
                                                      double tolerance, Handle(Geom2d_BSplineCurve)& joined)
{
    static_assert(std::is_same_v<decltype(&MorvaCoreAlgo2d_Join), ModelAlgo_Geom2dEntries::Join>);
    Geom2dConvert_CompCurveToBSplineCurve joiner;
    for (const Handle(Geom2d_BoundedCurve)& curve : curves) {
        // All or nothing, in the order given: if the second of three curves is null or does not
        // connect within the tolerance, the third is never tried and joined is left as it was. The
        // null test must come first, since Add needs a curve. Standard_True prefers the far end
        // when a curve would fit at either.
        if (curve.IsNull() || !joiner.Add(curve, tolerance, Standard_True)) {
            return;
        }
    }
    joined = joiner.BSplineCurve();
}

} // namespace morva
