#include "DWGGGeom_SplineConverter.hxx"

#include <cmath>
#include <vector>

#include <Algo_MakeBSplineHelper.hxx>
#include <Base_Logger.hxx>
#include <ModelAlgo_Geom2d.hxx>
#include <ModelData_BSplineCurve2d.hxx>
#include <Standard_Failure.hxx>
#include <gp_Vec2d.hxx>

#include "DWGModelG_Geometry2d.hxx"
#include "DWGSchema_Spline.hxx"

namespace morva::internal {

namespace {

constexpr double kTangentTolerance = 1e-7;

ModelData_Curve2d BuildByControlPoints(const DWGSchema_Spline& spline,
                                       const DWGSchema_Spline::ControlPointsDataType& data, double lengthScale)
{
    DWGBase_Vector<ModelData_Point2d> poles = ScalePoints2d(data.controlPoints, lengthScale);
    std::vector<double> knots;
    std::vector<int> multiplicities;
    Algo_MakeBSplineHelper::FlatArrayToMults(data.knots.data(), data.knots.size(), knots, multiplicities);
    std::vector<double> weights(data.weights.begin(), data.weights.end());

    // A knot vector that does not start clamped: drop its first knot and
    // the poles (and weights) that the first multiplicity covers, so that
    // the curve starts where its first full span does.
    const int degree = static_cast<int>(std::min<uint32_t>(spline.degree, 1000));
    if (!multiplicities.empty() && !knots.empty() && !poles.empty() && multiplicities.front() != degree + 1) {
        const std::size_t m = static_cast<std::size_t>(multiplicities.front());
        knots.erase(knots.begin());
        multiplicities.erase(multiplicities.begin());
        poles.erase(poles.begin(), poles.begin() + static_cast<std::ptrdiff_t>(std::min(m, poles.size())));
        if (!weights.empty()) {
            weights.erase(weights.begin(), weights.begin() + static_cast<std::ptrdiff_t>(std::min(m, weights.size())));
        }
    }

    try {
        // The curve takes one weight per pole; a list of any other length
        // describes no rational curve and is refused with the rest.
        if (!weights.empty() && weights.size() != poles.size()) {
            throw Standard_Failure("weights and poles disagree");
        }
        return ModelData_BSplineCurve2d(poles.data(), weights.empty() ? nullptr : weights.data(),
                                        static_cast<int>(poles.size()), knots.data(),
                                        static_cast<int>(knots.size()), multiplicities.data(), degree,
                                        data.periodic);
    } catch (const Standard_Failure&) {
        Base_Logger& logger = Base_Logger::GlobalInstance();
        if (logger.CanAccept(Base_Logger::Error)) {
            logger.ForcedLog(Base_Logger::Error, Base_UTF16String("Failed to build BSplineCurve2d"),
                             MORVA_SOURCE_LOCATION);
        }
        return ModelData_Curve2d();
    }
}

ModelData_Curve2d BuildByFitPoints(const DWGSchema_Spline& spline, const DWGSchema_Spline::FitPointsDataType& data,
                                   double lengthScale)
{
    const int n = static_cast<int>(data.fitPoints.size());
    if (n < 2) {
        return ModelData_Curve2d();
    }
    Handle(TColgp_HArray1OfPnt2d) points = new TColgp_HArray1OfPnt2d(1, n);
    for (int i = 0; i < n; ++i) {
        const DWGBase_Point3d& p = data.fitPoints[static_cast<std::size_t>(i)];
        const gp_Pnt2d scaled(lengthScale * p.x, lengthScale * p.y);
        if (!std::isfinite(scaled.X()) || !std::isfinite(scaled.Y())) {
            return ModelData_Curve2d();
        }
        points->SetValue(i + 1, scaled);
    }
    const Handle(TColStd_HArray1OfReal) parameters =
        DWGGGeom_SplineConverter::ComputeFitParameters(*points, n, spline.knotParameterization);
    try {
        // The interpolator refuses coincident fit points and parameters that
        // do not increase by throwing; such a spline has no curve, and one
        // spline must not end the conversion of the drawing.
        const gp_Vec2d start(data.startTangent.x, data.startTangent.y);
        const gp_Vec2d end(data.endTangent.x, data.endTangent.y);
        const bool tangents = start.Magnitude() > kTangentTolerance && end.Magnitude() > kTangentTolerance;
        const Handle(Geom2d_BSplineCurve) curve = ModelAlgo_Geom2d::Interpolate(
            points, parameters, data.fitTolerance, tangents ? &start : nullptr, tangents ? &end : nullptr);
        if (curve.IsNull()) {
            return ModelData_Curve2d();
        }
        return ModelData_BSplineCurve2d(curve);
    } catch (const Standard_Failure&) {
        return ModelData_Curve2d();
    }
}

} // namespace

Handle(TColStd_HArray1OfReal) DWGGGeom_SplineConverter::ComputeFitParameters(const TColgp_HArray1OfPnt2d& points,
                                                                             int n, uint32_t kind)
{
    Handle(TColStd_HArray1OfReal) parameters = new TColStd_HArray1OfReal(1, std::max(n, 1));
    if (n < 1) {
        parameters->SetValue(1, 0.0);
        return parameters;
    }
    if (kind == DWGSchema_Spline::Uniform) {
        for (int i = 1; i <= n; ++i) {
            parameters->SetValue(i, static_cast<double>(i - 1));
        }
        return parameters;
    }
    parameters->SetValue(1, 0.0);
    for (int i = 2; i <= n; ++i) {
        parameters->SetValue(i, parameters->Value(i - 1) + points.Value(i).Distance(points.Value(i - 1)));
    }
    if (kind == DWGSchema_Spline::SquareRootChordLength) {
        for (int i = 1; i <= n; ++i) {
            parameters->SetValue(i, std::sqrt(parameters->Value(i)));
        }
    }
    return parameters;
}

ModelData_Curve2d DWGGGeom_SplineConverter::Convert(const DWGSchema_Spline& spline, double lengthScale)
{
    if (spline.controlPoints) {
        return BuildByControlPoints(spline, *spline.controlPoints, lengthScale);
    }
    if (spline.fitPoints) {
        return BuildByFitPoints(spline, *spline.fitPoints, lengthScale);
    }
    return ModelData_Curve2d();
}

} // namespace morva::internal
