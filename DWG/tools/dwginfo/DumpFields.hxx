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

// -- Texts, MTexts and leaders --

// -- Dimensions and hatches --

// -- Modeler geometry --

// -- Proxy entities --

} // namespace dwginfo
