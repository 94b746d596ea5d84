/*
 * Classifies hatch contours as outer or inner by how many other contours enclose them, and hands
 * them out with the least nested first. Add collects contours and marks the result stale; HasNext
 * and Next both go through Sort, which works only when the result is stale. A rebuild resets the
 * read position, so adding a contour in mid-iteration starts the iteration again from the first
 * contour. Nesting is judged on polygons sampled from the curves, so it is approximate where
 * curves bend between samples.
 */
#include "Algo_DrawingHatchContoursSorter.hxx"

#include <algorithm>
#include <cmath>
#include <limits>

#include <Standard_DomainError.hxx>
#include <Standard_NoMoreObject.hxx>
#include <Standard_NullObject.hxx>
#include <gp_XY.hxx>

namespace morva {

namespace {

// Points taken along each curve (its ends included) for the outline.
constexpr int kSamplesPerCurve = 8;

// A contour as a closed polygon through points along its curves.
struct Outline
{
    std::vector<gp_XY> points;
    gp_XY min{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    gp_XY max{-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
    double area = 0.0;

    explicit Outline(const ModelData_DrawingPiecewiseContour& contour)
    {
        if (contour.NumberOfCurves() == 0) {
            throw Standard_DomainError("hatch contour without curves");
        }
        for (const ModelData_Curve2d& curve : contour.Curves()) {
            const double first = curve.FirstParameter();
            const double last = curve.LastParameter();
            for (int i = 0; i <= kSamplesPerCurve; ++i) {
                // Eight steps give nine points, i = 0 to 8. The last one uses the end parameter
                // itself, because rounding in the formula could land just outside the curve's
                // range.
                const double u = i == kSamplesPerCurve ? last : first + (last - first) * i / kSamplesPerCurve;
                const gp_XY p = curve.Value(u).XY();
                // A NaN would slip through the box unnoticed, since std::min and std::max keep the
                // old value when a comparison fails, and would then spoil the area.
                if (!std::isfinite(p.X()) || !std::isfinite(p.Y())) {
                    throw Standard_DomainError("hatch contour with points that are not finite");
                }
                points.push_back(p);
                min.SetCoord(std::min(min.X(), p.X()), std::min(min.Y(), p.Y()));
                max.SetCoord(std::max(max.X(), p.X()), std::max(max.Y(), p.Y()));
            }
        }
        // Shoelace sum over the closed polygon; the modulo joins the last point to the first. The
        // sign depends on the direction of travel, so the absolute value is taken: a unit square
        // gives 2 or -2, hence area 1. Points repeated where two curves meet add nothing.
        double twice = 0.0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const gp_XY& a = points[i];
            const gp_XY& b = points[(i + 1) % points.size()];
            twice += a.X() * b.Y() - b.X() * a.Y();
        }
        area = std::abs(twice) / 2.0;
    }

    // Even-odd rule: whether p is strictly inside the polygon.
    bool Surrounds(const gp_XY& p) const
    {
        bool inside = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const gp_XY& a = points[i];
            const gp_XY& b = points[j];
            // Counts edges crossed by a ray from p towards +X. A point level with p counts as not
            // above it, so a vertex the boundary passes through on the ray is counted once, and
            // horizontal edges are skipped, which keeps the division below from being by zero. In
            // the square from (0,0) to (4,4), p = (1,2) meets only the edge x = 4: one toggle,
            // inside.
            if ((a.Y() > p.Y()) != (b.Y() > p.Y())) {
                const double x = a.X() + (p.Y() - a.Y()) * (b.X() - a.X()) / (b.Y() - a.Y());
                if (p.X() < x) {
                    inside = !inside;
                }
            }
        }
        return inside;
    }

    // Whether the other outline lies inside this one: its box within this
    // box, a smaller area, and most of its points inside (points on a
    // shared stretch of boundary may fall either way).
    bool Contains(const Outline& other) const
    {
        // The area must be strictly smaller, so two identical contours do not contain each other
        // and both keep the same depth.
        if (other.min.X() < min.X() || other.min.Y() < min.Y() || other.max.X() > max.X()
            || other.max.Y() > max.Y() || !(other.area < area)) {
            return false;
        }
        std::size_t inside = 0;
        for (const gp_XY& p : other.points) {
            if (Surrounds(p)) {
                ++inside;
            }
        }
        // A strict majority is needed: of 36 points, 19 are enough and 18 are not.
        return 2 * inside > other.points.size();
    }
};

} // namespace

Algo_DrawingHatchContoursSorter::Algo_DrawingHatchContoursSorter() = default;

Algo_DrawingHatchContoursSorter::~Algo_DrawingHatchContoursSorter() = default;

// Only a null contour is refused here. One without curves or with non-finite points is accepted
// and makes the later HasNext or Next throw, again on each call, because Sort has not yet marked
// itself done.
void Algo_DrawingHatchContoursSorter::Add(const ModelData_DrawingPiecewiseContour& contour)
{
    if (contour.IsNull()) {
        throw Standard_NullObject("null hatch contour");
    }
    myContours.push_back(contour);
    myIsSorted = false;
}

bool Algo_DrawingHatchContoursSorter::HasNext()
{
    Sort();
    return myNext < mySorted.size();
}

Algo_DrawingHatchContoursSorter::ContourWithType Algo_DrawingHatchContoursSorter::Next()
{
    if (!HasNext()) {
        throw Standard_NoMoreObject("no hatch contour left");
    }
    return mySorted[myNext++];
}

void Algo_DrawingHatchContoursSorter::Sort()
{
    if (myIsSorted) {
        return;
    }
    std::vector<Outline> outlines;
    outlines.reserve(myContours.size());
    for (const ModelData_DrawingPiecewiseContour& contour : myContours) {
        outlines.emplace_back(contour);
    }
    // Depth is the number of contours that contain this one, found by testing each pair. A border,
    // a hole in it and an island in the hole get 0, 1 and 2, and so become Outer, Inner and Outer.
    std::vector<std::size_t> depth(myContours.size(), 0);
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        for (std::size_t j = 0; j < outlines.size(); ++j) {
            if (i != j && outlines[j].Contains(outlines[i])) {
                ++depth[i];
            }
        }
    }
    std::vector<std::size_t> order(myContours.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // The stable sort keeps contours of equal depth in the order they were added.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return depth[a] < depth[b]; });
    mySorted.clear();
    for (std::size_t i : order) {
        mySorted.emplace_back(myContours[i],
                              depth[i] % 2 == 0 ? ModelData_DrawingHatch::Outer : ModelData_DrawingHatch::Inner);
    }
    myNext = 0;
    myIsSorted = true;
}

} // namespace morva
