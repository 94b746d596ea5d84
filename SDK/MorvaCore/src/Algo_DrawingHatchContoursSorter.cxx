#include "Algo_DrawingHatchContoursSorter.hxx"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <queue>
#include <utility>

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

    // A contour without curves gives no points: it bounds nothing.
    explicit Outline(const ModelData_DrawingPiecewiseContour& contour)
    {
        for (const ModelData_Curve2d& curve : contour.Curves()) {
            const double first = curve.FirstParameter();
            const double last = curve.LastParameter();
            for (int i = 0; i <= kSamplesPerCurve; ++i) {
                const double u = i == kSamplesPerCurve ? last : first + (last - first) * i / kSamplesPerCurve;
                const gp_XY p = curve.Value(u).XY();
                if (!std::isfinite(p.X()) || !std::isfinite(p.Y())) {
                    throw Standard_DomainError("hatch contour with points that are not finite");
                }
                points.push_back(p);
                min.SetCoord(std::min(min.X(), p.X()), std::min(min.Y(), p.Y()));
                max.SetCoord(std::max(max.X(), p.X()), std::max(max.Y(), p.Y()));
            }
        }
        double twice = 0.0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const gp_XY& a = points[i];
            const gp_XY& b = points[(i + 1) % points.size()];
            twice += a.X() * b.Y() - b.X() * a.Y();
        }
        area = std::abs(twice) / 2.0;
    }

    // Whether it can nest in another or another in it: it has points and
    // an area to compare (points near the largest double can make the area
    // not a number).
    bool CanNest() const { return !points.empty() && !std::isnan(area); }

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
    // shared stretch of boundary may fall either way). The count stops as
    // soon as the majority is decided.
    bool Contains(const Outline& other) const
    {
        if (other.min.X() < min.X() || other.min.Y() < min.Y() || other.max.X() > max.X()
            || other.max.Y() > max.Y() || !(other.area < area)) {
            return false;
        }
        const std::size_t n = other.points.size();
        std::size_t inside = 0;
        std::size_t outside = 0;
        for (const gp_XY& p : other.points) {
            if (Surrounds(p)) {
                if (2 * ++inside > n) {
                    return true;
                }
            } else if (2 * ++outside >= n) {
                return false;
            }
        }
        return false;
    }
};

// The boxes of the outlines that can nest, in a tree that hands out, for one
// outline, every outline whose box holds its box and whose area is larger,
// smallest area first: only those need the point-in-polygon test. A box B
// holds a box A when B.min <= A.min and -B.max <= -A.max, so each box is a
// point of four keys and the boxes that hold A are the points not above A's
// point in any key.
class BoxTree
{
public:
    BoxTree(const std::vector<Outline>& outlines, std::vector<std::size_t> items)
        : myOutlines(outlines), myItems(std::move(items))
    {
        if (!myItems.empty()) {
            myNodes.reserve(2 * myItems.size() / kLeafSize + 1);
            Build(0, myItems.size(), 0);
        }
    }

    // The smallest-area outline that contains outline i (Outline::Contains),
    // among the first kMostTested whose boxes hold its box; -1 when none.
    long long SmallestContaining(std::size_t i) const
    {
        if (myNodes.empty()) {
            return -1;
        }
        const Outline& inner = myOutlines[i];
        const Keys query = KeysOf(inner);
        // Nodes and outlines still to look at, by the smallest area they
        // can offer: a node by the least area below it, an outline by its
        // own.
        using Entry = std::pair<double, long long>; // (area, node index or -1 - outline index)
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
        const auto visit = [&](std::size_t node) {
            if (Admits(myNodes[node], query, inner.area)) {
                queue.emplace(myNodes[node].leastArea, static_cast<long long>(node));
            }
        };
        visit(0);
        std::size_t tested = 0;
        while (!queue.empty() && tested < kMostTested) {
            const Entry entry = queue.top();
            queue.pop();
            if (entry.second < 0) {
                const std::size_t j = static_cast<std::size_t>(-1 - entry.second);
                ++tested;
                if (myOutlines[j].Contains(inner)) {
                    return static_cast<long long>(j);
                }
                continue;
            }
            const Node& node = myNodes[static_cast<std::size_t>(entry.second)];
            if (node.left == 0) {
                for (std::size_t k = node.begin; k < node.end; ++k) {
                    const std::size_t j = myItems[k];
                    if (j != i && myOutlines[j].area > inner.area && Holds(KeysOf(myOutlines[j]), query)) {
                        queue.emplace(myOutlines[j].area, -1 - static_cast<long long>(j));
                    }
                }
            } else {
                visit(node.left);
                visit(node.right);
            }
        }
        return -1;
    }

private:
    using Keys = std::array<double, 4>;

