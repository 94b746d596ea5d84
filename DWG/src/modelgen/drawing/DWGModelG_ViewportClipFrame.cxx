#include "DWGModelG_ViewportClipFrame.hxx"

#include <algorithm>
#include <cmath>

#include <ModelAlgo_Geom2d.hxx>
#include <ModelData_TrimmedCurve2d.hxx>
#include <gp_Trsf2d.hxx>

#include "DWGModelG_Geometry2d.hxx"
#include "DWGModelG_TransformCurve2d.hxx"

namespace morva::internal {

namespace {

constexpr double kTwistTolerance = 1e-7;
constexpr double kIntersectionTolerance = 1e-6;
constexpr double kParameterTolerance = 1e-5;
constexpr double kSeamTolerance = 1e-8;

Handle(Geom2d_TrimmedCurve) MakeSide(double x1, double y1, double x2, double y2)
{
    return DWGModelG_MakeSegment(gp_Pnt2d(x1, y1), gp_Pnt2d(x2, y2));
}

// Whether the straight edge a–b crosses one of the frame's sides, taken in
// the order top, bottom, left, right.
bool EdgeCrossesSides(const ViewportClipFrame& frame, const gp_Pnt2d& a, const gp_Pnt2d& b)
{
    if (a.SquareDistance(b) <= 1e-18) {
        return false;
    }
    for (const Handle(Geom2d_TrimmedCurve)& side : frame.sides) {
        gp_Pnt2d crossing;
        if (!side.IsNull() && DWGModelG_SegmentCrossesChord(a, b, side, crossing)) {
            return true;
        }
    }
    return false;
}

ViewportClipFrame::Classification ClassifyWithoutTwist(const ViewportClipFrame& frame, const Bnd_Box2d& element,
                                                       double threshold)
{
    if (element.IsOut(frame.box) && frame.box.IsOut(element)) {
        return ViewportClipFrame::Outside;
    }
    double xmin, ymin, xmax, ymax;
    element.Get(xmin, ymin, xmax, ymax);
    const gp_Pnt2d corners[] = {{xmin, ymin}, {xmax, ymin}, {xmin, ymax}, {xmax, ymax}};
    if (std::none_of(std::begin(corners), std::end(corners), [&](const gp_Pnt2d& c) { return frame.box.IsOut(c); })) {
        return ViewportClipFrame::Inside;
    }
    double fxmin, fymin, fxmax, fymax;
    frame.box.Get(fxmin, fymin, fxmax, fymax);
    const double width = std::min(xmax, fxmax) - std::max(xmin, fxmin);
    const double height = std::min(ymax, fymax) - std::max(ymin, fymin);
    // A box of no area gives no ratio (NaN), which counts as partial.
    const double ratio = width * height / ((xmax - xmin) * (ymax - ymin));
    return ratio > 1.0 - threshold ? ViewportClipFrame::Inside : ViewportClipFrame::Partial;
}

ViewportClipFrame::Classification ClassifyWithTwist(const ViewportClipFrame& frame, const Bnd_Box2d& element,
                                                    double twist)
{
    double xmin, ymin, xmax, ymax;
    element.Get(xmin, ymin, xmax, ymax);
    gp_Pnt2d c[] = {{xmin, ymin}, {xmax, ymin}, {xmin, ymax}, {xmax, ymax}};
    gp_Pnt2d centre = frame.centre;
    if (!frame.hasCentre) {
        double fxmin, fymin, fxmax, fymax;
        frame.box.Get(fxmin, fymin, fxmax, fymax);
        centre = gp_Pnt2d((fxmax - fxmin) / 2.0 + fxmin, (fymax - fymin) / 2.0 + fymin);
    }
    const gp_Trsf2d rotation = DWGModelG_Rotation2d(centre, twist);
    int outside = 0;
    for (gp_Pnt2d& corner : c) {
        corner.Transform(rotation);
        outside += frame.box.IsOut(corner) ? 1 : 0;
    }
    if (outside == 0) {
        return ViewportClipFrame::Inside;
    }
    if (outside == 4 && !EdgeCrossesSides(frame, c[0], c[1]) && !EdgeCrossesSides(frame, c[0], c[2])
        && !EdgeCrossesSides(frame, c[3], c[1]) && !EdgeCrossesSides(frame, c[3], c[2])) {
        return ViewportClipFrame::Outside;
    }
    return ViewportClipFrame::Partial;
}

} // namespace

ViewportClipFrame MakeClipBoxSides(const Bnd_Box2d& box, bool withCentre)
{
    ViewportClipFrame frame;
    frame.box = box;
    frame.box.SetGap(0.0);
    if (frame.box.IsVoid()) {
        return frame;
    }
    double xmin, ymin, xmax, ymax;
    frame.box.Get(xmin, ymin, xmax, ymax);
    if (withCentre) {
        frame.hasCentre = true;
        frame.centre = gp_Pnt2d((xmax - xmin) / 2.0 + xmin, (ymax - ymin) / 2.0 + ymin);
    }
    frame.sides[ViewportClipFrame::Top] = MakeSide(xmin, ymax, xmax, ymax);
    frame.sides[ViewportClipFrame::Bottom] = MakeSide(xmin, ymin, xmax, ymin);
    frame.sides[ViewportClipFrame::Left] = MakeSide(xmin, ymin, xmin, ymax);
    frame.sides[ViewportClipFrame::Right] = MakeSide(xmax, ymin, xmax, ymax);
    return frame;
}

ViewportClipFrame::Classification ClassifyCurveBox(const ViewportClipFrame& frame, const Bnd_Box2d& elementBox,
                                                   double twist, double threshold)
{
    if (frame.box.IsVoid() || elementBox.IsVoid()) {
        return ViewportClipFrame::Outside;
    }
    if (std::abs(twist) < kTwistTolerance) {
        return ClassifyWithoutTwist(frame, elementBox, threshold);
    }
    return ClassifyWithTwist(frame, elementBox, twist);
}

DWGBase_Vector<ModelData_Curve2d> ClipCurveToBox(const ViewportClipFrame& frame, const ModelData_Curve2d& curve)
{
    DWGBase_Vector<ModelData_Curve2d> pieces;
    const Handle(Geom2d_Curve)& geometry = curve.Data();
    if (geometry.IsNull() || frame.box.IsVoid()) {
        return pieces;
    }
    const double first = geometry->FirstParameter();
    const double last = geometry->LastParameter();

    DWGBase_Vector<double> parameters;
    std::vector<ModelAlgo_Geom2d::Crossing> crossings;
    for (const Handle(Geom2d_TrimmedCurve)& side : frame.sides) {
        if (side.IsNull() || !ModelAlgo_Geom2d::Intersect(geometry, side, kIntersectionTolerance, crossings)
            || crossings.empty()) {
            continue;
        }
        parameters.push_back(first);
        for (const ModelAlgo_Geom2d::Crossing& crossing : crossings) {
            parameters.push_back(crossing.onFirst);
        }
        parameters.push_back(last);
    }
    std::sort(parameters.begin(), parameters.end());
    DWGBase_Vector<double> cuts;
    for (double u : parameters) {
        if (cuts.empty() || std::abs(u - cuts.back()) >= kParameterTolerance) {
            cuts.push_back(u);
        }
    }

    struct Range
    {
        double start;
        double end;
    };
    DWGBase_Vector<Range> ranges;
    bool previousInside = false;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const bool inside = !frame.box.IsOut(geometry->Value((cuts[i] + cuts[i + 1]) / 2.0));
        if (inside) {
            if (previousInside) {
                ranges.back().end = cuts[i + 1];
            } else {
                ranges.push_back({cuts[i], cuts[i + 1]});
            }
        }
        previousInside = inside;
    }
    if (geometry->IsPeriodic() && ranges.size() >= 2
        && geometry->Value(ranges.front().start).Distance(geometry->Value(ranges.back().end)) <= kSeamTolerance) {
        ranges.front().start = ranges.back().start;
        ranges.pop_back();
    }
    for (const Range& r : ranges) {
        pieces.push_back(ModelData_TrimmedCurve2d(new Geom2d_TrimmedCurve(geometry, r.start, r.end, Standard_True,
                                                                          Standard_True)));
    }
    if (pieces.empty() && !frame.box.IsOut(geometry->Value(curve.UMin()))) {
        pieces.push_back(curve);
    }
    return pieces;
}

} // namespace morva::internal
