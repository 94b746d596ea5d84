// The visitor interface over every schema class: a leaf operation per class
// and an enter/leave pair per container class. Objects dispatch into it with
// Accept; containers call VisitEnter, their children when it returned true,
// then VisitLeave, all through VisitContainer, which keeps the walk's path.
#pragma once

#include "DWGBase_WalkPath.hxx"

namespace morva::internal {

class DWGSchema_3DFace;
class DWGSchema_3DSolid;
class DWGSchema_Arc;
class DWGSchema_ArcDimension;
class DWGSchema_AttDef;
class DWGSchema_AttRib;
class DWGSchema_BlockHeader;
class DWGSchema_BlockReference;
class DWGSchema_Circle;
class DWGSchema_ComplexEntity;
class DWGSchema_Dictionary;
class DWGSchema_DimensionAligned;
class DWGSchema_DimensionAngular2Line;
class DWGSchema_DimensionDiameter;
class DWGSchema_DimensionLinear;
class DWGSchema_DimensionRadius;
class DWGSchema_Ellipse;
class DWGSchema_ExtrudedSurface;
class DWGSchema_Hatch;
class DWGSchema_Insert;
class DWGSchema_LType;
class DWGSchema_LWPolyline;
class DWGSchema_Layer;
class DWGSchema_Layout;
class DWGSchema_Leader;
class DWGSchema_Line;
class DWGSchema_LoftedSurface;
class DWGSchema_MInsertBlock;
class DWGSchema_MLeader;
class DWGSchema_MLineStyle;
class DWGSchema_MText;
class DWGSchema_Material;
class DWGSchema_Ole2Frame;
class DWGSchema_PlaneSurface;
class DWGSchema_Polyline2D;
class DWGSchema_PolylineMesh;
class DWGSchema_PolylinePFace;
class DWGSchema_ProxyEntity;
class DWGSchema_ProxyGraphicCircle;
class DWGSchema_ProxyGraphicCircularArc;
class DWGSchema_ProxyGraphicPolygon;
class DWGSchema_ProxyGraphicPolyline;
class DWGSchema_ProxyGraphicPolylineWithNormal;
class DWGSchema_ProxyGraphicPopModelXForm;
class DWGSchema_ProxyGraphicPushModelXForm;
class DWGSchema_ProxyGraphicSubentColor;
class DWGSchema_ProxyGraphicSubentFillOn;
class DWGSchema_ProxyGraphicSubentLayer;
class DWGSchema_ProxyGraphicSubentLineType;
class DWGSchema_ProxyGraphicSubentLineWeight;
class DWGSchema_ProxyGraphicSubentMarker;
class DWGSchema_ProxyGraphicSubentThickness;
class DWGSchema_ProxyGraphicSubentTrueColor;
class DWGSchema_ProxyGraphicUnicodeText;
class DWGSchema_ProxyGraphicUnicodeText2;
class DWGSchema_Region;
class DWGSchema_RevolvedSurface;
class DWGSchema_Solid;
class DWGSchema_SortentsTable;
class DWGSchema_Spline;
class DWGSchema_SubDMesh;
class DWGSchema_Surface;
class DWGSchema_Text;
class DWGSchema_Vertex2D;
class DWGSchema_VertexPFace;
class DWGSchema_VertexPFaceFace;
class DWGSchema_VertexPolylineMesh;
class DWGSchema_Viewport;

class DWGBase_EntityVisitor
{
public:
    virtual ~DWGBase_EntityVisitor();

