#include "DWGModelG_DrawingStructureConverter.hxx"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <Base_Logger.hxx>
#include <ElCLib.hxx>
#include <ModelData_Axis2Placement2d.hxx>
#include <ModelData_Circle2d.hxx>
#include <ModelData_DrawingDisplayOrderAttribute.hxx>
#include <ModelData_DrawingPiecewiseContour.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_TrimmedCurve2d.hxx>
#include <Standard_Failure.hxx>
#include <gp_Mat.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_XYZ.hxx>

#include "DWGGGeom_SplineConverter.hxx"
#include "DWGGGeom_TextConverter.hxx"
#include "DWGModelG_DimensionConverter.hxx"
#include "DWGModelG_Geometry2d.hxx"
#include "DWGModelG_HatchConverter.hxx"
#include "DWGModelG_LeaderConverter.hxx"
#include "DWGModelG_PolylineContour.hxx"
#include "DWGModelG_ProxyEntityConverter.hxx"
#include "DWGModelG_StyleResolver.hxx"
#include "DWGSchema_Arc.hxx"
#include "DWGSchema_ArcDimension.hxx"
#include "DWGSchema_AttDef.hxx"
#include "DWGSchema_AttRib.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_BlockReference.hxx"
#include "DWGSchema_Circle.hxx"
#include "DWGSchema_ComplexEntity.hxx"
#include "DWGSchema_DimensionAligned.hxx"
#include "DWGSchema_DimensionAngular2Line.hxx"
#include "DWGSchema_DimensionDiameter.hxx"
#include "DWGSchema_DimensionLinear.hxx"
#include "DWGSchema_DimensionRadius.hxx"
#include "DWGSchema_Ellipse.hxx"
#include "DWGSchema_Hatch.hxx"
#include "DWGSchema_Insert.hxx"
#include "DWGSchema_LWPolyline.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_Leader.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_MInsertBlock.hxx"
#include "DWGSchema_MLeader.hxx"
#include "DWGSchema_MText.hxx"
#include "DWGSchema_Polyline2D.hxx"
#include "DWGSchema_ProxyEntity.hxx"
#include "DWGSchema_Spline.hxx"
#include "DWGSchema_Text.hxx"
#include "DWGSchema_Vertex2D.hxx"
#include "DWGSchema_Viewport.hxx"

namespace morva::internal {

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kPi = 3.14159265358979323846;

// Entities left out are logged, but not without end: a badly damaged file
// would otherwise flood the log.
constexpr std::size_t kLoggedLeftOut = 20;

bool Within(double value, double tolerance)
{
    return std::abs(value) < tolerance;
}

//! A full circle about (s·centre), of radius s·radius; null when the radius
//! is not positive or a value is not finite.
ModelData_Curve2d MakeCircle(double centreX, double centreY, double radius, double s)
{
    const double x = s * centreX;
    const double y = s * centreY;
    const double r = s * radius;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r) || !(r > 0.0)) {
        return ModelData_Curve2d();
    }
    return ModelData_Circle2d(
        ModelData_Axis2Placement2d(ModelData_Point2d(x, y), ModelData_Direction2d::XDir(), true), r);
}

void AddContour(DrawingViewAccumulator& accumulator, const ModelData_DrawingPiecewiseContour& contour,
                const Transform2d& transform, const ModelData_Appearance& appearance,
                const ModelData_DrawingLayer& layer)
{
    for (std::size_t i = 0; i < contour.NumberOfCurves(); ++i) {
        accumulator.AddCurve(contour.Curve(i), transform, appearance, layer);
    }
}

bool SplineIsFlat(const DWGSchema_Spline& spline)
{
    const auto flat = [](const DWGBase_Vector<DWGBase_Point3d>& points) {
        return std::all_of(points.begin(), points.end(),
                           [](const DWGBase_Point3d& p) { return Within(p.z, kEpsilon); });
    };
    if (spline.controlPoints) {
        return flat(spline.controlPoints->controlPoints);
    }
    if (spline.fitPoints) {
        return flat(spline.fitPoints->fitPoints);
    }
    return false;
}

} // namespace

