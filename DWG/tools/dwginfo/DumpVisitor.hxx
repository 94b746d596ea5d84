// Prints every field of one parsed object, in read order, as JSON: the
// output of `dwginfo --object HANDLE`.
#pragma once

#include "DWGBase_VoidVisitor.hxx"
#include "DumpFields.hxx"
#include "JsonWriter.hxx"

namespace dwginfo {

using namespace morva::internal;

// Finds the concrete class of an object through its Accept and passes it, with that static type,
// to the matching DumpFields overload. The overloads only forward to Once, while Run sets up the
// surrounding JSON and clears the flag that Once tests. A class added to the schema needs an
// overload here as well as a DumpFields overload. If no call reaches Once, the "fields" object
// stays empty.
class DumpVisitor : public DWGBase_VoidVisitor<0>
{
public:
    // The writer is borrowed and must outlive the visitor. Run writes its braces to the same
    // writer as the field dumps, which is what puts the fields in the right place.
    explicit DumpVisitor(JsonWriter& writer) : myWriter(writer) {}

    //! Writes {"handle", "class", "header", "fields"} of the object.
    void Run(const DWGSchema_BaseEntity& object);

    // The graphics records have overloads of their own, so a record passed to Run by itself is
    // written like any other object.
    void operator()(const DWGSchema_ProxyGraphicUnicodeText2& o) override { Once(o); }
    void operator()(const DWGSchema_ProxyGraphicUnicodeText& o) override { Once(o); }
    void operator()(const DWGSchema_ProxyGraphicSubentTrueColor& o) override { Once(o); }
    void operator()(const DWGSchema_ProxyGraphicSubentThickness& o) override { Once(o); }
    void operator()(const DWGSchema_ProxyGraphicSubentMarker& o) override { Once(o); }
    void operator()(const DWGSchema_ProxyGraphicSubentLineWeight& o) override { Once(o); }
    void operator()(const DWGSchema_ProxyGraphicSubentLineType& o) override { Once(o); }
    void operator()(const DWGSchema_ProxyGraphicSubentLayer& o) override { Once(o); }
    void operator()(const DWGSchema_ProxyGraphicSubentFillOn& o) override { Once(o); }
    void operator()(const DWGSchema_ProxyGraphicSubentColor& o) override { Once(o); }
    void operator()(const DWGSchema_ProxyGraphicPushModelXForm& o) override { Once(o); }
    void operator()(const DWGSchema_ProxyGraphicPopModelXForm& o) override { Once(o); }
    void operator()(const DWGSchema_ProxyGraphicPolylineWithNormal& o) override { Once(o); }
    void operator()(const DWGSchema_ProxyGraphicPolyline& o) override { Once(o); }
    void operator()(const DWGSchema_ProxyGraphicPolygon& o) override { Once(o); }
    void operator()(const DWGSchema_ProxyGraphicCircularArc& o) override { Once(o); }
    void operator()(const DWGSchema_ProxyGraphicCircle& o) override { Once(o); }
    // The dump of a proxy entity writes its records itself, through a separate visitor. Calls that
    // arrive here for those records after the entity has been written find the flag set and add
    // nothing.
    void operator()(const DWGSchema_ProxyEntity& o) override { Once(o); }
    void operator()(const DWGSchema_Viewport& o) override { Once(o); }
    void operator()(const DWGSchema_VertexPolylineMesh& o) override { Once(o); }
    void operator()(const DWGSchema_VertexPFaceFace& o) override { Once(o); }
    void operator()(const DWGSchema_VertexPFace& o) override { Once(o); }
    void operator()(const DWGSchema_Vertex2D& o) override { Once(o); }
    void operator()(const DWGSchema_Surface& o) override { Once(o); }
    void operator()(const DWGSchema_SubDMesh& o) override { Once(o); }
    void operator()(const DWGSchema_Spline& o) override { Once(o); }
    void operator()(const DWGSchema_SortentsTable& o) override { Once(o); }
    void operator()(const DWGSchema_Solid& o) override { Once(o); }
    void operator()(const DWGSchema_RevolvedSurface& o) override { Once(o); }
    void operator()(const DWGSchema_Region& o) override { Once(o); }
    void operator()(const DWGSchema_PlaneSurface& o) override { Once(o); }
    void operator()(const DWGSchema_Ole2Frame& o) override { Once(o); }
    void operator()(const DWGSchema_MLineStyle& o) override { Once(o); }
    void operator()(const DWGSchema_Material& o) override { Once(o); }
    void operator()(const DWGSchema_LWPolyline& o) override { Once(o); }
    void operator()(const DWGSchema_LType& o) override { Once(o); }
    void operator()(const DWGSchema_LoftedSurface& o) override { Once(o); }
    void operator()(const DWGSchema_Line& o) override { Once(o); }
    void operator()(const DWGSchema_MLeader& o) override { Once(o); }
    void operator()(const DWGSchema_Leader& o) override { Once(o); }
    void operator()(const DWGSchema_Layer& o) override { Once(o); }
    void operator()(const DWGSchema_Hatch& o) override { Once(o); }
    void operator()(const DWGSchema_ExtrudedSurface& o) override { Once(o); }
    void operator()(const DWGSchema_Ellipse& o) override { Once(o); }
    void operator()(const DWGSchema_MText& o) override { Once(o); }
    // Text, MText and the attribute classes each have their own overload, although an attribute
    // could also be passed as a Text. The exact type has to reach Once, because it decides how
    // many of the keys are written.
    void operator()(const DWGSchema_Text& o) override { Once(o); }
    void operator()(const DWGSchema_DimensionRadius& o) override { Once(o); }
    void operator()(const DWGSchema_DimensionLinear& o) override { Once(o); }
    void operator()(const DWGSchema_DimensionDiameter& o) override { Once(o); }
    void operator()(const DWGSchema_DimensionAngular2Line& o) override { Once(o); }
    void operator()(const DWGSchema_DimensionAligned& o) override { Once(o); }
    void operator()(const DWGSchema_Circle& o) override { Once(o); }
    // With AttDef as the static type, Once picks the dump that ends with the prompt. Passed on as
    // an AttRib, the same object would lose that key.
    void operator()(const DWGSchema_AttDef& o) override { Once(o); }
    void operator()(const DWGSchema_AttRib& o) override { Once(o); }
    void operator()(const DWGSchema_ArcDimension& o) override { Once(o); }
    void operator()(const DWGSchema_Arc& o) override { Once(o); }
    void operator()(const DWGSchema_3DSolid& o) override { Once(o); }
    void operator()(const DWGSchema_3DFace& o) override { Once(o); }
    // Classes that contain other objects are announced through VisitEnter. False is the usual
    // answer in such a visitor for not going on to the children. Even if children were visited,
    // Once would ignore them, since the container has already been written.
    bool VisitEnter(const DWGSchema_PolylinePFace& o) override
    {
        Once(o);
        return false;
    }
    bool VisitEnter(const DWGSchema_PolylineMesh& o) override
    {
        Once(o);
        return false;
    }
    bool VisitEnter(const DWGSchema_Polyline2D& o) override
    {
        Once(o);
        return false;
    }
    bool VisitEnter(const DWGSchema_MInsertBlock& o) override
    {
        Once(o);
        return false;
    }
    // The same pattern holds for the other containers: write the object itself, then decline its
    // contents. Whatever the output shows of those contents has to come from the DumpFields
    // overload of the container.
    bool VisitEnter(const DWGSchema_Layout& o) override
    {
        Once(o);
        return false;
    }
    bool VisitEnter(const DWGSchema_Insert& o) override
    {
        Once(o);
        return false;
    }
    bool VisitEnter(const DWGSchema_Dictionary& o) override
    {
        Once(o);
        return false;
    }
    bool VisitEnter(const DWGSchema_ComplexEntity& o) override
    {
        Once(o);
        return false;
    }
    bool VisitEnter(const DWGSchema_BlockReference& o) override
    {
        Once(o);
        return false;
    }
    // A block header can be reached like any other object, and here too only its own fields are
    // wanted, not a dump of each entity in the block.
    bool VisitEnter(const DWGSchema_BlockHeader& o) override
    {
        Once(o);
        return false;
    }

private:
    // Only the object Run was given is written; what its Accept visits
    // further (children, records) is its overload's business.
    template <typename T>
    void Once(const T& object)
    {
        // The first call wins, so an object must announce itself before anything it contains. If a
        // child came first, the child's fields would be written under the handle and class of its
        // parent.
        if (!myDone) {
            // Set before the dump starts, so that a visit made to this visitor while DumpFields is
            // running would already be ignored.
            myDone = true;
            DumpFields(object, myWriter);
        }
    }

    JsonWriter& myWriter;
    // Belongs to a single run: Run clears it just before Accept, and the first call to Once sets
    // it.
    bool myDone = false;
};

} // namespace dwginfo
