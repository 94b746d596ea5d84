/*
 * Answers questions about plane curves in two stages. Intersection, interpolation and the two box
 * calls first try the closed forms, which decline what they cannot settle; only then is a function
 * fetched by name from a separately loaded library. Join has no closed form and goes straight
 * there. When no answer can be had, the caller sees false or a null curve.
 */
#include "ModelAlgo_Geom2d.hxx"

#include "Base_LazyLibrary.hxx"
#include "ModelAlgo_Geom2dClosedForms.hxx"
#include "ModelAlgo_Geom2dEntries.hxx"

namespace morva {

namespace {

// An address inside MorvaCore, which tells where its libraries are.
const char theAnchor = 0;

// Built on first use and shared by every lookup and by SetOwnBindingsFirst.
Base_LazyLibrary& Library()
{
    static Base_LazyLibrary theLibrary("libMorvaCoreAlgo2d.so", &theAnchor, "the geometry computed with it");
    return theLibrary;
}

// Each entry point is looked up once; a missing one stays null.
template <typename Function>
Function Entry(const char* name)
{
    return Library().Entry<Function>(name);
}

} // namespace

bool ModelAlgo_Geom2d::Intersect(const Handle(Geom2d_Curve)& first, const Handle(Geom2d_Curve)& second,
                                 double tolerance, std::vector<Crossing>& crossings)
{
    if (ModelAlgo_Geom2dClosedForms::Intersect(first, second, tolerance, crossings)) {
        return true;
    }
    // Runs only once a closed form has declined, so simple cases never cause a lookup. A null
    // result is kept too: later calls do not try again.
    static const auto entry = Entry<ModelAlgo_Geom2dEntries::Intersect>(ModelAlgo_Geom2dEntries::kIntersect);
    // The entry appends without clearing, so the vector must be empty here.
    crossings.clear();
    if (!entry) {
        return false;
    }
    entry(first, second, tolerance, crossings);
    // True means computed, not that something was found: two circles far apart have no closed
    // form, reach the entry and give true with no crossings.
    return true;
}

Handle(Geom2d_BSplineCurve) ModelAlgo_Geom2d::Interpolate(const Handle(TColgp_HArray1OfPnt2d)& points,
                                                          const Handle(TColStd_HArray1OfReal)& parameters,
                                                          double tolerance, const gp_Vec2d* startTangent,
                                                          const gp_Vec2d* endTangent)
{
    Handle(Geom2d_BSplineCurve) curve;
    if (ModelAlgo_Geom2dClosedForms::Interpolate(points, parameters, tolerance, startTangent, endTangent, curve)) {
        return curve;
    }
    static const auto entry = Entry<ModelAlgo_Geom2dEntries::Interpolate>(ModelAlgo_Geom2dEntries::kInterpolate);
    if (entry) {
        entry(points, parameters, tolerance, startTangent, endTangent, curve);
    }
    // Null when the entry is missing or its interpolation did not succeed.
    return curve;
}

bool ModelAlgo_Geom2d::AddCurveBox(const Handle(Geom2d_Curve)& curve, double tolerance, Bnd_Box2d& box)
{
    // A declining closed form leaves the box untouched, so the library can add to it without
    // counting anything twice.
    if (ModelAlgo_Geom2dClosedForms::AddCurveBox(curve, tolerance, box)) {
        return true;
    }
    static const auto entry = Entry<ModelAlgo_Geom2dEntries::AddCurveBox>(ModelAlgo_Geom2dEntries::kAddCurveBox);
    if (!entry) {
        return false;
    }
    entry(curve, tolerance, box);
    return true;
}

bool ModelAlgo_Geom2d::AddOptimalCurveBox(const Handle(Geom2d_Curve)& curve, double first, double last,
                                          double tolerance, Bnd_Box2d& box)
{
    // Answers only for lines, trimmed or not, over a finite range.
    if (ModelAlgo_Geom2dClosedForms::AddOptimalCurveBox(curve, first, last, tolerance, box)) {
        return true;
    }
    static const auto entry =
        Entry<ModelAlgo_Geom2dEntries::AddOptimalCurveBox>(ModelAlgo_Geom2dEntries::kAddOptimalCurveBox);
    if (!entry) {
        return false;
    }
    entry(curve, first, last, tolerance, box);
    return true;
}

Handle(Geom2d_BSplineCurve) ModelAlgo_Geom2d::Join(const std::vector<Handle(Geom2d_BoundedCurve)>& curves,
                                                   double tolerance)
{
    static const auto entry = Entry<ModelAlgo_Geom2dEntries::Join>(ModelAlgo_Geom2dEntries::kJoin);
    Handle(Geom2d_BSplineCurve) joined;
    if (entry) {
        entry(curves, tolerance, joined);
    }
    return joined;
}

void ModelAlgo_Geom2d::SetOwnBindingsFirst(bool ownBindingsFirst) noexcept
{
    // Entries already held in the statics above are not looked up again.
    Library().SetOwnBindingsFirst(ownBindingsFirst);
}

} // namespace morva