DWGModelG_DrawingStructureConverter::DWGModelG_DrawingStructureConverter(DWGModelG_LayoutContext& context,
                                                                         ModelData_AppearanceRepository& repository)
    : myContext(&context), myAccumulator(&context.state->occurrences), myRepository(&repository)
{
    myTransforms.emplace_back();
}

DWGModelG_DrawingStructureConverter::~DWGModelG_DrawingStructureConverter() = default;

ModelData_DrawingLayer DWGModelG_DrawingStructureConverter::LayerFor(const DWGModelG_LayoutContext& context,
                                                                      const DWGSchema_Layer* layer)
{
    // A record the drawing has no layer for (a reference a damaged file left
    // null, or one to an object that is no layer record) gives no layer: the
    // element is drawn on none rather than ending the drawing.
    const auto& layers = context.state->layerMap;
    const auto known = layers.find(layer);
    return known != layers.end() ? known->second : ModelData_DrawingLayer();
}

void DWGModelG_DrawingStructureConverter::AddDisplayOrderAttribute(ModelData_DrawingElement& element,
                                                                   const DWGSchema_Object& entity) const
{
    if (element.IsNull()) {
        return;
    }
    const auto& orders = myContext->state->displayOrder;
    const auto known = orders.find(DWGModelG_DisplayOrderKey(&entity, myInserts));
    const uint64_t order = known != orders.end() ? known->second : entity.handle;
    element.AddAttribute(ModelData_DrawingDisplayOrderAttribute(static_cast<std::size_t>(order)));
}

ModelData_Appearance DWGModelG_DrawingStructureConverter::SharedAppearance(const DWGSchema_Object& entity)
{
    const DWGModelG_StyleResolver::DrawingInputs inputs(entity);
    const auto sameInserts = [this](const std::vector<const DWGSchema_Insert*>& inserts) {
        return std::equal(myInserts.begin(), myInserts.end(), inserts.begin(), inserts.end(),
                          [](const DWGModelG_InsertStack::Entry& a, const DWGSchema_Insert* b) { return a.get() == b; });
    };
    if (mySharedLast && mySharedLast->inputs == inputs && sameInserts(mySharedLast->inserts)) {
        return mySharedLast->appearance;
    }
    ModelData_Appearance appearance = myRepository->Insert(DWGModelG_StyleResolver::DrawingAppearance(entity, myInserts));
    if (!mySharedLast) {
        mySharedLast.emplace(SharedLast{inputs, {}, appearance});
    } else {
        mySharedLast->inputs = inputs;
        mySharedLast->appearance = appearance;
    }
    mySharedLast->inserts.clear();
    for (const DWGModelG_InsertStack::Entry& insert : myInserts) {
        mySharedLast->inserts.push_back(insert.get());
    }
    return appearance;
}

ModelData_DrawingLayer DWGModelG_DrawingStructureConverter::LayerOf(const DWGSchema_Object& entity)
{
    return LayerFor(*myContext, EffectiveLayer(entity, myInserts));
}

void DWGModelG_DrawingStructureConverter::PopTransform()
{
    // The initial identity stays: every enter pushed one transform.
    if (myTransforms.size() > 1) {
        myTransforms.pop_back();
    }
}

template <typename Conversion>
void DWGModelG_DrawingStructureConverter::Guarded(const DWGSchema_Object& entity, Conversion&& conversion)
{
    // A spent budget takes nothing more: converting would be work for nothing.
    if (myContext->state->occurrences.IsSpent()) {
        return;
    }
    const std::size_t dropped = myAccumulator.DroppedCount();
    myAccumulator.SetSource(entity.handle);
    try {
        conversion();
    } catch (const Standard_Failure& failure) {
        LogLeftOut(entity, failure.GetMessageString());
        return;
    }
    if (myAccumulator.DroppedCount() != dropped) {
        LogLeftOut(entity, myAccumulator.LastDropReason());
    }
}

void DWGModelG_DrawingStructureConverter::LogLeftOut(const DWGSchema_Object& entity, const char* reason)
{
    if (myContext->state->entitiesLeftOut++ >= kLoggedLeftOut) {
        return;
    }
    Base_Logger& logger = Base_Logger::GlobalInstance();
    if (logger.CanAccept(Base_Logger::Warning)) {
        const std::string message = "DWG object " + std::to_string(entity.handle)
                                    + " is left out of the drawing: its geometry cannot be drawn ("
                                    + (reason && *reason ? reason : "no reason given") + ")";
        logger.ForcedLog(Base_Logger::Warning, Base_UTF16String(message), MORVA_SOURCE_LOCATION);
    }
}

