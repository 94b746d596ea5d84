#include "DWGModelG_ProxyEntityConverter.hxx"

#include <cmath>
#include <vector>

#include <Algo_MakeBSplineHelper.hxx>
#include <ModelData_Axis2Placement2d.hxx>
#include <ModelData_Circle2d.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_DrawingPiecewiseContour.hxx>
#include <ModelData_Factory.hxx>
#include <ModelData_LineProperties.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelData_TextProperties.hxx>
#include <ModelData_TrimmedCurve2d.hxx>
#include <Standard_Failure.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec2d.hxx>

#include "DWGModelG_DrawingStructureConverter.hxx"
#include "DWGModelG_LayoutContext.hxx"
#include "DWGModelG_StyleResolver.hxx"
#include "DWGSchema_Color.hxx"
#include "DWGSchema_ProxyEntity.hxx"
#include "DWGSchema_ProxyGraphicCircle.hxx"
#include "DWGSchema_ProxyGraphicCircularArc.hxx"
#include "DWGSchema_ProxyGraphicPolygon.hxx"
#include "DWGSchema_ProxyGraphicPolyline.hxx"
#include "DWGSchema_ProxyGraphicPolylineWithNormal.hxx"
#include "DWGSchema_ProxyGraphicPopModelXForm.hxx"
#include "DWGSchema_ProxyGraphicPushModelXForm.hxx"
#include "DWGSchema_ProxyGraphicSubentColor.hxx"
#include "DWGSchema_ProxyGraphicSubentFillOn.hxx"
#include "DWGSchema_ProxyGraphicSubentLineType.hxx"
#include "DWGSchema_ProxyGraphicSubentLineWeight.hxx"
#include "DWGSchema_ProxyGraphicSubentMarker.hxx"
#include "DWGSchema_ProxyGraphicSubentTrueColor.hxx"
#include "DWGSchema_ProxyGraphicUnicodeText.hxx"
#include "DWGSchema_ProxyGraphicUnicodeText2.hxx"
#include "DrawingViewAccumulator.hxx"

