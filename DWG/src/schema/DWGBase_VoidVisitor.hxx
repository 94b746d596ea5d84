// Default visitor bodies: every leaf and leave operation does nothing; every
// enter returns Descend (true for DWGBase_VoidVisitor<1>, false for <0>).
#pragma once

#include "DWGBase_EntityVisitor.hxx"

namespace morva::internal {

template <int Descend>
class DWGBase_VoidVisitor : public DWGBase_EntityVisitor
{
public:
    void operator()(const DWGSchema_ProxyGraphicUnicodeText2&) override {}
    void operator()(const DWGSchema_ProxyGraphicUnicodeText&) override {}
    void operator()(const DWGSchema_ProxyGraphicSubentTrueColor&) override {}
    void operator()(const DWGSchema_ProxyGraphicSubentThickness&) override {}
    void operator()(const DWGSchema_ProxyGraphicSubentMarker&) override {}
    void operator()(const DWGSchema_ProxyGraphicSubentLineWeight&) override {}
    void operator()(const DWGSchema_ProxyGraphicSubentLineType&) override {}
    void operator()(const DWGSchema_ProxyGraphicSubentLayer&) override {}
    void operator()(const DWGSchema_ProxyGraphicSubentFillOn&) override {}
    void operator()(const DWGSchema_ProxyGraphicSubentColor&) override {}
    void operator()(const DWGSchema_ProxyGraphicPushModelXForm&) override {}
    void operator()(const DWGSchema_ProxyGraphicPopModelXForm&) override {}
    void operator()(const DWGSchema_ProxyGraphicPolylineWithNormal&) override {}
    void operator()(const DWGSchema_ProxyGraphicPolyline&) override {}
    void operator()(const DWGSchema_ProxyGraphicPolygon&) override {}
    void operator()(const DWGSchema_ProxyGraphicCircularArc&) override {}
    void operator()(const DWGSchema_ProxyGraphicCircle&) override {}
    void VisitReservedA() override {}
    void operator()(const DWGSchema_ProxyEntity&) override {}
    void VisitReservedB() override {}
    void operator()(const DWGSchema_Viewport&) override {}
    void operator()(const DWGSchema_VertexPolylineMesh&) override {}
    void operator()(const DWGSchema_VertexPFaceFace&) override {}
    void operator()(const DWGSchema_VertexPFace&) override {}
    void operator()(const DWGSchema_Vertex2D&) override {}
    void operator()(const DWGSchema_Surface&) override {}
    void operator()(const DWGSchema_SubDMesh&) override {}
    void operator()(const DWGSchema_Spline&) override {}
    void operator()(const DWGSchema_SortentsTable&) override {}
    void operator()(const DWGSchema_Solid&) override {}
    void operator()(const DWGSchema_RevolvedSurface&) override {}
    void operator()(const DWGSchema_Region&) override {}
    void operator()(const DWGSchema_PlaneSurface&) override {}
    void operator()(const DWGSchema_Ole2Frame&) override {}
    void operator()(const DWGSchema_MLineStyle&) override {}
    void VisitReservedC() override {}
    void operator()(const DWGSchema_Material&) override {}
    void operator()(const DWGSchema_LWPolyline&) override {}
    void operator()(const DWGSchema_LType&) override {}
    void operator()(const DWGSchema_LoftedSurface&) override {}
    void operator()(const DWGSchema_Line&) override {}
    void operator()(const DWGSchema_MLeader&) override {}
    void operator()(const DWGSchema_Leader&) override {}
    void operator()(const DWGSchema_Layer&) override {}
    void operator()(const DWGSchema_Hatch&) override {}
    void operator()(const DWGSchema_ExtrudedSurface&) override {}
    void operator()(const DWGSchema_Ellipse&) override {}
    void operator()(const DWGSchema_MText&) override {}
    void operator()(const DWGSchema_Text&) override {}
    void operator()(const DWGSchema_DimensionRadius&) override {}
    void operator()(const DWGSchema_DimensionLinear&) override {}
    void operator()(const DWGSchema_DimensionDiameter&) override {}
    void operator()(const DWGSchema_DimensionAngular2Line&) override {}
    void operator()(const DWGSchema_DimensionAligned&) override {}
    void operator()(const DWGSchema_Circle&) override {}
    void operator()(const DWGSchema_AttDef&) override {}
    void operator()(const DWGSchema_AttRib&) override {}
    void operator()(const DWGSchema_ArcDimension&) override {}
    void operator()(const DWGSchema_Arc&) override {}
    void operator()(const DWGSchema_3DSolid&) override {}
    void operator()(const DWGSchema_3DFace&) override {}
    bool VisitEnter(const DWGSchema_PolylinePFace&) override { return Descend != 0; }
    bool VisitEnter(const DWGSchema_PolylineMesh&) override { return Descend != 0; }
    bool VisitEnter(const DWGSchema_Polyline2D&) override { return Descend != 0; }
    bool VisitEnter(const DWGSchema_MInsertBlock&) override { return Descend != 0; }
    bool VisitEnter(const DWGSchema_Layout&) override { return Descend != 0; }
    bool VisitEnter(const DWGSchema_Insert&) override { return Descend != 0; }
    bool VisitEnter(const DWGSchema_Dictionary&) override { return Descend != 0; }
    bool VisitEnter(const DWGSchema_ComplexEntity&) override { return Descend != 0; }
    bool VisitEnter(const DWGSchema_BlockReference&) override { return Descend != 0; }
    bool VisitEnter(const DWGSchema_BlockHeader&) override { return Descend != 0; }
    void VisitLeave(const DWGSchema_PolylinePFace&) override {}
    void VisitLeave(const DWGSchema_PolylineMesh&) override {}
    void VisitLeave(const DWGSchema_Polyline2D&) override {}
    void VisitLeave(const DWGSchema_MInsertBlock&) override {}
    void VisitLeave(const DWGSchema_Layout&) override {}
    void VisitLeave(const DWGSchema_Insert&) override {}
    void VisitLeave(const DWGSchema_Dictionary&) override {}
    void VisitLeave(const DWGSchema_ComplexEntity&) override {}
    void VisitLeave(const DWGSchema_BlockReference&) override {}
    void VisitLeave(const DWGSchema_BlockHeader&) override {}
};

} // namespace morva::internal