// Curves and points.

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_Line& object)
{
    Guarded(object, [&] {
        if (!object.visible || !Within(object.startPoint.z, 1e-7) || !Within(object.endPoint.z, 1e-7)) {
            return;
        }
        const double s = Scale();
        const DWGBase_Point3d& a = object.startPoint;
        const DWGBase_Point3d& b = object.endPoint;
        const bool isPoint = Within(b.x - a.x, 1e-7) && Within(b.y - a.y, 1e-7) && Within(b.z - a.z, 1e-7);
        ModelData_Curve2d segment;
        if (!isPoint) {
            segment = MakeScaledSegment2d(gp_XY(a.x, a.y), gp_XY(b.x, b.y), s, 1.0);
        }
        const ModelData_Appearance appearance = DWGModelG_StyleResolver::DrawingAppearance(object, myInserts);
        const ModelData_DrawingLayer layer = LayerOf(object);
        if (isPoint) {
            myAccumulator.AddPoint(ModelData_Point2d(a.x * s, a.y * s), Top(), appearance, layer);
        } else {
            myAccumulator.AddCurve(segment, Top(), appearance, layer);
        }
    });
}

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_Arc& object)
{
    Guarded(object, [&] {
        if (!object.visible || !IsFlatInXY(object.center, object.extrusion)) {
            return;
        }
        const ModelData_Curve2d curve = ConvertArc2d(object, Scale());
        const ModelData_Appearance appearance = SharedAppearance(object);
        myAccumulator.AddCurve(curve, Top(), appearance, LayerOf(object));
    });
}

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_Circle& object)
{
    Guarded(object, [&] {
        if (!object.visible || !IsFlatInXY(object.center, object.extrusion)) {
            return;
        }
        const ModelData_Curve2d curve = MakeCircle(object.center.x, object.center.y, object.radius, Scale());
        const ModelData_Appearance appearance = SharedAppearance(object);
        myAccumulator.AddCurve(curve, Top(), appearance, LayerOf(object));
    });
}

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_Ellipse& object)
{
    Guarded(object, [&] {
        if (!object.visible || !IsFlatInXY(object.center, object.extrusion) || !Within(object.majorAxis.z, 1e-7)) {
            return;
        }
        const ModelData_Curve2d curve = ConvertEllipse2d(object, Scale());
        const ModelData_Appearance appearance = SharedAppearance(object);
        myAccumulator.AddCurve(curve, Top(), appearance, LayerOf(object));
    });
}

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_Spline& object)
{
    Guarded(object, [&] {
        if (!object.visible || !SplineIsFlat(object)) {
            return;
        }
        const ModelData_Curve2d curve = DWGGGeom_SplineConverter::Convert(object, Scale());
        const ModelData_Appearance appearance = SharedAppearance(object);
        myAccumulator.AddCurve(curve, Top(), appearance, LayerOf(object));
    });
}

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_LWPolyline& object)
{
    Guarded(object, [&] {
        if (!object.visible) {
            return;
        }
        const ModelData_DrawingPiecewiseContour contour = PolylineToContour(object, Scale());
        const ModelData_Appearance appearance = DWGModelG_StyleResolver::SurfaceAppearance(object, myInserts);
        AddContour(myAccumulator, contour, Top(), appearance, LayerOf(object));
    });
}

bool DWGModelG_DrawingStructureConverter::VisitEnter(const DWGSchema_Polyline2D& object)
{
    Guarded(object, [&] {
        if (!object.visible || !Within(object.extrusion.x, kEpsilon) || !Within(object.extrusion.y, kEpsilon)
            || object.children.empty()) {
            return;
        }
        for (const DWGSchema_Vertex2D* vertex : Polyline2DVertices(object)) {
            if (!vertex || !Within(vertex->point.z, 1e-5)) {
                return;
            }
        }
        // A spline fit is drawn through its spline vertices. A curve fit keeps
        // its fitted arcs as vertices with bulges, like a plain polyline: through
        // spline vertices, which it has none of, it would draw nothing.
        const ModelData_DrawingPiecewiseContour contour = object.splineFit
                                                              ? ConvertPolyline2DSegments(object, Scale())
                                                              : ConvertPolyline2DContour(object, Scale());
        const ModelData_Appearance appearance = DWGModelG_StyleResolver::DrawingAppearance(object, myInserts);
        AddContour(myAccumulator, contour, Top(), appearance, LayerOf(object));
    });
    return false;
}

