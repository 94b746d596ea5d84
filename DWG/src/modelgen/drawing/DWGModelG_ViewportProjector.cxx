#include "DWGModelG_ViewportProjector.hxx"

#include <cmath>
#include <string>

#include <Base_Logger.hxx>
#include <Geom2d_Line.hxx>
#include <ModelAlgo_Geom2d.hxx>
#include <ModelData_Box2d.hxx>
#include <ModelData_DrawingElement.hxx>
#include <ModelData_DrawingPiecewiseContour.hxx>
#include <ModelData_TextProperties.hxx>
#include <ModelData_TrimmedCurve2d.hxx>
#include <Standard_Failure.hxx>
#include <VisAlgo_DrawingBoundingBox.hxx>
#include <gp_Trsf2d.hxx>

#include "DWGModelG_ElementUnits.hxx"
#include "DWGModelG_Geometry2d.hxx"
#include "DWGModelG_OccurrenceBudget.hxx"
#include "DWGSchema_Viewport.hxx"

namespace morva::internal {

namespace {

constexpr double kTwistTolerance = 1e-7;
constexpr double kCurveBoxTolerance = 1e-7;
constexpr double kCurveThreshold = 0.1;
constexpr double kTextThreshold = 0.25;
constexpr double kHatchThreshold = 0.1;
constexpr double kDimensionThreshold = 0.1;
constexpr double kTwoPi = 2.0 * M_PI;

// A box that can be classified: not void, closed on every side, with
// finite bounds.
bool IsUsableBox(const Bnd_Box2d& box)
{
    if (box.IsVoid() || box.IsOpenXmin() || box.IsOpenXmax() || box.IsOpenYmin() || box.IsOpenYmax()) {
        return false;
    }
    double xmin, ymin, xmax, ymax;
    box.Get(xmin, ymin, xmax, ymax);
    return std::isfinite(xmin) && std::isfinite(ymin) && std::isfinite(xmax) && std::isfinite(ymax);
}

// The box of a curve; void when the curve is null or cannot be bounded.
Bnd_Box2d CurveBox(const ModelData_Curve2d& curve)
{
    Bnd_Box2d box;
    if (curve.IsNull()) {
        return box;
    }
    try {
        if (!ModelAlgo_Geom2d::AddCurveBox(curve.Data(), kCurveBoxTolerance, box)) {
            box.SetVoid();
        }
    } catch (const Standard_Failure&) {
        box.SetVoid();
    }
    return box;
}

template <typename Element>
Bnd_Box2d ElementBox(const Element& element)
{
    return VisAlgo_DrawingBoundingBox::Compute(element).ToBndBox2d();
}

void CollectCurve(const ModelData_Curve2d& curve, const ModelData_Appearance& appearance,
                  DWGModelG_ViewportProjector::Elements& elements)
{
    Bnd_Box2d box = CurveBox(curve);
    if (IsUsableBox(box)) {
        elements.curves.push_back({box, curve, appearance});
        ++elements.size;
    }
}

template <typename Record, typename Element>
void CollectBoxed(const Element& element, const ModelData_Appearance& appearance, std::vector<Record>& records,
                  std::size_t& size)
{
    Bnd_Box2d box = ElementBox(element);
    if (IsUsableBox(box)) {
        records.push_back({box, element, appearance});
        size += DWGModelG_ElementUnits(element);
    }
}

// Viewports whose elements are left out are logged, but not without end: a
// badly damaged file would otherwise flood the log.
constexpr std::size_t kLoggedLeftOut = 20;

void LogElementsLeftOut(const DWGSchema_Viewport& viewport, const DWGModelG_ViewportProjector::Output& output)
{
    Base_Logger& logger = Base_Logger::GlobalInstance();
    if (logger.CanAccept(Base_Logger::Warning)) {
        const std::string message = "DWG object " + std::to_string(viewport.handle) + " leaves out "
                                    + std::to_string(output.leftOut)
                                    + " elements of model space: their geometry cannot be mapped into it ("
                                    + (output.leftOutReason.empty() ? "no reason given" : output.leftOutReason) + ")";
        logger.ForcedLog(Base_Logger::Warning, Base_UTF16String(message), MORVA_SOURCE_LOCATION);
    }
}

void LogExaminedLeftOut(const DWGSchema_Viewport& viewport, uint64_t examined)
{
    Base_Logger& logger = Base_Logger::GlobalInstance();
    if (logger.CanAccept(Base_Logger::Warning)) {
        const std::string message = "DWG object " + std::to_string(viewport.handle)
                                    + " is not projected, nor any viewport after it: the viewports have looked at "
                                    + std::to_string(examined) + " units of model-space elements, the most they may";
        logger.ForcedLog(Base_Logger::Warning, Base_UTF16String(message), MORVA_SOURCE_LOCATION);
    }
}

} // namespace

DWGModelG_ViewportProjector::Elements DWGModelG_ViewportProjector::CollectElements(const ModelData_DrawingSheet& sheet)
{
    Elements elements;
    if (sheet.IsNull()) {
        return elements;
    }
    for (const ModelData_DrawingView& view : sheet.Views()) {
        if (view.IsNull()) {
            continue;
        }
        for (const ModelData_DrawingElement& element : view.Elements()) {
            if (element.IsNull()) {
                continue;
            }
            const ModelData_Appearance appearance = view.ElementAppearance(element);
            const std::size_t type = element.TypeId();
            if (type == ModelData_DrawingCurveSet::GetTypeId()) {
                for (const ModelData_Curve2d& curve : ModelData_DrawingCurveSet(element).Curves()) {
                    CollectCurve(curve, appearance, elements);
                }
            } else if (type == ModelData_DrawingPiecewiseContour::GetTypeId()) {
                for (const ModelData_Curve2d& curve : ModelData_DrawingPiecewiseContour(element).Curves()) {
                    CollectCurve(curve, appearance, elements);
                }
            } else if (type == ModelData_DrawingPointSet::GetTypeId()) {
                elements.pointSets.emplace_back(element);
                elements.size += elements.pointSets.back().NumberOfPoints();
            } else if (type == ModelData_DrawingText::GetTypeId()) {
                CollectBoxed(ModelData_DrawingText(element), appearance, elements.texts, elements.size);
            } else if (type == ModelData_DrawingHatch::GetTypeId()) {
                CollectBoxed(ModelData_DrawingHatch(element), appearance, elements.hatches, elements.size);
            } else if (type == ModelData_DrawingLinearDimension::GetTypeId()) {
                CollectBoxed(ModelData_DrawingLinearDimension(element), appearance, elements.dimensions,
                             elements.size);
            }
        }
    }
    return elements;
}

bool DWGModelG_ViewportProjector::Setup(const Elements& elements, const DWGSchema_Viewport& viewport, double s)
{
    myElements = nullptr;
    const double width = viewport.width;
    const double height = viewport.height;
    const double viewHeight = viewport.viewHeight;
    const double twist = viewport.twistAngle;
    const double values[] = {width,
                             height,
                             viewHeight,
                             twist,
                             s,
                             viewport.centre.x,
                             viewport.centre.y,
                             viewport.viewTarget.x,
                             viewport.viewTarget.y,
                             viewport.viewCentre.x,
                             viewport.viewCentre.y};
    for (const double value : values) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    if (!(width > 0.0) || !(height > 0.0) || !(viewHeight > 0.0) || !(s > 0.0)) {
        return false;
    }

    myTwist = twist - kTwoPi * std::floor(twist / kTwoPi);
    if (!(myTwist < kTwoPi)) {
        // A twist just below zero can round up to a whole turn.
        myTwist = 0.0;
    }
    myRatio = height / viewHeight;
    if (!std::isfinite(myRatio) || !(myRatio > 0.0)) {
        return false;
    }

    const double x = s * (viewport.viewTarget.x + viewport.viewCentre.x);
    const double y = s * (viewport.viewTarget.y + viewport.viewCentre.y);
    const double halfHeight = s * viewHeight / 2.0;
    const double halfWidth = s * width * (viewHeight / height) / 2.0;
    Bnd_Box2d viewBox;
    viewBox.Update(x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight);
    myViewFrame = MakeClipBoxSides(viewBox, true);
    double xmin, ymin, xmax, ymax;
    myViewFrame.box.Get(xmin, ymin, xmax, ymax);
    myViewOffset = gp_XY(-xmin, -ymin);

    myScale = ModelData_Transformation2d();
    myScale.SetScaleFactor(myRatio);

    myPaperCentre = gp_Pnt2d(s * viewport.centre.x, s * viewport.centre.y);
    myPaperWidth = s * width;
    myPaperHeight = s * height;
    myPaperOrigin = gp_XY(s * viewport.centre.x - myPaperWidth / 2.0, s * viewport.centre.y - myPaperHeight / 2.0);
    Bnd_Box2d paperBox;
    paperBox.Update(myPaperOrigin.X(), myPaperOrigin.Y(), myPaperOrigin.X() + myPaperWidth,
                    myPaperOrigin.Y() + myPaperHeight);
    myPaperFrame = MakeClipBoxSides(paperBox, false);

    const double frameValues[] = {x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight, myPaperOrigin.X(),
                                  myPaperOrigin.Y(), myPaperWidth, myPaperHeight};
    for (const double value : frameValues) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    myElements = &elements;
    return true;
}

bool DWGModelG_ViewportProjector::IsTwisted() const noexcept
{
    return std::abs(myTwist) >= kTwistTolerance;
}

gp_XY DWGModelG_ViewportProjector::MapPoint(const gp_XY& p) const
{
    gp_XY q = p;
    if (IsTwisted()) {
        DWGModelG_Rotation2d(myViewFrame.centre, myTwist).Transforms(q);
    }
    return (q + myViewOffset) * myRatio + myPaperOrigin;
}

ModelData_Curve2d DWGModelG_ViewportProjector::MapCurve(const ModelData_Curve2d& curve) const
{
    if (curve.IsNull()) {
        return curve;
    }
    ModelData_Transformation2d offset;
    offset.SetTranslation(myViewOffset);
    ModelData_Curve2d mapped = curve.Transformed(offset);
    mapped.Transform(myScale);

    if (curve.Type() == ModelData_Curve2d::Trimmed) {
        const ModelData_Curve2d basis = ModelData_TrimmedCurve2d::Cast(curve).BasisCurve();
        if (!basis.IsNull() && basis.Type() == ModelData_Curve2d::Line) {
            const gp_XY start = (curve.Value(curve.UMin()).XY() + myViewOffset) * myRatio;
            const gp_XY end = (curve.Value(curve.UMax()).XY() + myViewOffset) * myRatio;
            const Handle(Geom2d_TrimmedCurve) segment = DWGModelG_MakeSegment(gp_Pnt2d(start), gp_Pnt2d(end));
            if (segment.IsNull()) {
                return ModelData_Curve2d();
            }
            mapped = ModelData_TrimmedCurve2d(segment);
        }
    }

    ModelData_Transformation2d origin;
    origin.SetTranslation(myPaperOrigin);
    mapped.Transform(origin);
    if (IsTwisted()) {
        mapped.Transform(ModelData_Transformation2d(DWGModelG_Rotation2d(myPaperCentre, myTwist)));
    }
    return mapped;
}

DWGModelG_ViewportProjector::Output DWGModelG_ViewportProjector::Project() const
{
    Output output;
    if (!myElements) {
        return output;
    }
    ProjectPoints(output);
    ProjectCurves(output);
    ProjectTexts(output);
    ProjectHatches(output);
    ProjectDimensions(output);
    AddOutline(output);
    return output;
}

void DWGModelG_ViewportProjector::ProjectPoints(Output& output) const
{
    const bool twisted = IsTwisted();
    const gp_Trsf2d rotation = DWGModelG_Rotation2d(myViewFrame.centre, myTwist);
    for (const ModelData_DrawingPointSet& set : myElements->pointSets) {
        for (const ModelData_Point2d& point : set.Points()) {
            gp_XY q = point.XY();
            if (!IsFinite(q)) {
                continue;
            }
            if (twisted) {
                rotation.Transforms(q);
            }
            if (myViewFrame.box.IsOut(gp_Pnt2d(q))) {
                continue;
            }
            output.points.AddPoint(ModelData_Point2d((q + myViewOffset) * myRatio + myPaperOrigin));
        }
    }
}

template <typename Mapping>
bool DWGModelG_ViewportProjector::Mapped(Output& output, Mapping&& mapping)
{
    try {
        mapping();
        return true;
    } catch (const Standard_Failure& failure) {
        ++output.leftOut;
        const char* reason = failure.GetMessageString();
        output.leftOutReason = reason ? reason : "";
        return false;
    }
}

void DWGModelG_ViewportProjector::ProjectCurves(Output& output) const
{
    for (const CurveRecord& record : myElements->curves) {
        const ViewportClipFrame::Classification where =
            ClassifyCurveBox(myViewFrame, record.box, myTwist, kCurveThreshold);
        if (where == ViewportClipFrame::Outside) {
            continue;
        }
        ModelData_Curve2d mapped;
        if (!Mapped(output, [&] { mapped = MapCurve(record.curve); }) || mapped.IsNull()) {
            continue;
        }
        if (where == ViewportClipFrame::Inside) {
            output.curves.Slot(record.appearance).AddCurve(mapped);
            continue;
        }
        DWGBase_Vector<ModelData_Curve2d> pieces;
        try {
            pieces = ClipCurveToBox(myPaperFrame, mapped);
        } catch (const Standard_Failure&) {
            // The intersector gave up on this curve: it is left out rather
            // than ending the whole projection.
            continue;
        }
        if (pieces.empty()) {
            continue;
        }
        ModelData_DrawingCurveSet& set = output.curves.Slot(record.appearance);
        for (const ModelData_Curve2d& piece : pieces) {
            if (!piece.IsNull()) {
                set.AddCurve(piece);
            }
        }
    }
}

void DWGModelG_ViewportProjector::ProjectTexts(Output& output) const
{
    for (const TextRecord& record : myElements->texts) {
        if (ClassifyCurveBox(myViewFrame, record.box, myTwist, kTextThreshold) != ViewportClipFrame::Inside) {
            continue;
        }
        output.texts.Slot(record.appearance).push_back(CopyText(record.element));
    }
}

void DWGModelG_ViewportProjector::ProjectHatches(Output& output) const
{
    for (const HatchRecord& record : myElements->hatches) {
        if (ClassifyCurveBox(myViewFrame, record.box, myTwist, kHatchThreshold) == ViewportClipFrame::Outside) {
            continue;
        }
        ModelData_DrawingHatch copy(nullptr);
        if (!Mapped(output, [&] { copy = CopyHatch(record.element); })) {
            continue;
        }
        if (!copy.IsNull()) {
            output.hatches.Slot(record.appearance).push_back(copy);
        }
    }
}

void DWGModelG_ViewportProjector::ProjectDimensions(Output& output) const
{
    for (const DimensionRecord& record : myElements->dimensions) {
        if (ClassifyCurveBox(myViewFrame, record.box, myTwist, kDimensionThreshold) != ViewportClipFrame::Inside) {
            continue;
        }
        output.dimensions.Slot(record.appearance).push_back(CopyDimension(record.element));
    }
}

void DWGModelG_ViewportProjector::AddOutline(Output& output) const
{
    if (output.IsEmpty()) {
        return;
    }
    const gp_XY p0 = myPaperOrigin;
    const gp_XY p1 = p0 + gp_XY(myPaperWidth, 0.0);
    const gp_XY p2 = p0 + gp_XY(myPaperWidth, myPaperHeight);
    const gp_XY p3 = p0 + gp_XY(0.0, myPaperHeight);
    ModelData_DrawingCurveSet& frame = output.curves.Slot(ModelData_Appearance());
    for (const ModelData_Curve2d& side :
         {MakeSegment2d(p0, p1), MakeSegment2d(p1, p2), MakeSegment2d(p2, p3), MakeSegment2d(p3, p0)}) {
        if (!side.IsNull()) {
            frame.AddCurve(side);
        }
    }
}

ModelData_DrawingText DWGModelG_ViewportProjector::CopyText(const ModelData_DrawingText& text) const
{
    ModelData_DrawingText copy;
    copy.SetName(text.Name());
    copy.SetText(text.Text());
    const ModelData_TextProperties source = text.TextProperties();
    ModelData_TextProperties properties;
    properties.SetFontSize(static_cast<float>(text.FontSize() * myRatio));
    properties.SetJustification(source.Justification());
    float rotation = source.Rotation();
    if (IsTwisted()) {
        rotation = static_cast<float>(rotation + myTwist * 180.0 / M_PI);
    }
    properties.SetRotation(rotation);
    copy.SetTextProperties(properties);
    copy.SetTextOrigin(ModelData_Point2d(MapPoint(text.TextOrigin().XY())));
    return copy;
}

ModelData_DrawingHatch DWGModelG_ViewportProjector::CopyHatch(const ModelData_DrawingHatch& hatch) const
{
    ModelData_DrawingHatch copy;
    for (std::size_t i = 0; i < hatch.NumberOfContours(); ++i) {
        const ModelData_DrawingPiecewiseContour contour = hatch.Contour(i);
        if (contour.IsNull()) {
            continue;
        }
        ModelData_DrawingPiecewiseContour mappedContour;
        for (const ModelData_Curve2d& curve : contour.Curves()) {
            const Bnd_Box2d box = CurveBox(curve);
            if (!IsUsableBox(box)
                || ClassifyCurveBox(myViewFrame, box, myTwist, kHatchThreshold) != ViewportClipFrame::Inside) {
                continue;
            }
            const ModelData_Curve2d mapped = MapCurve(curve);
            if (!mapped.IsNull()) {
                // Only trimmed curves and B-splines are taken by a contour.
                mappedContour.AddCurve(mapped);
            }
        }
        if (mappedContour.NumberOfCurves() > 0) {
            copy.AddContour(mappedContour, hatch.TypeOfContour(i));
        }
    }
    if (copy.NumberOfContours() == 0) {
        return ModelData_DrawingHatch(nullptr);
    }
    copy.SetPattern(hatch.Pattern());
    copy.SetScale(hatch.Scale());
    copy.SetStyle(hatch.Style());
    return copy;
}

ModelData_DrawingLinearDimension
DWGModelG_ViewportProjector::CopyDimension(const ModelData_DrawingLinearDimension& dimension) const
{
    ModelData_DrawingLinearDimension copy(ModelData_Point2d(MapPoint(dimension.FirstReferencePoint().XY())),
                                          ModelData_Point2d(MapPoint(dimension.SecondReferencePoint().XY())),
                                          ModelData_Point2d(MapPoint(dimension.DimensionLinePoint().XY())),
                                          dimension.MeasurementValue(), dimension.Rotation());
    copy.SetAlignTextHorizontally(dimension.AlignTextHorizontally());
    copy.SetArrowheadPlacement(dimension.ArrowheadPlacement());
    const ModelData_DrawingText text = dimension.Text();
    if (!text.IsNull()) {
        copy.SetText(CopyText(text));
    }
    return copy;
}

ModelData_DrawingView DWGModelG_ViewportProjector::MakeView(const Output& output)
{
    ModelData_DrawingView view;
    for (const auto& [appearance, set] : output.curves.Entries()) {
        view.Add(set);
        view.SetElementAppearance(set, appearance);
    }
    if (output.points.NumberOfPoints() > 0) {
        view.Add(output.points);
    }
    const auto addAll = [&view](const auto& group) {
        for (const auto& [appearance, elements] : group.Entries()) {
            for (const auto& element : elements) {
                view.Add(element);
                view.SetElementAppearance(element, appearance);
            }
        }
    };
    addAll(output.texts);
    addAll(output.hatches);
    addAll(output.dimensions);
    return view;
}

std::size_t DWGModelG_ViewportProjector::Output::Units() const
{
    std::size_t units = points.NumberOfPoints();
    for (const auto& [appearance, set] : curves.Entries()) {
        units += set.NumberOfCurves();
    }
    const auto count = [&units](const auto& group) {
        for (const auto& [appearance, elements] : group.Entries()) {
            for (const auto& element : elements) {
                units += DWGModelG_ElementUnits(element);
            }
        }
    };
    count(texts);
    count(hatches);
    count(dimensions);
    return units;
}

void DWGModelG_ProjectViewports(const DWGModelG_SheetSet& addedSheets, const DWGModelG_RecordedViewports& viewports,
                                double s, ModelData_Drawing& drawing, DWGModelG_OccurrenceBudget& budget)
{
    const Base_UTF16String modelName("Model");
    ModelData_DrawingSheet modelSheet(nullptr);
    for (const ModelData_DrawingSheet& sheet : addedSheets) {
        if (!sheet.IsNull() && sheet.Name() == modelName) {
            modelSheet = sheet;
            break;
        }
    }
    // A spent budget takes no view, not even an empty one.
    if (modelSheet.IsNull() || modelSheet.NumberOfViews() == 0 || budget.IsSpent()) {
        return;
    }
    DWGModelG_SheetSet inDrawing = addedSheets;
    const DWGModelG_ViewportProjector::Elements elements = DWGModelG_ViewportProjector::CollectElements(modelSheet);
    // The limit is at most the largest 64-bit value over 16.
    const uint64_t mostExamined = budget.Limit() * kExaminedPerUnit;
    uint64_t examined = 0;
    std::size_t loggedLeftOut = 0;
    for (const auto& [sheet, viewport] : viewports) {
        if (sheet.IsNull() || !viewport) {
            continue;
        }
        DWGModelG_ViewportProjector projector;
        if (!projector.Setup(elements, *viewport, s)) {
            continue;
        }
        // Many viewports over one large model space would cost their
        // product: each looks at every element, and may show all of them.
        if (elements.size > mostExamined - examined) {
            LogExaminedLeftOut(*viewport, examined);
            break;
        }
        examined += elements.size;
        const DWGModelG_ViewportProjector::Output output = projector.Project();
        if (output.leftOut > 0 && loggedLeftOut++ < kLoggedLeftOut) {
            LogElementsLeftOut(*viewport, output);
        }
        if (!budget.Take(output.Units(), 0, viewport->handle)) {
            break;
        }
        const ModelData_DrawingView view = DWGModelG_ViewportProjector::MakeView(output);
        if (view.IsNull() || view.NumberOfElements() == 0) {
            continue;
        }
        ModelData_DrawingSheet target = sheet;
        target.AddView(view);
        if (inDrawing.insert(target).second) {
            drawing.AddSheet(target);
        }
    }
}

} // namespace morva::internal