namespace morva::internal {

namespace {

constexpr double kNormalTolerance = 1e-5;
constexpr double kPlaneTolerance = 1e-7;
constexpr double kDirectionTolerance = 1e-6;
constexpr double kUnrotatedTolerance = 1e-7;
constexpr double kScaleTolerance = 1e-5;
constexpr float kDefaultLineWidth = 0.25f;

bool IsFinite(const DWGBase_Point3d& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Whether every point lies in the XY plane.
bool IsInXYPlane(const DWGBase_Vector<DWGBase_Point3d>& points)
{
    for (const DWGBase_Point3d& p : points) {
        if (!(std::abs(p.z) < kPlaneTolerance)) {
            return false;
        }
    }
    return true;
}

ModelData_Circle2d MakeCircle(const DWGBase_Point3d& center, double radius, double s)
{
    const double r = std::abs(s * radius);
    const ModelData_Point2d c(s * center.x, s * center.y);
    if (!(r > 0.0) || !std::isfinite(r) || !std::isfinite(c.X()) || !std::isfinite(c.Y())) {
        return ModelData_Circle2d();
    }
    return ModelData_Circle2d(ModelData_Axis2Placement2d(c, ModelData_Direction2d::XDir()), r);
}

} // namespace

const std::unordered_set<std::string>& DWGModelG_ProxyClassesToSkip()
{
    static const std::unordered_set<std::string> classes = {"AcDbWipeout", "AecDbMassElem", "AcDbLight"};
    return classes;
}

DWGModelG_ProxyEntityConverter::DWGModelG_ProxyEntityConverter(DrawingViewAccumulator* accumulator,
                                                               const DWGModelG_LayoutContext* context,
                                                               DWGModelG_InsertStack* inserts,
                                                               const Transform2d* initialTransform)
    : myAccumulator(accumulator), myContext(context), myInserts(inserts), myInitialTransform(initialTransform)
{}

DWGModelG_ProxyEntityConverter::~DWGModelG_ProxyEntityConverter() = default;

void DWGModelG_ProxyEntityConverter::Convert(const DWGSchema_ProxyEntity& proxy)
{
    if (DWGModelG_ProxyClassesToSkip().count(std::string(proxy.className.begin(), proxy.className.end())) > 0) {
        return;
    }
    DWGModelG_InsertStack none;
    DWGModelG_InsertStack& inserts = myInserts ? *myInserts : none;
    myEntityAppearance = DWGModelG_StyleResolver::SurfaceAppearance(proxy, inserts);
    const DWGSchema_Layer* layer = EffectiveLayer(proxy, inserts);
    myLayer = myContext ? DWGModelG_DrawingStructureConverter::LayerFor(*myContext, layer) : ModelData_DrawingLayer();
    myLayerAppearance = layer ? DWGModelG_StyleResolver::AppearanceFromRGB(*layer) : ModelData_Appearance();
    myByBlockAppearance = myEntityAppearance;
    if (DWGModelG_ByBlockScope::CanGoByBlock(inserts)) {
        // By-block values come from the innermost insert, resolved through
        // the inserts around it.
        const DWGModelG_ByBlockScope byBlock(inserts);
        myByBlockAppearance = DWGModelG_StyleResolver::ResolveMaterialByBlock(byBlock.Insert(), inserts, 1.0f);
    }
    ResetTraits();
    proxy.Accept(*this);
}

double DWGModelG_ProxyEntityConverter::Scale() const
{
    return myContext && myContext->state ? myContext->state->lengthScale : 1.0;
}

void DWGModelG_ProxyEntityConverter::AddCurve(const ModelData_Curve2d& curve)
{
    if (myAccumulator && !curve.IsNull()) {
        myAccumulator->AddCurve(curve, CurrentTransform(), CurrentAppearance(), myLayer);
    }
}

void DWGModelG_ProxyEntityConverter::AddText(const ModelData_DrawingText& text)
{
    if (myAccumulator && !text.IsNull()) {
        myAccumulator->AddText(text, CurrentTransform(), CurrentAppearance(), myLayer);
    }
}

// Texts.

void DWGModelG_ProxyEntityConverter::operator()(const DWGSchema_ProxyGraphicUnicodeText2& record)
{
    if (IsPlanarNormal(record.normal) && std::abs(record.direction.z) < kPlaneTolerance) {
        AddText(AddText(record.position, record.direction, record.text, record.height, Scale()));
    }
}

void DWGModelG_ProxyEntityConverter::operator()(const DWGSchema_ProxyGraphicUnicodeText& record)
{
    if (IsPlanarNormal(record.normal) && std::abs(record.direction.z) < kPlaneTolerance) {
        AddText(AddText(record.position, record.direction, record.text, record.height, Scale()));
    }
}

// Traits.

void DWGModelG_ProxyEntityConverter::operator()(const DWGSchema_ProxyGraphicSubentTrueColor& record)
{
    if (record.kind == DWGSchema_ProxyGraphicSubentTrueColor::ColorIndex) {
        const DWGSchema_RGBA rgba = AciColorToRGBA(record.colorIndex);
        myColorSet = true;
        myColor = {rgba.r, rgba.g, rgba.b, rgba.a};
    } else {
        myColorSet = false;
    }
}

void DWGModelG_ProxyEntityConverter::operator()(const DWGSchema_ProxyGraphicSubentMarker&)
{
    ResetTraits();
}

void DWGModelG_ProxyEntityConverter::operator()(const DWGSchema_ProxyGraphicSubentLineWeight& record)
{
    switch (record.value) {
    case -1:
        myLineWidthSource = FromLayer;
        break;
    case -2:
        myLineWidthSource = FromBlock;
        break;
    case -3:
        myLineWidthSource = FromEntity;
        break;
    default:
        myLineWidthSource = FromEntityExplicit;
        break;
    }
}

void DWGModelG_ProxyEntityConverter::operator()(const DWGSchema_ProxyGraphicSubentLineType& record)
{
    switch (record.value) {
    case -1:
        myLinePatternSource = FromLayer;
        break;
    case -2:
        myLinePatternSource = FromBlock;
        break;
    default:
        myLinePatternSource = FromEntityExplicit;
        break;
    }
}

void DWGModelG_ProxyEntityConverter::operator()(const DWGSchema_ProxyGraphicSubentFillOn& record)
{
    myFill = record.fillOn;
}

void DWGModelG_ProxyEntityConverter::operator()(const DWGSchema_ProxyGraphicSubentColor& record)
{
    const DWGSchema_RGBA rgba = AciColorToRGBA(static_cast<uint32_t>(record.value) & 0xFFu);
    myColorSet = true;
    myColor = {rgba.r, rgba.g, rgba.b, rgba.a};
}

// Transforms.

void DWGModelG_ProxyEntityConverter::operator()(const DWGSchema_ProxyGraphicPushModelXForm& record)
{
    const Transform2d top = CurrentTransform();
    myTransforms.push_back(PushedTransform(top, record.matrix, Scale()));
}

void DWGModelG_ProxyEntityConverter::operator()(const DWGSchema_ProxyGraphicPopModelXForm&)
{
    if (myTransforms.size() >= 2) {
        myTransforms.pop_back();
    } else {
        myTransforms.clear();
        myTransforms.push_back(myInitialTransform ? *myInitialTransform : Transform2d());
    }
}

// Geometry.

void DWGModelG_ProxyEntityConverter::operator()(const DWGSchema_ProxyGraphicPolylineWithNormal& record)
{
    if (IsPlanarNormal(record.normal) && IsInXYPlane(record.points)) {
        AddCurve(AddPolyline(record.points, Scale(), false));
    }
}

void DWGModelG_ProxyEntityConverter::operator()(const DWGSchema_ProxyGraphicPolyline& record)
{
    if (IsInXYPlane(record.points)) {
        AddCurve(AddPolyline(record.points, Scale(), false));
    }
}

void DWGModelG_ProxyEntityConverter::operator()(const DWGSchema_ProxyGraphicPolygon& record)
{
    if (!IsInXYPlane(record.points)) {
        return;
    }
    const ModelData_Curve2d outline = AddPolyline(record.points, Scale(), true);
    AddCurve(outline);
    if (myFill && myAccumulator) {
        const ModelData_DrawingHatch hatch = SolidHatch(outline);
        if (!hatch.IsNull()) {
            myAccumulator->AddHatch(hatch, CurrentTransform(), CurrentAppearance(), myLayer);
        }
    }
}

void DWGModelG_ProxyEntityConverter::operator()(const DWGSchema_ProxyGraphicCircularArc& record)
{
    AddCurve(ArcCurve(record, Scale()));
}

void DWGModelG_ProxyEntityConverter::operator()(const DWGSchema_ProxyGraphicCircle& record)
{
    AddCurve(CircleCurve(record, Scale()));
}

void DWGModelG_ProxyEntityConverter::ResetTraits()
{
    myFill = false;
    myColorSet = false;
    myColor = {0, 0, 0, 255};
    myTransforms.clear();
    myTransforms.push_back(myInitialTransform ? *myInitialTransform : Transform2d());
    myLinePatternSource = FromEntity;
    myLineWidthSource = FromEntity;
}

ModelData_Appearance DWGModelG_ProxyEntityConverter::CurrentAppearance() const
{
    ModelData_Color color(0.0f, 0.0f, 0.0f, 1.0f);
    if (myColorSet) {
        color = DWGModelG_StyleResolver::ColorFromRGBA(myColor[0], myColor[1], myColor[2], myColor[3]);
    } else {
        myEntityAppearance.ToColor(color);
    }
    const auto bySource = [this](uint32_t source) -> const ModelData_Appearance& {
        switch (source) {
        case FromLayer:
            return myLayerAppearance;
        case FromBlock:
            return myByBlockAppearance;
        default:
            return myEntityAppearance;
        }
    };
    const ModelData_Appearance& patternFrom = bySource(myLinePatternSource);
    const ModelData_Appearance& widthFrom = bySource(myLineWidthSource);

    ModelData_LineProperties line;
    line.SetPatternCode(patternFrom.HasLineProperties() ? patternFrom.LineProperties().PatternCode()
                                                        : ModelData_LineProperties::kSolid);
    line.SetWidth(widthFrom.HasLineProperties() ? widthFrom.LineProperties().Width() : kDefaultLineWidth);
    line.SetPatternScale(myEntityAppearance.HasLineProperties() ? myEntityAppearance.LineProperties().PatternScale()
                                                                : 1.0f);
    ModelData_Appearance appearance;
    appearance.Set(color);
    appearance.Set(line);
    return appearance;
}

Transform2d DWGModelG_ProxyEntityConverter::CurrentTransform()
{
    if (myTransforms.empty()) {
        myTransforms.push_back(myInitialTransform ? *myInitialTransform : Transform2d());
    }
    return myTransforms.back();
}

bool DWGModelG_ProxyEntityConverter::IsPlanarNormal(const DWGBase_Point3d& normal)
{
    return std::abs(normal.x) < kNormalTolerance && std::abs(normal.y) < kNormalTolerance
           && !(std::abs(normal.z) < kNormalTolerance);
}

ModelData_Curve2d DWGModelG_ProxyEntityConverter::AddPolyline(const DWGBase_Vector<DWGBase_Point3d>& points,
                                                              double s, bool closed)
{
    std::vector<gp_Pnt2d> poles;
    poles.reserve(points.size() + 1);
    for (const DWGBase_Point3d& p : points) {
        poles.emplace_back(s * p.x, s * p.y);
    }
    if (closed && !poles.empty()) {
        poles.push_back(poles.front());
    }
    if (poles.size() < 2) {
        return ModelData_Curve2d();
    }
    // Degree 1 with the uniform knots 0, 1, ..., m + 1: the curve runs
    // through every pole, in order.
    std::vector<double> knots(poles.size() + 2);
    for (std::size_t i = 0; i < knots.size(); ++i) {
        knots[i] = static_cast<double>(i);
    }
    const std::vector<int> multiplicities(knots.size(), 1);
    const Handle(Geom2d_BSplineCurve) curve =
        Algo_MakeBSplineHelper::MakeBSpline(1, poles, nullptr, knots, multiplicities, -1.0, nullptr);
    if (curve.IsNull()) {
        return ModelData_Curve2d();
    }
    return ModelData_Factory::Create(curve);
}

ModelData_DrawingText DWGModelG_ProxyEntityConverter::AddText(const DWGBase_Point3d& position,
                                                              const DWGBase_Point3d& direction,
                                                              const Base_UTF16String& text, double height, double s)
{
    if (!IsFinite(position) || !std::isfinite(direction.x) || !std::isfinite(direction.y) || !std::isfinite(height)
        || !std::isfinite(s)) {
        return ModelData_DrawingText(nullptr);
    }
    const float fontSize = static_cast<float>(height * s);
    const double f = fontSize;
    double angle = 0.0;
    if (std::hypot(direction.x, direction.y) > kDirectionTolerance) {
        angle = gp_Vec2d(1.0, 0.0).Angle(gp_Vec2d(direction.x, direction.y));
    }
    ModelData_Point2d origin(s * position.x - f * std::sin(angle), s * position.y + f * std::cos(angle));
    if (std::abs(angle) < kUnrotatedTolerance) {
        origin.SetX(origin.X() + 0.25 * f);
    }

    ModelData_DrawingText result;
    ModelData_TextProperties properties = result.TextProperties();
    properties.SetFontSize(fontSize);
    properties.SetRotation(static_cast<float>(angle * 180.0 / M_PI));
    result.SetTextProperties(properties);
    result.SetTextOrigin(origin);
    // The record keeps the zero unit that ends the text; the drawing text
    // holds the characters only.
    const std::u16string& units = text.Units();
    result.SetText(Base_UTF16String(units.substr(0, units.find(u'\0'))));
    return result;
}

ModelData_Curve2d DWGModelG_ProxyEntityConverter::CircleCurve(const DWGSchema_ProxyGraphicCircle& circle, double s)
{
    if (!IsPlanarNormal(circle.normal) || !(std::abs(circle.center.z) < kPlaneTolerance)) {
        return ModelData_Curve2d();
    }
    return MakeCircle(circle.center, circle.radius, s);
}

ModelData_Curve2d DWGModelG_ProxyEntityConverter::ArcCurve(const DWGSchema_ProxyGraphicCircularArc& arc, double s)
{
    if (!IsPlanarNormal(arc.normal) || !(std::abs(arc.center.z) < kPlaneTolerance)
        || !(std::abs(arc.startVector.z) < kPlaneTolerance)) {
        return ModelData_Curve2d();
    }
    const ModelData_Circle2d circle = MakeCircle(arc.center, arc.radius, s);
    if (circle.IsNull() || !std::isfinite(arc.sweepAngle) || !std::isfinite(arc.startVector.x)
        || !std::isfinite(arc.startVector.y)) {
        return ModelData_Curve2d();
    }
    // The sweep turns about the normal: seen from +Z it runs clockwise when
    // the normal points down.
    const double sweep = arc.normal.z < 0.0 ? -arc.sweepAngle : arc.sweepAngle;
    if (sweep == 0.0) {
        return ModelData_Curve2d();
    }
    const gp_XY c(s * arc.center.x, s * arc.center.y);
    ModelData_Vector2d start(s * arc.startVector.x, s * arc.startVector.y);
    const ModelData_Point2d p1(c + start.XY());
    start.Rotate(sweep);
    const ModelData_Point2d p2(c + start.XY());
    double first = circle.Parameter(p1);
    double last = circle.Parameter(p2);
    if (sweep < 0.0) {
        // A clockwise arc is the counter-clockwise one from its end to its
        // start.
        std::swap(first, last);
    }
    if (std::abs(last - first) < 1e-12 || std::abs(std::abs(last - first) - 2.0 * M_PI) < 1e-12) {
        // Both ends meet: a whole turn is the circle, nothing else is drawn.
        return std::abs(sweep) > M_PI ? ModelData_Curve2d(circle) : ModelData_Curve2d();
    }
    try {
        return ModelData_TrimmedCurve2d(circle, first, last);
    } catch (const Standard_Failure&) {
        return ModelData_Curve2d();
    }
}

ModelData_DrawingHatch DWGModelG_ProxyEntityConverter::SolidHatch(const ModelData_Curve2d& outline)
{
    if (outline.IsNull() || outline.Type() != ModelData_Curve2d::BSpline) {
        return ModelData_DrawingHatch(nullptr);
    }
    ModelData_DrawingPiecewiseContour contour;
    if (!contour.AddCurve(outline)) {
        return ModelData_DrawingHatch(nullptr);
    }
    ModelData_DrawingHatch hatch;
    hatch.AddContour(contour, ModelData_DrawingHatch::Outer);
    hatch.SetPattern(ModelData_DrawingHatch::Solid);
    return hatch;
}

Transform2d DWGModelG_ProxyEntityConverter::PushedTransform(const Transform2d& top,
                                                            const std::array<double, 16>& matrix, double s)
{
    for (std::size_t i = 0; i < 12; ++i) {
        if (!std::isfinite(matrix[i])) {
            return top;
        }
    }
    gp_Trsf g;
    try {
        g.SetValues(matrix[0], matrix[1], matrix[2], matrix[3], matrix[4], matrix[5], matrix[6], matrix[7],
                    matrix[8], matrix[9], matrix[10], matrix[11]);
    } catch (const Standard_Failure&) {
        // No determinant: no transform to apply.
        return top;
    }
    const double k = g.ScaleFactor();
    const gp_XYZ translation = g.TranslationPart();
    Transform2d pushed(1.0, 0.0, 0.0, 1.0, s * translation.X(), s * translation.Y());
    if (std::abs(k) >= kScaleTolerance) {
        pushed.Scale(k, k);
    }
    return Transform2d::Compose(top, pushed);
}

} // namespace morva::internal