    virtual void operator()(const DWGSchema_ProxyGraphicUnicodeText2& object) = 0;
    virtual void operator()(const DWGSchema_ProxyGraphicUnicodeText& object) = 0;
    virtual void operator()(const DWGSchema_ProxyGraphicSubentTrueColor& object) = 0;
    virtual void operator()(const DWGSchema_ProxyGraphicSubentThickness& object) = 0;
    virtual void operator()(const DWGSchema_ProxyGraphicSubentMarker& object) = 0;
    virtual void operator()(const DWGSchema_ProxyGraphicSubentLineWeight& object) = 0;
    virtual void operator()(const DWGSchema_ProxyGraphicSubentLineType& object) = 0;
    virtual void operator()(const DWGSchema_ProxyGraphicSubentLayer& object) = 0;
    virtual void operator()(const DWGSchema_ProxyGraphicSubentFillOn& object) = 0;
    virtual void operator()(const DWGSchema_ProxyGraphicSubentColor& object) = 0;
    virtual void operator()(const DWGSchema_ProxyGraphicPushModelXForm& object) = 0;
    virtual void operator()(const DWGSchema_ProxyGraphicPopModelXForm& object) = 0;
    virtual void operator()(const DWGSchema_ProxyGraphicPolylineWithNormal& object) = 0;
    virtual void operator()(const DWGSchema_ProxyGraphicPolyline& object) = 0;
    virtual void operator()(const DWGSchema_ProxyGraphicPolygon& object) = 0;
    virtual void operator()(const DWGSchema_ProxyGraphicCircularArc& object) = 0;
    virtual void operator()(const DWGSchema_ProxyGraphicCircle& object) = 0;
    //! Belongs to no class; nothing calls it.
    virtual void VisitReservedA() = 0;
    virtual void operator()(const DWGSchema_ProxyEntity& object) = 0;
    //! Belongs to no class; nothing calls it.
    virtual void VisitReservedB() = 0;
    virtual void operator()(const DWGSchema_Viewport& object) = 0;
    virtual void operator()(const DWGSchema_VertexPolylineMesh& object) = 0;
    virtual void operator()(const DWGSchema_VertexPFaceFace& object) = 0;
    virtual void operator()(const DWGSchema_VertexPFace& object) = 0;
    virtual void operator()(const DWGSchema_Vertex2D& object) = 0;
    virtual void operator()(const DWGSchema_Surface& object) = 0;
    virtual void operator()(const DWGSchema_SubDMesh& object) = 0;
    virtual void operator()(const DWGSchema_Spline& object) = 0;
    virtual void operator()(const DWGSchema_SortentsTable& object) = 0;
    virtual void operator()(const DWGSchema_Solid& object) = 0;
    virtual void operator()(const DWGSchema_RevolvedSurface& object) = 0;
    virtual void operator()(const DWGSchema_Region& object) = 0;
    virtual void operator()(const DWGSchema_PlaneSurface& object) = 0;
    virtual void operator()(const DWGSchema_Ole2Frame& object) = 0;
    virtual void operator()(const DWGSchema_MLineStyle& object) = 0;
    //! Belongs to no class; nothing calls it.
    virtual void VisitReservedC() = 0;
    virtual void operator()(const DWGSchema_Material& object) = 0;
    virtual void operator()(const DWGSchema_LWPolyline& object) = 0;
    virtual void operator()(const DWGSchema_LType& object) = 0;
    virtual void operator()(const DWGSchema_LoftedSurface& object) = 0;
    virtual void operator()(const DWGSchema_Line& object) = 0;
    virtual void operator()(const DWGSchema_MLeader& object) = 0;
    virtual void operator()(const DWGSchema_Leader& object) = 0;
    virtual void operator()(const DWGSchema_Layer& object) = 0;
    virtual void operator()(const DWGSchema_Hatch& object) = 0;
    virtual void operator()(const DWGSchema_ExtrudedSurface& object) = 0;
    virtual void operator()(const DWGSchema_Ellipse& object) = 0;
    virtual void operator()(const DWGSchema_MText& object) = 0;
    virtual void operator()(const DWGSchema_Text& object) = 0;
    virtual void operator()(const DWGSchema_DimensionRadius& object) = 0;
    virtual void operator()(const DWGSchema_DimensionLinear& object) = 0;
    virtual void operator()(const DWGSchema_DimensionDiameter& object) = 0;
    virtual void operator()(const DWGSchema_DimensionAngular2Line& object) = 0;
    virtual void operator()(const DWGSchema_DimensionAligned& object) = 0;
    virtual void operator()(const DWGSchema_Circle& object) = 0;
    virtual void operator()(const DWGSchema_AttDef& object) = 0;
    virtual void operator()(const DWGSchema_AttRib& object) = 0;
    virtual void operator()(const DWGSchema_ArcDimension& object) = 0;
    virtual void operator()(const DWGSchema_Arc& object) = 0;
    virtual void operator()(const DWGSchema_3DSolid& object) = 0;
    virtual void operator()(const DWGSchema_3DFace& object) = 0;
    virtual bool VisitEnter(const DWGSchema_PolylinePFace& object) = 0;
    virtual bool VisitEnter(const DWGSchema_PolylineMesh& object) = 0;
    virtual bool VisitEnter(const DWGSchema_Polyline2D& object) = 0;
    virtual bool VisitEnter(const DWGSchema_MInsertBlock& object) = 0;
    virtual bool VisitEnter(const DWGSchema_Layout& object) = 0;
    virtual bool VisitEnter(const DWGSchema_Insert& object) = 0;
    virtual bool VisitEnter(const DWGSchema_Dictionary& object) = 0;
    virtual bool VisitEnter(const DWGSchema_ComplexEntity& object) = 0;
    virtual bool VisitEnter(const DWGSchema_BlockReference& object) = 0;
    virtual bool VisitEnter(const DWGSchema_BlockHeader& object) = 0;
    virtual void VisitLeave(const DWGSchema_PolylinePFace& object) = 0;
    virtual void VisitLeave(const DWGSchema_PolylineMesh& object) = 0;
    virtual void VisitLeave(const DWGSchema_Polyline2D& object) = 0;
    virtual void VisitLeave(const DWGSchema_MInsertBlock& object) = 0;
    virtual void VisitLeave(const DWGSchema_Layout& object) = 0;
    virtual void VisitLeave(const DWGSchema_Insert& object) = 0;
    virtual void VisitLeave(const DWGSchema_Dictionary& object) = 0;
    virtual void VisitLeave(const DWGSchema_ComplexEntity& object) = 0;
    virtual void VisitLeave(const DWGSchema_BlockReference& object) = 0;
    virtual void VisitLeave(const DWGSchema_BlockHeader& object) = 0;

    //! The containers this visitor's walk has entered and not yet left,
    //! outermost first; a container is on it while its VisitEnter, its
    //! children and its VisitLeave run.
    const DWGBase_WalkPath& WalkPath() const noexcept { return myPath; }

    //! What the Accept of every container does: VisitEnter, the children
    //! (acceptChildren) when it returned true, then VisitLeave. A container
    //! already on the walk's path, or one that would take the path deeper
    //! than DWGBase_WalkPath::kMaxDepth, is not entered: none of the three
    //! runs.
    template <typename Container, typename AcceptChildren>
    void VisitContainer(const Container& container, AcceptChildren&& acceptChildren)
    {
        if (!myPath.Enter(container)) {
            return;
        }
        const LeaveOnExit leave{myPath};
        if (VisitEnter(container)) {
            acceptChildren();
        }
        VisitLeave(container);
    }

private:
    struct LeaveOnExit
    {
        DWGBase_WalkPath& path;
        ~LeaveOnExit() { path.Leave(); }
    };

    DWGBase_WalkPath myPath;
};

} // namespace morva::internal
