#include "ACISGeom_BSplineFactory.hxx"

#include <cmath>

#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>

namespace morva {

namespace {

//! The knots and multiplicities of the full knot vector, in Open CASCADE's
//! form. An end whose multiplicity is the degree is clamped and gets one
//! more; an unclamped end gets the knot ACIS left out, one interval further
//! out (it shapes nothing inside the range). False when the data makes no
//! knot vector for poles control points.
bool FullKnots(const std::vector<double>& knots, const std::vector<int>& multiplicities, int degree, int poles,
               TColStd_Array1OfReal& outKnots, TColStd_Array1OfInteger& outMultiplicities, std::string& failure)
{
    const std::size_t n = knots.size();
    if (n < 2 || multiplicities.size() != n) {
        failure = "fewer than two knots";
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(knots[i])) {
            failure = "a knot that is not finite";
            return false;
        }
        if (i > 0 && !(knots[i] - knots[i - 1] > 1e-12 * std::max(1.0, std::abs(knots[i])))) {
            failure = "knots that do not increase";
            return false;
        }
        if (multiplicities[i] < 1 || multiplicities[i] > degree) {
            failure = "a knot multiplicity of " + std::to_string(multiplicities[i]) + " at degree "
                      + std::to_string(degree);
            return false;
        }
    }
    const bool clampedStart = multiplicities.front() == degree;
    const bool clampedEnd = multiplicities.back() == degree;
    const int count = static_cast<int>(n) + (clampedStart ? 0 : 1) + (clampedEnd ? 0 : 1);
    outKnots.Resize(1, count, Standard_False);
    outMultiplicities.Resize(1, count, Standard_False);
    int at = 1;
    if (!clampedStart) {
        outKnots(at) = knots[0] - (knots[1] - knots[0]);
        outMultiplicities(at++) = 1;
    }
    int total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const bool clamped = (i == 0 && clampedStart) || (i == n - 1 && clampedEnd);
        outKnots(at) = knots[i];
        outMultiplicities(at) = multiplicities[i] + (clamped ? 1 : 0);
        total += outMultiplicities(at++);
    }
    if (!clampedEnd) {
        outKnots(at) = knots[n - 1] + (knots[n - 1] - knots[n - 2]);
        outMultiplicities(at) = 1;
    }
    total += (clampedStart ? 0 : 1) + (clampedEnd ? 0 : 1);
    if (total != poles + degree + 1) {
        failure = std::to_string(poles) + " control points for knots of " + std::to_string(total) + " at degree "
                  + std::to_string(degree);
        return false;
    }
    return true;
}

bool Weights(const std::vector<double>& weights, std::string& failure)
{
    for (double w : weights) {
        if (!std::isfinite(w) || w <= 0.0) {
            failure = "a weight that is not positive";
            return false;
        }
    }
    return true;
}

bool Finite(const gp_XYZ& p)
{
    return std::isfinite(p.X()) && std::isfinite(p.Y()) && std::isfinite(p.Z());
}

} // namespace

Handle(Geom_BSplineCurve) ACISGeom_BSplineFactory::Curve(const ACISBase_BodyData::SplineCurve& data,
                                                         std::string& failure)
{
    if (data.dimension != 3 || data.poles.size() % 3 != 0) {
        failure = "curve data that is not in space";
        return nullptr;
    }
    const int poles = static_cast<int>(data.poles.size() / 3);
    TColStd_Array1OfReal knots(1, 1);
    TColStd_Array1OfInteger multiplicities(1, 1);
    if (poles < 2 || !FullKnots(data.knots, data.multiplicities, data.degree, poles, knots, multiplicities, failure)
        || !Weights(data.weights, failure)) {
        if (failure.empty()) {
            failure = "fewer than two control points";
        }
        return nullptr;
    }
    TColgp_Array1OfPnt points(1, poles);
    for (int i = 0; i < poles; ++i) {
        const gp_XYZ p(data.poles[3 * i], data.poles[3 * i + 1], data.poles[3 * i + 2]);
        if (!Finite(p)) {
            failure = "a control point that is not finite";
            return nullptr;
        }
        points(i + 1).SetXYZ(p);
    }
    try {
        if (data.rational) {
            TColStd_Array1OfReal weights(1, poles);
            for (int i = 0; i < poles; ++i) {
                weights(i + 1) = data.weights[static_cast<std::size_t>(i)];
            }
            return new Geom_BSplineCurve(points, weights, knots, multiplicities, data.degree);
        }
        return new Geom_BSplineCurve(points, knots, multiplicities, data.degree);
    } catch (const Standard_Failure& e) {
        failure = std::string("a B-spline curve that Open CASCADE refuses (") + e.GetMessageString() + ")";
        return nullptr;
    }
}

Handle(Geom_BSplineSurface) ACISGeom_BSplineFactory::Surface(const ACISBase_BodyData::SplineSurface& data,
                                                             std::string& failure)
{
    const std::size_t count = static_cast<std::size_t>(data.countU) * static_cast<std::size_t>(data.countV);
    if (data.countU < 2 || data.countV < 2 || data.poles.size() != count
        || (data.rational && data.weights.size() != count)) {
        failure = "fewer than two control points in a direction";
        return nullptr;
    }
    TColStd_Array1OfReal knotsU(1, 1), knotsV(1, 1);
    TColStd_Array1OfInteger multiplicitiesU(1, 1), multiplicitiesV(1, 1);
    if (!FullKnots(data.knotsU, data.multiplicitiesU, data.degreeU, data.countU, knotsU, multiplicitiesU, failure)
        || !FullKnots(data.knotsV, data.multiplicitiesV, data.degreeV, data.countV, knotsV, multiplicitiesV, failure)
        || !Weights(data.weights, failure)) {
        return nullptr;
    }
    TColgp_Array2OfPnt points(1, data.countU, 1, data.countV);
    TColStd_Array2OfReal weights(1, data.countU, 1, data.countV);
    for (int v = 0; v < data.countV; ++v) {
        for (int u = 0; u < data.countU; ++u) {
            const std::size_t i = static_cast<std::size_t>(u) + static_cast<std::size_t>(v) * data.countU;
            if (!Finite(data.poles[i])) {
                failure = "a control point that is not finite";
                return nullptr;
            }
            points(u + 1, v + 1).SetXYZ(data.poles[i]);
            weights(u + 1, v + 1) = data.rational ? data.weights[i] : 1.0;
        }
    }
    try {
        if (data.rational) {
            return new Geom_BSplineSurface(points, weights, knotsU, knotsV, multiplicitiesU, multiplicitiesV,
                                           data.degreeU, data.degreeV);
        }
        return new Geom_BSplineSurface(points, knotsU, knotsV, multiplicitiesU, multiplicitiesV, data.degreeU,
                                       data.degreeV);
    } catch (const Standard_Failure& e) {
        failure = std::string("a B-spline surface that Open CASCADE refuses (") + e.GetMessageString() + ")";
        return nullptr;
    }
}

} // namespace morva