bool DWGModelG_DrawingStructureConverter::VisitEnter(const DWGSchema_ComplexEntity& object)
{
    Guarded(object, [&] {
        const double s = Scale();
        const ModelData_Appearance appearance = SharedAppearance(object);
        const ModelData_DrawingLayer layer = LayerOf(object);
        for (const DWGSchema_ComplexEntity::ObjectSegment& segment : object.second.objectSegments) {
            myAccumulator.AddCurve(
                MakeScaledSegment2d(gp_XY(segment.start.x, segment.start.y), gp_XY(segment.end.x, segment.end.y), s, 1.0),
                Top(), appearance, layer);
        }
        for (const DWGSchema_ComplexEntity::Arc& arc : object.second.arcs) {
            const ModelData_Circle2d circle = ModelData_Circle2d::Cast(MakeCircle(arc.centre.x, arc.centre.y, arc.radius, s));
            const gp_Pnt2d start(arc.start.x * s, arc.start.y * s);
            if (circle.IsNull() || !std::isfinite(start.X()) || !std::isfinite(start.Y()) || !std::isfinite(arc.sweepAngle)
                || arc.sweepAngle == 0.0) {
                continue;
            }
            double first = ElCLib::CircleParameter(circle.Circle()->Circ2d().Axis(), start);
            if (arc.normal.z < 0.0) {
                first = kPi - first;
            }
            myAccumulator.AddCurve(ModelData_TrimmedCurve2d(circle, first, first + arc.sweepAngle), Top(), appearance,
                                   layer);
        }
    });
    return true;
}

// Texts and hatches.

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_Text& object)
{
    Guarded(object, [&] {
        if (!object.visible) {
            return;
        }
        ModelData_DrawingText text = DWGGGeom_TextConverter::ConvertText(object, Scale(), myContext->state->codePage);
        const ModelData_Appearance appearance = SharedAppearance(object);
        const ModelData_DrawingLayer layer = LayerOf(object);
        AddDisplayOrderAttribute(text, object);
        myAccumulator.AddText(text, Top(), appearance, layer);
    });
}

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_AttRib& object)
{
    if (!object.visible || object.invisible) {
        return;
    }
    (*this)(static_cast<const DWGSchema_Text&>(object));
}

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_MText& object)
{
    Guarded(object, [&] {
        if (!object.visible || !Within(object.insertionPoint.z, kEpsilon)) {
            return;
        }
        ModelData_DrawingText text = DWGGGeom_TextConverter::ConvertMText(object, Scale(), myContext->state->codePage);
        const ModelData_Appearance appearance = SharedAppearance(object);
        const ModelData_DrawingLayer layer = LayerOf(object);
        AddDisplayOrderAttribute(text, object);
        // The frame is taken from the text as converted, before the accumulator
        // moves the text: the frame's curves are moved by the same transform.
        ModelData_DrawingCurveSet frame{ModelData_DrawingElement()};
        if (!text.IsNull() && object.background && object.background->textFrame) {
            frame = DWGGGeom_TextConverter::MakeTextFrame(text);
        }
        myAccumulator.AddText(text, Top(), appearance, layer);
        if (!frame.IsNull()) {
            for (const ModelData_Curve2d& curve : frame.Curves()) {
                myAccumulator.AddCurve(curve, Top(), appearance, layer);
            }
        }
    });
}

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_Hatch& object)
{
    Guarded(object, [&] {
        if (!object.visible) {
            return;
        }
        ModelData_DrawingHatch hatch = ConvertHatch(object, myContext->state->measurement, Scale());
        const ModelData_Appearance appearance = SharedAppearance(object);
        const ModelData_DrawingLayer layer = LayerOf(object);
        AddDisplayOrderAttribute(hatch, object);
        myAccumulator.AddHatch(hatch, Top(), appearance, layer);
    });
}

