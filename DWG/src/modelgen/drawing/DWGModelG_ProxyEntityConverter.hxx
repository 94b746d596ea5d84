// The graphics image of a proxy entity drawn into a layout: its records are
// walked in order, the colour, fill, line-type and line-weight records set
// the traits of what follows, push and pop records stack 2D transforms, and
// circles, arcs, polylines, polygons (filled or not) and texts become curves,
// solid hatches and texts of the layout's accumulator on the proxy's layer.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_set>

#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Curve2d.hxx>
#include <ModelData_DrawingHatch.hxx>
#include <ModelData_DrawingLayer.hxx>
#include <ModelData_DrawingText.hxx>

#include "DWGBase_Geometry.hxx"
#include "DWGBase_Types.hxx"
#include "DWGBase_VoidVisitor.hxx"
#include "DWGModelG_InsertStack.hxx"
#include "DWGModelG_Transform2d.hxx"

namespace morva::internal {

class DrawingViewAccumulator;
class DWGModelG_LayoutContext;
class DWGSchema_ProxyEntity;
class DWGSchema_ProxyGraphicCircle;
class DWGSchema_ProxyGraphicCircularArc;

//! The proxy classes whose graphics are not drawn ("AcDbWipeout",
//! "AecDbMassElem", "AcDbLight"), matched exactly.
const std::unordered_set<std::string>& DWGModelG_ProxyClassesToSkip();

class DWGModelG_ProxyEntityConverter : public DWGBase_VoidVisitor<1>
{
public:
    //! Where the line pattern or the line width of the next element comes
    //! from.
    enum TraitSource : uint32_t { FromEntity = 0, FromLayer = 1, FromBlock = 2, FromEntityExplicit = 3 };

    //! Everything is borrowed from the drawing structure converter for the
    //! conversion of one proxy; initialTransform is its current transform.
    DWGModelG_ProxyEntityConverter(DrawingViewAccumulator* accumulator, const DWGModelG_LayoutContext* context,
                                   DWGModelG_InsertStack* inserts, const Transform2d* initialTransform);
    ~DWGModelG_ProxyEntityConverter() override;

    using DWGBase_VoidVisitor<1>::operator();

    void operator()(const DWGSchema_ProxyGraphicUnicodeText2& record) override;
    void operator()(const DWGSchema_ProxyGraphicUnicodeText& record) override;
    void operator()(const DWGSchema_ProxyGraphicSubentTrueColor& record) override;
    //! Starts a new subentity: the traits are reset.
    void operator()(const DWGSchema_ProxyGraphicSubentMarker& record) override;
    void operator()(const DWGSchema_ProxyGraphicSubentLineWeight& record) override;
    void operator()(const DWGSchema_ProxyGraphicSubentLineType& record) override;
    void operator()(const DWGSchema_ProxyGraphicSubentFillOn& record) override;
    void operator()(const DWGSchema_ProxyGraphicSubentColor& record) override;
    void operator()(const DWGSchema_ProxyGraphicPushModelXForm& record) override;
    void operator()(const DWGSchema_ProxyGraphicPopModelXForm& record) override;
    void operator()(const DWGSchema_ProxyGraphicPolylineWithNormal& record) override;
    void operator()(const DWGSchema_ProxyGraphicPolyline& record) override;
    //! The closed outline, and a solid hatch inside it while fill is on.
    void operator()(const DWGSchema_ProxyGraphicPolygon& record) override;
    void operator()(const DWGSchema_ProxyGraphicCircularArc& record) override;
    void operator()(const DWGSchema_ProxyGraphicCircle& record) override;

    //! Draws the proxy's records, unless its class is one of those skipped:
    //! the appearances of the entity, its layer and the enclosing insert
    //! are resolved first, then the records are walked from the start
    //! traits.
    void Convert(const DWGSchema_ProxyEntity& proxy);

    //! Back to the start traits: no fill, no colour, entity sources, and
    //! only the initial transform on the stack.
    void ResetTraits();

    //! The appearance of the next element: the record colour when one is
    //! set, else the entity's; line pattern and width from their sources.
    ModelData_Appearance CurrentAppearance() const;

    //! The transform of the next element (the initial one when the stack is
    //! empty).
    Transform2d CurrentTransform();

    //! A polyline of degree 1 through (s·x, s·y) of the points, back to the
    //! first when closed; null for fewer than two poles or non-finite
    //! points.
    static ModelData_Curve2d AddPolyline(const DWGBase_Vector<DWGBase_Point3d>& points, double s, bool closed);

    //! A text of font size h·s at one font size above the position across
    //! the direction, rotated along the direction; the text ends before its
    //! first zero unit. Null for a non-finite position, direction or height.
    static ModelData_DrawingText AddText(const DWGBase_Point3d& position, const DWGBase_Point3d& direction,
                                         const Base_UTF16String& text, double height, double s);

    //! The circle of a circle record (counter-clockwise, radius |s·radius|);
    //! null when the record does not lie in the XY plane or has no radius.
    static ModelData_Curve2d CircleCurve(const DWGSchema_ProxyGraphicCircle& circle, double s);

    //! The arc of an arc record; null when it does not lie in the XY plane
    //! or has no radius or sweep.
    static ModelData_Curve2d ArcCurve(const DWGSchema_ProxyGraphicCircularArc& arc, double s);

    //! A solid hatch whose outer contour is the curve; null when the curve
    //! is not a B-spline.
    static ModelData_DrawingHatch SolidHatch(const ModelData_Curve2d& outline);

    //! The transform that a push record with the 4 x 4 matrix (row by row)
    //! puts on top of top: its translation (times s) and uniform scale act
    //! first, then top. A matrix without a usable 3 x 3 part (zero or
    //! non-finite determinant) gives top unchanged.
    static Transform2d PushedTransform(const Transform2d& top, const std::array<double, 16>& matrix, double s);

    //! Whether the normal faces along Z: x and y within 1e-5 of 0, z not.
    static bool IsPlanarNormal(const DWGBase_Point3d& normal);

private:
    double Scale() const;
    //! Hands the element to the accumulator with the current transform,
    //! appearance and layer.
    void AddCurve(const ModelData_Curve2d& curve);
    void AddText(const ModelData_DrawingText& text);

    DrawingViewAccumulator* myAccumulator;
    const DWGModelG_LayoutContext* myContext;
    DWGModelG_InsertStack* myInserts;
    const Transform2d* myInitialTransform;
    ModelData_DrawingLayer myLayer;
    bool myFill = false;
    bool myColorSet = false;
    std::array<uint8_t, 4> myColor = {0, 0, 0, 255};
    uint32_t myLineWidthSource = FromEntity;
    uint32_t myLinePatternSource = FromEntity;
    std::deque<Transform2d> myTransforms;
    ModelData_Appearance myEntityAppearance;
    ModelData_Appearance myLayerAppearance;
    ModelData_Appearance myByBlockAppearance;
};

} // namespace morva::internal
