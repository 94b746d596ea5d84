// A visitor that records every call it receives, by class name.
#pragma once

#include <string>
#include <vector>

#include "DWGBase_EntityVisitor.hxx"

namespace dwgtest {

// Writes down the visits it gets as strings, in call order, so that a test can compare a whole
// walk with an expected list. A leaf visit adds the bare class name, and a container adds one
// string on entry and another on leaving. For example, entering a DWGSchema_Polyline2D, visiting
// one DWGSchema_Vertex2D and leaving again gives "enter DWGSchema_Polyline2D",
// "DWGSchema_Vertex2D", "leave DWGSchema_Polyline2D". The visited objects are not read or kept, so
// the list stays usable after the model is gone.
class RecordingVisitor : public morva::internal::DWGBase_EntityVisitor
{
public:
    // One flag answers for all container classes alike. The default lets the walk go into them;
    // passing false shows what a walker does when it is refused.
    explicit RecordingVisitor(bool descendIntoContainers = true) : descend(descendIntoContainers) {}

    // Only grows: nothing here clears it, so a visitor used for two walks holds both, one after
    // the other. Repeated visits are kept as repeated strings, which lets a test count them.
    std::vector<std::string> calls;
    // Read afresh at each VisitEnter, so a test may change it between calls and the next container
    // gets the new answer.
    bool descend;

