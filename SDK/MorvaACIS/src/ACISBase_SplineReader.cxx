#include "ACISBase_SplineReader.hxx"

#include <cstdint>

namespace morva {

namespace {

using Kind = ACISBase_RecordReader::Kind;

//! Reads the form word: rational or not; false for "nullbs" or another word.
bool ReadForm(ACISBase_RecordReader& in, bool& rational, std::string& failure)
{
    const std::string form = in.Word();
    if (form == "nullbs") {
        failure = "no B-spline data is stored";
        return false;
    }
    if (form != "nurbs" && form != "nubs") {
        in.Fail();
        failure = "B-spline data of an unknown form";
        return false;
    }
    rational = form == "nurbs";
    return true;
}

int ReadClosure(ACISBase_RecordReader& in)
{
    return in.Enumeration({"open", "closed", "periodic"});
}

//! n distinct knots and their multiplicities; the sum of the multiplicities
//! goes to total. False for a count that the bytes left cannot hold.
bool ReadKnots(ACISBase_RecordReader& in, int64_t n, std::vector<double>& knots, std::vector<int>& multiplicities,
               int64_t& total, std::string& failure)
{
    if (!in.IsGood() || n < 2
        || static_cast<uint64_t>(n) > in.BytesLeft() / (2 * in.SmallestNumberBytes())) {
        failure = "a knot count of " + std::to_string(n) + " that the data cannot hold";
        in.Fail();
        return false;
    }
    knots.resize(static_cast<std::size_t>(n));
    multiplicities.resize(static_cast<std::size_t>(n));
    total = 0;
    for (int64_t i = 0; i < n && in.IsGood(); ++i) {
        knots[static_cast<std::size_t>(i)] = in.Real();
        const int64_t multiplicity = in.Integer();
        if (multiplicity < 1 || multiplicity > 64) {
            failure = "a knot multiplicity of " + std::to_string(multiplicity);
            in.Fail();
            return false;
        }
        multiplicities[static_cast<std::size_t>(i)] = static_cast<int>(multiplicity);
        total += multiplicity;
    }
    return in.IsGood();
}

//! The control points a knot sequence gives: the multiplicities, which leave
//! out the first and last knot of the full vector, less the degree, plus one.
int64_t PoleCount(int64_t multiplicities, int degree)
{
    return multiplicities - degree + 1;
}

bool CheckDegree(ACISBase_RecordReader& in, int64_t degree, std::string& failure)
{
    if (degree < 1 || degree > 25) {
        failure = "a degree of " + std::to_string(degree);
        in.Fail();
        return false;
    }
    return true;
}

//! Whether count values of the smallest size fit in the bytes left.
bool Fits(const ACISBase_RecordReader& in, int64_t count, std::string& failure)
{
    if (count <= 0 || static_cast<uint64_t>(count) > in.BytesLeft() / in.SmallestNumberBytes()) {
        failure = std::to_string(count) + " control point values that the data cannot hold";
        return false;
    }
    return true;
}

} // namespace

bool ACISBase_SplineReader::IsAtSpline(const ACISBase_RecordReader& in)
{
    return in.PeekWord("nurbs") || in.PeekWord("nubs") || in.PeekWord("nullbs");
}

bool ACISBase_SplineReader::ReadCurve(ACISBase_RecordReader& in, int dimension,
                                      ACISBase_BodyData::SplineCurve& curve, std::string& failure)
{
    if (!ReadForm(in, curve.rational, failure)) {
        return false;
    }
    const int64_t degree = in.Integer();
    if (!CheckDegree(in, degree, failure)) {
        return false;
    }
    curve.degree = static_cast<int>(degree);
    curve.dimension = dimension;
    ReadClosure(in);
    const int64_t n = in.Integer();
    int64_t total = 0;
    if (!ReadKnots(in, n, curve.knots, curve.multiplicities, total, failure)) {
        return false;
    }
    const int64_t count = PoleCount(total, curve.degree);
    const int values = dimension + (curve.rational ? 1 : 0);
    if (!Fits(in, count * values, failure)) {
        in.Fail();
        return false;
    }
    curve.poles.resize(static_cast<std::size_t>(count * dimension));
    curve.weights.assign(curve.rational ? static_cast<std::size_t>(count) : 0, 1.0);
    for (int64_t i = 0; i < count && in.IsGood(); ++i) {
        for (int k = 0; k < dimension; ++k) {
            curve.poles[static_cast<std::size_t>(i * dimension + k)] = in.Real();
        }
        if (curve.rational) {
            curve.weights[static_cast<std::size_t>(i)] = in.Real();
        }
    }
    if (!in.IsGood()) {
        failure = "B-spline curve data that is cut off or of the wrong kind";
    }
    return in.IsGood();
}

bool ACISBase_SplineReader::ReadSurface(ACISBase_RecordReader& in, ACISBase_BodyData::SplineSurface& surface,
                                        std::string& failure)
{
    if (!ReadForm(in, surface.rational, failure)) {
        return false;
    }
    const int64_t degreeU = in.Integer();
    const int64_t degreeV = in.Integer();
    if (!CheckDegree(in, degreeU, failure) || !CheckDegree(in, degreeV, failure)) {
        return false;
    }
    surface.degreeU = static_cast<int>(degreeU);
    surface.degreeV = static_cast<int>(degreeV);
    // The directions in which the surface is rational ("both", "u", "v")
    // come before the closures when it is.
    if (in.PeekKind() == Kind::Word && !in.PeekWord("open") && !in.PeekWord("closed") && !in.PeekWord("periodic")) {
        in.Skip();
    }
    ReadClosure(in);
    ReadClosure(in);
    // The singularities of the two directions, where stored.
    for (int i = 0; i < 2; ++i) {
        const Kind kind = in.PeekKind();
        if (kind == Kind::Word || kind == Kind::Enumeration) {
            in.Skip();
        }
    }
    // Both knot counts come before the knots.
    const int64_t nU = in.Integer();
    const int64_t nV = in.Integer();
    int64_t totalU = 0;
    int64_t totalV = 0;
    if (!ReadKnots(in, nU, surface.knotsU, surface.multiplicitiesU, totalU, failure)
        || !ReadKnots(in, nV, surface.knotsV, surface.multiplicitiesV, totalV, failure)) {
        return false;
    }
    const int64_t countU = PoleCount(totalU, surface.degreeU);
    const int64_t countV = PoleCount(totalV, surface.degreeV);
    const int values = 3 + (surface.rational ? 1 : 0);
    if (countU <= 0 || countV <= 0 || countU > INT32_MAX / countV || !Fits(in, countU * countV * values, failure)) {
        if (failure.empty()) {
            failure = "control point counts that the data cannot hold";
        }
        in.Fail();
        return false;
    }
    surface.countU = static_cast<int>(countU);
    surface.countV = static_cast<int>(countV);
    const std::size_t count = static_cast<std::size_t>(countU * countV);
    surface.poles.resize(count);
    surface.weights.assign(surface.rational ? count : 0, 1.0);
    for (std::size_t i = 0; i < count && in.IsGood(); ++i) {
        double p[3];
        for (double& d : p) {
            d = in.Real();
        }
        surface.poles[i].SetCoord(p[0], p[1], p[2]);
        if (surface.rational) {
            surface.weights[i] = in.Real();
        }
    }
    if (!in.IsGood()) {
        failure = "B-spline surface data that is cut off or of the wrong kind";
    }
    return in.IsGood();
}

namespace {

//! Passes over the values of the subtype up to the first B-spline data that
//! read reads whole. Data that makes none ends the search when it stores none
//! ("nullbs") or, with stopAtDamage, when it is damaged; otherwise the search
//! goes on past it.
template <typename Spline, typename Read>
bool Find(ACISBase_RecordReader& in, Spline& spline, std::string& failure, bool stopAtDamage, Read read,
          const char* none)
{
    while (in.IsGood() && in.PeekKind() != Kind::SubtypeEnd) {
        if (ACISBase_SplineReader::IsAtSpline(in)) {
            ACISBase_RecordReader attempt = in;
            std::string why;
            if (read(attempt, spline, why)) {
                in = attempt;
                return true;
            }
            if (in.PeekWord("nullbs") || (stopAtDamage && !attempt.IsGood())) {
                failure = why;
                return false;
            }
        }
        in.Skip();
    }
    failure = none;
    return false;
}

} // namespace

bool ACISBase_SplineReader::FindCurve(ACISBase_RecordReader& in, ACISBase_BodyData::SplineCurve& curve,
                                      std::string& failure)
{
    // An intersection curve's own B-spline comes first.
    return Find(
        in, curve, failure, true,
        [](ACISBase_RecordReader& at, ACISBase_BodyData::SplineCurve& data, std::string& why) {
            return ReadCurve(at, 3, data, why);
        },
        "no B-spline curve data");
}

bool ACISBase_SplineReader::FindSurface(ACISBase_RecordReader& in, ACISBase_BodyData::SplineSurface& surface,
                                        std::string& failure)
{
    // B-spline data of a curve (a profile or a path) may come before the
    // surface's own: the search goes on past it.
    return Find(in, surface, failure, false, ReadSurface, "no B-spline surface data");
}

} // namespace morva
