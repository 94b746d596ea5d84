// The fields of each schema class, for DumpVisitor.
#pragma once

#include "DWGBase_EntityVisitor.hxx"
#include "DWGBase_Geometry.hxx"
#include "DWGBase_Types.hxx"
#include "DWGSchema_Color.hxx"
#include "JsonWriter.hxx"

namespace morva::internal {
class DWGSchema_BaseEntity;
class DWGSchema_Object;
} // namespace morva::internal

namespace dwginfo {

using namespace morva::internal;

// Shared pieces -------------------------------------------------------------
void DumpValue(const DWGBase_Point3d& p, JsonWriter& w);
void DumpValue(const DWGBase_Point2d& p, JsonWriter& w);
void DumpValue(const DWGBase_String& s, JsonWriter& w);
void DumpValue(const DWGSchema_FullColor& c, JsonWriter& w);
void DumpValue(const DWGSchema_EntityColor& c, JsonWriter& w);
//! A reference to another object: its handle and class, or null.
void DumpReference(const DWGSchema_BaseEntity* object, JsonWriter& w);

//! The fields of a class beyond the common header, each as a key and value
//! of the open object. A class without an overload writes none.
template <typename T>
void DumpFields(const T&, JsonWriter&)
{
}

// -- Blocks and tables --
void DumpFields(const DWGSchema_BlockHeader& o, JsonWriter& w);
void DumpFields(const DWGSchema_Insert& o, JsonWriter& w);
void DumpFields(const DWGSchema_BlockReference& o, JsonWriter& w);
void DumpFields(const DWGSchema_MInsertBlock& o, JsonWriter& w);
void DumpFields(const DWGSchema_Layer& o, JsonWriter& w);
void DumpFields(const DWGSchema_LType& o, JsonWriter& w);
void DumpFields(const DWGSchema_MLineStyle& o, JsonWriter& w);
void DumpFields(const DWGSchema_Material& o, JsonWriter& w);
void DumpFields(const DWGSchema_Dictionary& o, JsonWriter& w);

// -- Curves, polylines and meshes --
void DumpFields(const DWGSchema_Line& o, JsonWriter& w);
void DumpFields(const DWGSchema_Arc& o, JsonWriter& w);
void DumpFields(const DWGSchema_Circle& o, JsonWriter& w);
void DumpFields(const DWGSchema_Ellipse& o, JsonWriter& w);
void DumpFields(const DWGSchema_Spline& o, JsonWriter& w);
void DumpFields(const DWGSchema_LWPolyline& o, JsonWriter& w);
void DumpFields(const DWGSchema_3DFace& o, JsonWriter& w);
void DumpFields(const DWGSchema_Solid& o, JsonWriter& w);
void DumpFields(const DWGSchema_Polyline2D& o, JsonWriter& w);
void DumpFields(const DWGSchema_PolylineMesh& o, JsonWriter& w);
void DumpFields(const DWGSchema_PolylinePFace& o, JsonWriter& w);
void DumpFields(const DWGSchema_Vertex2D& o, JsonWriter& w);
void DumpFields(const DWGSchema_VertexPolylineMesh& o, JsonWriter& w);
void DumpFields(const DWGSchema_VertexPFace& o, JsonWriter& w);
void DumpFields(const DWGSchema_VertexPFaceFace& o, JsonWriter& w);
void DumpFields(const DWGSchema_SubDMesh& o, JsonWriter& w);
void DumpFields(const DWGSchema_SortentsTable& o, JsonWriter& w);

// -- Layouts, viewports, complex entities and OLE frames --
void DumpFields(const DWGSchema_Layout& o, JsonWriter& w);
void DumpFields(const DWGSchema_Viewport& o, JsonWriter& w);
void DumpFields(const DWGSchema_ComplexEntity& o, JsonWriter& w);
void DumpFields(const DWGSchema_Ole2Frame& o, JsonWriter& w);

// -- Texts, MTexts and leaders --
void DumpFields(const DWGSchema_Text& o, JsonWriter& w);
void DumpFields(const DWGSchema_AttRib& o, JsonWriter& w);
void DumpFields(const DWGSchema_AttDef& o, JsonWriter& w);
void DumpFields(const DWGSchema_MText& o, JsonWriter& w);
void DumpFields(const DWGSchema_Leader& o, JsonWriter& w);
void DumpFields(const DWGSchema_MLeader& o, JsonWriter& w);

// -- Dimensions and hatches --
void DumpFields(const DWGSchema_DimensionAligned& o, JsonWriter& w);
void DumpFields(const DWGSchema_DimensionLinear& o, JsonWriter& w);
void DumpFields(const DWGSchema_DimensionAngular2Line& o, JsonWriter& w);
void DumpFields(const DWGSchema_DimensionDiameter& o, JsonWriter& w);
void DumpFields(const DWGSchema_DimensionRadius& o, JsonWriter& w);
void DumpFields(const DWGSchema_ArcDimension& o, JsonWriter& w);
void DumpFields(const DWGSchema_Hatch& o, JsonWriter& w);

// -- Modeler geometry --
void DumpFields(const DWGSchema_3DSolid& o, JsonWriter& w);
void DumpFields(const DWGSchema_Region& o, JsonWriter& w);
void DumpFields(const DWGSchema_Surface& o, JsonWriter& w);
void DumpFields(const DWGSchema_ExtrudedSurface& o, JsonWriter& w);
void DumpFields(const DWGSchema_LoftedSurface& o, JsonWriter& w);
void DumpFields(const DWGSchema_PlaneSurface& o, JsonWriter& w);
void DumpFields(const DWGSchema_RevolvedSurface& o, JsonWriter& w);
//! {handle, class, format ("SAT", "SAB" or null), bytes, entities by type}
//! of a modeler-geometry object (the BaseEntity must be one); the parsed data
//! in addition when details is set.
void DumpACIS(const DWGSchema_BaseEntity& o, JsonWriter& w, bool details);
//! One line of text: format, size and the counts of the body's entities.
std::string DescribeACIS(const DWGSchema_BaseEntity& o);

// -- Proxy entities --
void DumpFields(const DWGSchema_ProxyEntity& o, JsonWriter& w);
void DumpFields(const DWGSchema_ProxyGraphicCircle& o, JsonWriter& w);
void DumpFields(const DWGSchema_ProxyGraphicCircularArc& o, JsonWriter& w);
void DumpFields(const DWGSchema_ProxyGraphicPolyline& o, JsonWriter& w);
void DumpFields(const DWGSchema_ProxyGraphicPolygon& o, JsonWriter& w);
void DumpFields(const DWGSchema_ProxyGraphicSubentColor& o, JsonWriter& w);
void DumpFields(const DWGSchema_ProxyGraphicSubentLayer& o, JsonWriter& w);
void DumpFields(const DWGSchema_ProxyGraphicSubentLineType& o, JsonWriter& w);
void DumpFields(const DWGSchema_ProxyGraphicSubentMarker& o, JsonWriter& w);
void DumpFields(const DWGSchema_ProxyGraphicSubentFillOn& o, JsonWriter& w);
void DumpFields(const DWGSchema_ProxyGraphicSubentTrueColor& o, JsonWriter& w);
void DumpFields(const DWGSchema_ProxyGraphicSubentLineWeight& o, JsonWriter& w);
void DumpFields(const DWGSchema_ProxyGraphicSubentThickness& o, JsonWriter& w);
void DumpFields(const DWGSchema_ProxyGraphicPushModelXForm& o, JsonWriter& w);
void DumpFields(const DWGSchema_ProxyGraphicPolylineWithNormal& o, JsonWriter& w);
void DumpFields(const DWGSchema_ProxyGraphicUnicodeText& o, JsonWriter& w);
void DumpFields(const DWGSchema_ProxyGraphicUnicodeText2& o, JsonWriter& w);

} // namespace dwginfo