// Leaders and dimensions (drawn whether visible or not).

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_Leader& object)
{
    Guarded(object, [&] {
        const ModelData_DrawingLeader leader = ConvertLeader(object, Scale());
        const ModelData_Appearance appearance = SharedAppearance(object);
        myAccumulator.AddLeader(leader, Top(), appearance, LayerOf(object));
    });
}

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_MLeader& object)
{
    Guarded(object, [&] {
        const ModelData_DrawingLeader leader = ConvertMLeader(object, Scale(), myContext->state->codePage);
        const ModelData_Appearance appearance = SharedAppearance(object);
        myAccumulator.AddLeader(leader, Top(), appearance, LayerOf(object));
    });
}

bool DWGModelG_DrawingStructureConverter::IsConstraintDimension(const DWGSchema_Object& dimension)
{
    return dimension.layer && dimension.layer->name == "*LayerNameForDynamicConstraint";
}

void DWGModelG_DrawingStructureConverter::AddDimension(ModelData_DrawingDimension dimension,
                                                       const DWGSchema_Object& entity)
{
    const ModelData_Appearance appearance = SharedAppearance(entity);
    const ModelData_DrawingLayer layer = LayerOf(entity);
    AddDisplayOrderAttribute(dimension, entity);
    myAccumulator.AddDimension(dimension, Top(), appearance, layer);
}

template <typename Conversion>
void DWGModelG_DrawingStructureConverter::ConvertDimension(const DWGSchema_Dimension& object, Conversion&& conversion)
{
    Guarded(object, [&] {
        if (IsConstraintDimension(object)) {
            return;
        }
        // A dimension reads the entities of its block (its text, arrowheads,
        // tolerances, lines): many dimensions naming one large block would
        // cost their product, so the block's entities are taken from the
        // budget for each dimension drawn.
        if (object.block && !object.block->children.empty()
            && !myContext->state->occurrences.Take(object.block->children.size(), 0, object.handle)) {
            return;
        }
        AddDimension(conversion(), object);
    });
}

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_ArcDimension& object)
{
    ConvertDimension(object, [&] { return ConvertArcLengthDimension(object, Scale()); });
}

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_DimensionAligned& object)
{
    ConvertDimension(object, [&] { return ConvertAlignedDimension(object, Scale()); });
}

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_DimensionAngular2Line& object)
{
    ConvertDimension(object, [&] { return ConvertAngularDimension(object, Scale()); });
}

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_DimensionLinear& object)
{
    ConvertDimension(object, [&] { return ConvertLinearDimension(object, Scale()); });
}

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_DimensionRadius& object)
{
    ConvertDimension(object, [&] { return ConvertRadialDimension(object, Scale()); });
}

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_DimensionDiameter& object)
{
    if (!object.block || object.block->children.empty()) {
        return;
    }
    ConvertDimension(object, [&] {
        DWGBase_Vector<const DWGSchema_Line*> lines;
        DWGBase_Vector<const DWGSchema_MText*> texts;
        for (const DWGSchema_Object* child : object.block->children) {
            if (const auto* line = dynamic_cast<const DWGSchema_Line*>(child)) {
                lines.push_back(line);
            } else if (const auto* text = dynamic_cast<const DWGSchema_MText*>(child)) {
                texts.push_back(text);
            }
        }
        return ConvertDiametricDimension(object, lines, texts, Scale());
    });
}

// Proxy entities.

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_ProxyEntity& object)
{
    Guarded(object, [&] {
        DWGModelG_ProxyEntityConverter converter(&myAccumulator, myContext, &myInserts, &Top());
        converter.Convert(object);
    });
}

// Viewports.

void DWGModelG_DrawingStructureConverter::operator()(const DWGSchema_Viewport& object)
{
    const uint32_t f = object.statusFlags;
    const bool flagsAccepted = ((f & 0x28000u) == 0x8000u && (f & 0x60u) != 0x20u) || f == 0xCC020u;
    // A plan view looks along z: its target's z (tens of thousands of units
    // in real drawings) moves nothing in the image, whose box the target's x
    // and y place.
    if (!object.visible || !IsFlatInXY(object.centre, object.viewDirection) || !flagsAccepted) {
        return;
    }
    myContext->state->recordedViewports.emplace_back(myContext->sheet, &object);
}

