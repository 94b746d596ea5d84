/*
 * Builds 2D B-spline curves from raw degree, pole, weight and knot data. FlatArrayToMults turns a
 * flat knot list into the distinct knots and multiplicities that MakeBSpline takes. MakeBSpline
 * checks the data before Open CASCADE sees them; data that make no curve give a null handle and,
 * if a message was passed, a warning in the log. MakeCurve is separate and builds a straight
 * segment directly.
 */
#include "Algo_MakeBSplineHelper.hxx"

#include <cmath>
#include <string>

#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include "Base_Logger.hxx"

namespace morva {

// The flat list 0, 0, 0, 1, 1, 1 becomes knots 0, 1 with multiplicities 3, 3. A count of 0 leaves
// both outputs empty, which MakeBSpline rejects.
void Algo_MakeBSplineHelper::FlatArrayToMults(const double* flatKnots, std::size_t count,
                                              std::vector<double>& knots, std::vector<int>& multiplicities,
                                              double tolerance)
{
    knots.clear();
    multiplicities.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const double value = flatKnots[i];
        // Compares with the first value of the run, not the previous one, so a run cannot drift:
        // with tolerance 0.1, the values 0, 0.08, 0.16 give knots 0 and 0.16 with multiplicities 2
        // and 1.
        if (!knots.empty() && std::abs(value - knots.back()) <= tolerance) {
            ++multiplicities.back();
        } else {
            knots.push_back(value);
            multiplicities.push_back(1);
        }
    }
}

namespace {

// Why the data make no curve, or empty when they make one.
std::string CheckBSplineData(int degree, const std::vector<gp_Pnt2d>& poles, const std::vector<double>* weights,
                             const std::vector<double>& knots, const std::vector<int>& multiplicities,
                             double knotTolerance)
{
    if (degree < 1 || degree > Geom2d_BSplineCurve::MaxDegree()) {
        return "degree " + std::to_string(degree) + " out of range";
    }
    if (poles.size() < 2 || knots.size() < 2) {
        return "fewer than two poles or knots";
    }
    if (knots.size() != multiplicities.size()) {
        return std::to_string(knots.size()) + " knots but " + std::to_string(multiplicities.size())
               + " multiplicities";
    }
    if (weights && weights->size() != poles.size()) {
        return std::to_string(poles.size()) + " poles but " + std::to_string(weights->size()) + " weights";
    }
    for (const gp_Pnt2d& p : poles) {
        if (!std::isfinite(p.X()) || !std::isfinite(p.Y())) {
            return "non-finite pole";
        }
    }
    if (weights) {
        for (double w : *weights) {
            // Written as a negation so that a NaN weight fails too.
            if (!(w > 0.0) || !std::isfinite(w)) {
                return "weight not positive";
            }
        }
    }
    // Wider than int, so that large multiplicities from bad data cannot overflow the sum.
    long long sum = 0;
    for (std::size_t i = 0; i < knots.size(); ++i) {
        if (!std::isfinite(knots[i])) {
            return "non-finite knot";
        }
        // A gap equal to the tolerance fails, matching FlatArrayToMults, which merges such values.
        // Increasing input compressed there with the same non-negative tolerance therefore passes
        // this test. A negative tolerance counts as 0.
        if (i > 0 && !(knots[i] - knots[i - 1] > std::max(knotTolerance, 0.0))) {
            return "knots do not increase at index " + std::to_string(i);
        }
        if (multiplicities[i] < 1) {
            return "multiplicity below 1";
        }
        sum += multiplicities[i];
    }
    // The size rule of a non-periodic B-spline: a cubic with 4 poles needs 4 + 3 + 1 = 8, for
    // example two end knots of multiplicity 4.
    if (sum != static_cast<long long>(poles.size()) + degree + 1) {
        return "multiplicities add up to " + std::to_string(sum) + ", not poles + degree + 1 = "
               + std::to_string(poles.size() + degree + 1);
    }
    return std::string();
}

} // namespace

Handle(Geom2d_BSplineCurve) Algo_MakeBSplineHelper::MakeBSpline(int degree, const std::vector<gp_Pnt2d>& poles,
                                                                const std::vector<double>* weights,
                                                                const std::vector<double>& knots,
                                                                const std::vector<int>& multiplicities,
                                                                double knotTolerance, const char* message)
{
    std::string failure = CheckBSplineData(degree, poles, weights, knots, multiplicities, knotTolerance);
    Handle(Geom2d_BSplineCurve) curve;
    if (failure.empty()) {
        const int n = static_cast<int>(poles.size());
        const int k = static_cast<int>(knots.size());
        // These arrays are indexed from 1 and the vectors from 0, hence the i + 1 below.
        TColgp_Array1OfPnt2d occPoles(1, n);
        for (int i = 0; i < n; ++i) {
            occPoles.SetValue(i + 1, poles[i]);
        }
        TColStd_Array1OfReal occKnots(1, k);
        TColStd_Array1OfInteger occMults(1, k);
        for (int i = 0; i < k; ++i) {
            occKnots.SetValue(i + 1, knots[i]);
            occMults.SetValue(i + 1, multiplicities[i]);
        }
        // The constructor has rules not checked above, such as an inner knot's multiplicity not
        // exceeding the degree. Its exception is turned into a failure text, so the caller gets a
        // null handle here as well.
        try {
            if (weights) {
                TColStd_Array1OfReal occWeights(1, n);
                for (int i = 0; i < n; ++i) {
                    occWeights.SetValue(i + 1, (*weights)[i]);
                }
                curve = new Geom2d_BSplineCurve(occPoles, occWeights, occKnots, occMults, degree, Standard_False);
            } else {
                curve = new Geom2d_BSplineCurve(occPoles, occKnots, occMults, degree, Standard_False);
            }
        } catch (const Standard_Failure& e) {
            failure = e.GetMessageString();
            curve.Nullify();
        }
    }
    // With a null message the failure is silent, and the null handle is the only sign of it.
    if (curve.IsNull() && message) {
        Base_Logger& logger = Base_Logger::GlobalInstance();
        if (logger.CanAccept(Base_Logger::Warning)) {
            logger.ForcedLog(Base_Logger::Warning, Base_UTF16String(std::string(message) + ": " + failure),
                             MORVA_SOURCE_LOCATION);
        }
    }
    return curve;
}

// A degree 1 curve with parameter 0 at the first point and 1 at the last, so 0.5 gives the
// midpoint. The multiplicities 2 + 2 equal poles + degree + 1 = 4, which makes the curve reach
// both points.
Handle(Geom2d_BSplineCurve) MakeCurve(const gp_Pnt2d& first, const gp_Pnt2d& last)
{
    TColgp_Array1OfPnt2d poles(1, 2);
    poles.SetValue(1, first);
    poles.SetValue(2, last);
    TColStd_Array1OfReal knots(1, 2);
    knots.SetValue(1, 0.0);
    knots.SetValue(2, 1.0);
    TColStd_Array1OfInteger mults(1, 2);
    mults.SetValue(1, 2);
    mults.SetValue(2, 2);
    return new Geom2d_BSplineCurve(poles, knots, mults, 1, Standard_False);
}

} // namespace morva