    struct Node
    {
        std::size_t begin;
        std::size_t end;
        // The least of each key below the node, and its least and largest
        // area.
        Keys least;
        double leastArea;
        double largestArea;
        // The two children; 0 for a leaf (no node has the root as a child).
        std::size_t left = 0;
        std::size_t right = 0;
    };

    static constexpr std::size_t kLeafSize = 8;
    // Boxes that hold a box without their outline containing it are rare in
    // real hatches; a crafted one made of many of them is not tested
    // against each.
    static constexpr std::size_t kMostTested = 16;

    static Keys KeysOf(const Outline& outline)
    {
        return {outline.min.X(), outline.min.Y(), -outline.max.X(), -outline.max.Y()};
    }

    static bool Holds(const Keys& outer, const Keys& inner)
    {
        return outer[0] <= inner[0] && outer[1] <= inner[1] && outer[2] <= inner[2] && outer[3] <= inner[3];
    }

    static bool Admits(const Node& node, const Keys& query, double area)
    {
        return Holds(node.least, query) && node.largestArea > area;
    }

    // Builds the node of items [begin, end), at the level (0 for the root),
    // and, below it, its children.
    std::size_t Build(std::size_t begin, std::size_t end, std::size_t level)
    {
        const std::size_t index = myNodes.size();
        myNodes.push_back(Node{begin, end, {}, 0.0, 0.0});
        Keys least;
        Keys largest;
        least.fill(std::numeric_limits<double>::infinity());
        largest.fill(-std::numeric_limits<double>::infinity());
        double leastArea = std::numeric_limits<double>::infinity();
        double largestArea = -std::numeric_limits<double>::infinity();
        for (std::size_t k = begin; k < end; ++k) {
            const Outline& outline = myOutlines[myItems[k]];
            const Keys keys = KeysOf(outline);
            for (std::size_t d = 0; d < 4; ++d) {
                least[d] = std::min(least[d], keys[d]);
                largest[d] = std::max(largest[d], keys[d]);
            }
            leastArea = std::min(leastArea, outline.area);
            largestArea = std::max(largestArea, outline.area);
        }
        myNodes[index].least = least;
        myNodes[index].leastArea = leastArea;
        myNodes[index].largestArea = largestArea;
        if (end - begin <= kLeafSize) {
            return index;
        }
        // Split at the median: of the area on every other level, so that the
        // search for small areas can pass over whole subtrees even when the
        // boxes hardly differ, and else of the key that spreads most.
        std::size_t split = 0;
        for (std::size_t d = 1; d < 4; ++d) {
            if (largest[d] - least[d] > largest[split] - least[split]) {
                split = d;
            }
        }
        const auto key = [&](std::size_t item) {
            return level % 2 == 1 ? myOutlines[item].area : KeysOf(myOutlines[item])[split];
        };
        const std::size_t middle = begin + (end - begin) / 2;
        std::nth_element(myItems.begin() + static_cast<std::ptrdiff_t>(begin),
                         myItems.begin() + static_cast<std::ptrdiff_t>(middle),
                         myItems.begin() + static_cast<std::ptrdiff_t>(end),
                         [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
        const std::size_t left = Build(begin, middle, level + 1);
        const std::size_t right = Build(middle, end, level + 1);
        myNodes[index].left = left;
        myNodes[index].right = right;
        return index;
    }

    const std::vector<Outline>& myOutlines;
    std::vector<std::size_t> myItems;
    std::vector<Node> myNodes;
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
    // A contour's depth is one more than that of the smallest contour that
    // contains it, so the larger ones are placed first; contours without
    // curves nest nowhere and stay outer.
    std::vector<std::size_t> nesting;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        if (outlines[i].CanNest()) {
            nesting.push_back(i);
        }
    }
    std::vector<std::size_t> largestFirst = nesting;
    std::stable_sort(largestFirst.begin(), largestFirst.end(),
                     [&](std::size_t a, std::size_t b) { return outlines[a].area > outlines[b].area; });
    const BoxTree boxes(outlines, std::move(nesting));
    std::vector<std::size_t> depth(myContours.size(), 0);
    for (const std::size_t i : largestFirst) {
        const long long parent = boxes.SmallestContaining(i);
        if (parent >= 0) {
            depth[i] = depth[static_cast<std::size_t>(parent)] + 1;
        }
    }
    std::vector<std::size_t> order(myContours.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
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