    // The reserved visits take no argument, so a fixed label is all there is to record. The three
    // labels differ so that a failing comparison shows which one was called.
    void VisitReservedA() override { calls.push_back("reserved A"); }
    void VisitReservedB() override { calls.push_back("reserved B"); }
    void VisitReservedC() override { calls.push_back("reserved C"); }
    // The overload is chosen by the static type of the argument, and the string is a literal that
    // repeats that type's name. When a class is renamed, the literal has to be changed by hand, as
    // the compiler does not tie the two together.
    void operator()(const morva::internal::DWGSchema_ProxyGraphicUnicodeText2&) override { calls.push_back("DWGSchema_ProxyGraphicUnicodeText2"); }
    void operator()(const morva::internal::DWGSchema_ProxyGraphicUnicodeText&) override { calls.push_back("DWGSchema_ProxyGraphicUnicodeText"); }
    // The Subent visits record that a setting arrived, not its value: two different colours in a
    // row leave two equal strings.
    void operator()(const morva::internal::DWGSchema_ProxyGraphicSubentTrueColor&) override { calls.push_back("DWGSchema_ProxyGraphicSubentTrueColor"); }
    void operator()(const morva::internal::DWGSchema_ProxyGraphicSubentThickness&) override { calls.push_back("DWGSchema_ProxyGraphicSubentThickness"); }
    void operator()(const morva::internal::DWGSchema_ProxyGraphicSubentMarker&) override { calls.push_back("DWGSchema_ProxyGraphicSubentMarker"); }
    void operator()(const morva::internal::DWGSchema_ProxyGraphicSubentLineWeight&) override { calls.push_back("DWGSchema_ProxyGraphicSubentLineWeight"); }
    void operator()(const morva::internal::DWGSchema_ProxyGraphicSubentLineType&) override { calls.push_back("DWGSchema_ProxyGraphicSubentLineType"); }
    void operator()(const morva::internal::DWGSchema_ProxyGraphicSubentLayer&) override { calls.push_back("DWGSchema_ProxyGraphicSubentLayer"); }
    void operator()(const morva::internal::DWGSchema_ProxyGraphicSubentFillOn&) override { calls.push_back("DWGSchema_ProxyGraphicSubentFillOn"); }
    void operator()(const morva::internal::DWGSchema_ProxyGraphicSubentColor&) override { calls.push_back("DWGSchema_ProxyGraphicSubentColor"); }
    // Push and pop are plain leaf visits here, without the "enter" and "leave" prefixes, and
    // descend has no say in them. Their nesting shows only through their positions in the list.
    void operator()(const morva::internal::DWGSchema_ProxyGraphicPushModelXForm&) override { calls.push_back("DWGSchema_ProxyGraphicPushModelXForm"); }
    void operator()(const morva::internal::DWGSchema_ProxyGraphicPopModelXForm&) override { calls.push_back("DWGSchema_ProxyGraphicPopModelXForm"); }
    void operator()(const morva::internal::DWGSchema_ProxyGraphicPolylineWithNormal&) override { calls.push_back("DWGSchema_ProxyGraphicPolylineWithNormal"); }
    // This name is also the beginning of the WithNormal one above, so tests should compare whole
    // strings and not prefixes.
    void operator()(const morva::internal::DWGSchema_ProxyGraphicPolyline&) override { calls.push_back("DWGSchema_ProxyGraphicPolyline"); }
    void operator()(const morva::internal::DWGSchema_ProxyGraphicPolygon&) override { calls.push_back("DWGSchema_ProxyGraphicPolygon"); }
    void operator()(const morva::internal::DWGSchema_ProxyGraphicCircularArc&) override { calls.push_back("DWGSchema_ProxyGraphicCircularArc"); }
    void operator()(const morva::internal::DWGSchema_ProxyGraphicCircle&) override { calls.push_back("DWGSchema_ProxyGraphicCircle"); }
    // The proxy entity is visited as a leaf: the call returns nothing, so descend cannot hold back
    // whatever graphics the walker reports around it.
    void operator()(const morva::internal::DWGSchema_ProxyEntity&) override { calls.push_back("DWGSchema_ProxyEntity"); }
    void operator()(const morva::internal::DWGSchema_Viewport&) override { calls.push_back("DWGSchema_Viewport"); }
    // Each vertex kind keeps its own string, so the entries between a polyline's enter and leave
    // also show which kind of vertex was dispatched.
    void operator()(const morva::internal::DWGSchema_VertexPolylineMesh&) override { calls.push_back("DWGSchema_VertexPolylineMesh"); }
    void operator()(const morva::internal::DWGSchema_VertexPFaceFace&) override { calls.push_back("DWGSchema_VertexPFaceFace"); }
    void operator()(const morva::internal::DWGSchema_VertexPFace&) override { calls.push_back("DWGSchema_VertexPFace"); }
    void operator()(const morva::internal::DWGSchema_Vertex2D&) override { calls.push_back("DWGSchema_Vertex2D"); }
    // An object handed over as a plain DWGSchema_Surface is recorded under this name even if it is
    // really a derived type. The string therefore proves which overload the walker reached, not
    // what the object is.
    void operator()(const morva::internal::DWGSchema_Surface&) override { calls.push_back("DWGSchema_Surface"); }
    void operator()(const morva::internal::DWGSchema_SubDMesh&) override { calls.push_back("DWGSchema_SubDMesh"); }
    void operator()(const morva::internal::DWGSchema_Spline&) override { calls.push_back("DWGSchema_Spline"); }
    void operator()(const morva::internal::DWGSchema_SortentsTable&) override { calls.push_back("DWGSchema_SortentsTable"); }
    void operator()(const morva::internal::DWGSchema_Solid&) override { calls.push_back("DWGSchema_Solid"); }
    void operator()(const morva::internal::DWGSchema_RevolvedSurface&) override { calls.push_back("DWGSchema_RevolvedSurface"); }
    void operator()(const morva::internal::DWGSchema_Region&) override { calls.push_back("DWGSchema_Region"); }
    void operator()(const morva::internal::DWGSchema_PlaneSurface&) override { calls.push_back("DWGSchema_PlaneSurface"); }
    void operator()(const morva::internal::DWGSchema_Ole2Frame&) override { calls.push_back("DWGSchema_Ole2Frame"); }
    void operator()(const morva::internal::DWGSchema_MLineStyle&) override { calls.push_back("DWGSchema_MLineStyle"); }
    void operator()(const morva::internal::DWGSchema_Material&) override { calls.push_back("DWGSchema_Material"); }
    void operator()(const morva::internal::DWGSchema_LWPolyline&) override { calls.push_back("DWGSchema_LWPolyline"); }
    void operator()(const morva::internal::DWGSchema_LType&) override { calls.push_back("DWGSchema_LType"); }
    void operator()(const morva::internal::DWGSchema_LoftedSurface&) override { calls.push_back("DWGSchema_LoftedSurface"); }
    void operator()(const morva::internal::DWGSchema_Line&) override { calls.push_back("DWGSchema_Line"); }
    void operator()(const morva::internal::DWGSchema_MLeader&) override { calls.push_back("DWGSchema_MLeader"); }
    void operator()(const morva::internal::DWGSchema_Leader&) override { calls.push_back("DWGSchema_Leader"); }
    void operator()(const morva::internal::DWGSchema_Layer&) override { calls.push_back("DWGSchema_Layer"); }
    void operator()(const morva::internal::DWGSchema_Hatch&) override { calls.push_back("DWGSchema_Hatch"); }
    void operator()(const morva::internal::DWGSchema_ExtrudedSurface&) override { calls.push_back("DWGSchema_ExtrudedSurface"); }
    void operator()(const morva::internal::DWGSchema_Ellipse&) override { calls.push_back("DWGSchema_Ellipse"); }
    void operator()(const morva::internal::DWGSchema_MText&) override { calls.push_back("DWGSchema_MText"); }
    void operator()(const morva::internal::DWGSchema_Text&) override { calls.push_back("DWGSchema_Text"); }
    // There is no common entry for dimensions; a test that counts them has to add up the separate
    // strings.
    void operator()(const morva::internal::DWGSchema_DimensionRadius&) override { calls.push_back("DWGSchema_DimensionRadius"); }
    void operator()(const morva::internal::DWGSchema_DimensionLinear&) override { calls.push_back("DWGSchema_DimensionLinear"); }
    void operator()(const morva::internal::DWGSchema_DimensionDiameter&) override { calls.push_back("DWGSchema_DimensionDiameter"); }
    void operator()(const morva::internal::DWGSchema_DimensionAngular2Line&) override { calls.push_back("DWGSchema_DimensionAngular2Line"); }
    void operator()(const morva::internal::DWGSchema_DimensionAligned&) override { calls.push_back("DWGSchema_DimensionAligned"); }
    void operator()(const morva::internal::DWGSchema_Circle&) override { calls.push_back("DWGSchema_Circle"); }
    void operator()(const morva::internal::DWGSchema_AttDef&) override { calls.push_back("DWGSchema_AttDef"); }
    void operator()(const morva::internal::DWGSchema_AttRib&) override { calls.push_back("DWGSchema_AttRib"); }
    // The word order differs from the other dimension classes, so a search for names starting with
    // "DWGSchema_Dimension" does not find this one.
    void operator()(const morva::internal::DWGSchema_ArcDimension&) override { calls.push_back("DWGSchema_ArcDimension"); }
    // Also the beginning of "DWGSchema_ArcDimension", another reason to compare whole strings.
    void operator()(const morva::internal::DWGSchema_Arc&) override { calls.push_back("DWGSchema_Arc"); }
    void operator()(const morva::internal::DWGSchema_3DSolid&) override { calls.push_back("DWGSchema_3DSolid"); }
    void operator()(const morva::internal::DWGSchema_3DFace&) override { calls.push_back("DWGSchema_3DFace"); }
    // The VisitEnter overloads share one pattern: record first, then answer with descend. Because
    // the string is added before the return, a container that is refused still leaves its "enter"
    // entry.
    bool VisitEnter(const morva::internal::DWGSchema_PolylinePFace&) override
    {
        calls.push_back("enter DWGSchema_PolylinePFace");
        // The answer goes to the caller, which decides what to do with it. This class does not
        // itself skip children or suppress the matching leave, so a list taken with descend false
        // shows the walker's own behaviour.
        return descend;
    }
    bool VisitEnter(const morva::internal::DWGSchema_PolylineMesh&) override
    {
        calls.push_back("enter DWGSchema_PolylineMesh");
        return descend;
    }
    bool VisitEnter(const morva::internal::DWGSchema_Polyline2D&) override
    {
        calls.push_back("enter DWGSchema_Polyline2D");
        return descend;
    }
    // Kept apart from DWGSchema_Insert, so a walker that sends a multiple insert to the wrong
    // overload is noticed.
    bool VisitEnter(const morva::internal::DWGSchema_MInsertBlock&) override
    {
        calls.push_back("enter DWGSchema_MInsertBlock");
        return descend;
    }
    bool VisitEnter(const morva::internal::DWGSchema_Layout&) override
    {
        calls.push_back("enter DWGSchema_Layout");
        return descend;
    }
    bool VisitEnter(const morva::internal::DWGSchema_Insert&) override
    {
        calls.push_back("enter DWGSchema_Insert");
        return descend;
    }
    bool VisitEnter(const morva::internal::DWGSchema_Dictionary&) override
    {
        calls.push_back("enter DWGSchema_Dictionary");
        return descend;
    }
    bool VisitEnter(const morva::internal::DWGSchema_ComplexEntity&) override
    {
        calls.push_back("enter DWGSchema_ComplexEntity");
        return descend;
    }
    bool VisitEnter(const morva::internal::DWGSchema_BlockReference&) override
    {
        calls.push_back("enter DWGSchema_BlockReference");
        return descend;
    }
    // The same flag covers a block header and the inserts or polylines inside it. To enter the
    // block yet refuse those, a test has to change descend after this call.
    bool VisitEnter(const morva::internal::DWGSchema_BlockHeader&) override
    {
        calls.push_back("enter DWGSchema_BlockHeader");
        return descend;
    }
    // The VisitLeave overloads record without looking at descend or checking for an earlier enter.
    // An unmatched leave therefore appears in the list as it came, and pairing is for the test to
    // assert.
    void VisitLeave(const morva::internal::DWGSchema_PolylinePFace&) override { calls.push_back("leave DWGSchema_PolylinePFace"); }
    void VisitLeave(const morva::internal::DWGSchema_PolylineMesh&) override { calls.push_back("leave DWGSchema_PolylineMesh"); }
    void VisitLeave(const morva::internal::DWGSchema_Polyline2D&) override { calls.push_back("leave DWGSchema_Polyline2D"); }
    void VisitLeave(const morva::internal::DWGSchema_MInsertBlock&) override { calls.push_back("leave DWGSchema_MInsertBlock"); }
    void VisitLeave(const morva::internal::DWGSchema_Layout&) override { calls.push_back("leave DWGSchema_Layout"); }
    void VisitLeave(const morva::internal::DWGSchema_Insert&) override { calls.push_back("leave DWGSchema_Insert"); }
    void VisitLeave(const morva::internal::DWGSchema_Dictionary&) override { calls.push_back("leave DWGSchema_Dictionary"); }
    void VisitLeave(const morva::internal::DWGSchema_ComplexEntity&) override { calls.push_back("leave DWGSchema_ComplexEntity"); }
    void VisitLeave(const morva::internal::DWGSchema_BlockReference&) override { calls.push_back("leave DWGSchema_BlockReference"); }
    void VisitLeave(const morva::internal::DWGSchema_BlockHeader&) override { calls.push_back("leave DWGSchema_BlockHeader"); }
};

} // namespace dwgtest