// Blocks and the transforms of the ways into them.

bool DWGModelG_DrawingStructureConverter::VisitEnter(const DWGSchema_BlockHeader& object)
{
    const double s = Scale();
    PushComposed(Transform2d(1.0, 0.0, 0.0, 1.0, -s * object.basePoint.x, -s * object.basePoint.y));
    if (!Top().IsFinite()) {
        return false;
    }
    if (myInserts.IsEmpty() && myBlockReferenceDepth <= 0 && !myFirstBlock) {
        return false;
    }
    myFirstBlock = false;
    return myContext->state->occurrences.Take(object.children.size(), myInserts.Size(), object.handle);
}

void DWGModelG_DrawingStructureConverter::VisitLeave(const DWGSchema_BlockHeader&)
{
    PopTransform();
}

bool DWGModelG_DrawingStructureConverter::VisitEnter(const DWGSchema_Insert& object)
{
    myInserts.Push(&object);
    if (!object.visible) {
        myTransforms.emplace_back();
        return false;
    }
    // Attributes are drawn where the insert's parent block draws them. Only
    // attributes: a definition or any other object in the list is passed over.
    if (myContext->state->occurrences.Take(object.attributes.size(), myInserts.Size(), object.handle)) {
        for (const DWGSchema_Object* attribute : object.attributes) {
            const auto* attrib = dynamic_cast<const DWGSchema_AttRib*>(attribute);
            if (attrib && !dynamic_cast<const DWGSchema_AttDef*>(attribute)) {
                (*this)(*attrib);
            }
        }
    }
    const ModelData_Transformation placement = DWGModelG_StyleResolver::InsertTransformation(object, Scale());
    gp_XYZ axis;
    double angle = 0.0;
    placement.Rotation(axis, angle);
    const gp_XYZ translation = placement.TranslationPart();
    const bool keepsPlane = Within(angle, kEpsilon) || Within(angle - kPi, kEpsilon)
                            || (Within(axis.X(), kEpsilon) && Within(axis.Y(), kEpsilon));
    if (!keepsPlane || !Within(translation.Z(), kEpsilon)) {
        myTransforms.emplace_back();
        return false;
    }
    const gp_Mat rotation = placement.Data().HVectorialPart();
    Transform2d transform(rotation.Value(1, 1), rotation.Value(1, 2), rotation.Value(2, 1), rotation.Value(2, 2),
                          translation.X(), translation.Y());
    transform.Scale(object.scale.x, object.scale.y);
    PushComposed(transform);
    // A scale that is not finite places nothing.
    return Top().IsFinite();
}

void DWGModelG_DrawingStructureConverter::VisitLeave(const DWGSchema_Insert&)
{
    myInserts.Pop();
    PopTransform();
}

bool DWGModelG_DrawingStructureConverter::VisitEnter(const DWGSchema_BlockReference& object)
{
    ++myBlockReferenceDepth;
    if (const auto* viewport = dynamic_cast<const DWGSchema_Viewport*>(object.associatedViewport)) {
        // Scaled by the viewport's height over its view height, about the
        // viewport's centre. A viewport without a view height (or with
        // values that are not finite) gives no usable scale: nothing drawn.
        const double r = viewport->height / viewport->viewHeight;
        PushComposed(Transform2d(r, 0.0, 0.0, r, viewport->centre.x, viewport->centre.y));
        return Top().IsFinite();
    }
    myTransforms.emplace_back();
    return true;
}

void DWGModelG_DrawingStructureConverter::VisitLeave(const DWGSchema_BlockReference&)
{
    PopTransform();
    --myBlockReferenceDepth;
}

bool DWGModelG_DrawingStructureConverter::VisitEnter(const DWGSchema_MInsertBlock& object)
{
    ++myBlockReferenceDepth;
    PushComposed(Transform2d(1.0, 0.0, 0.0, 1.0, object.insertionPoint.x, object.insertionPoint.y));
    return Top().IsFinite();
}

void DWGModelG_DrawingStructureConverter::VisitLeave(const DWGSchema_MInsertBlock& object)
{
    VisitLeave(static_cast<const DWGSchema_BlockReference&>(object));
}

} // namespace morva::internal
