#include "DWGTest_DrawingObjects.hxx"

#include "DWGRM_Version.hxx"

namespace dwgtest {

namespace Version = morva::internal::DWGRM_Version;

namespace {

// An entity's image with its common data written.
DWGTest_ObjectImage EntityImage(int32_t version, uint16_t type, uint64_t handle, const DWGTest_EntityCommon& common)
{
    DWGTest_ObjectImage image(version, type, handle);
    DWGTest_WriteEntityPrelude(image, common);
    return image;
}

DWGTest_EntityCommon Common(uint8_t mode, uint64_t owner, uint64_t layer)
{
    DWGTest_EntityCommon c;
    c.entityMode = mode;
    c.owner = owner;
    c.layer = layer;
    return c;
}

void WritePoint(DWGTest_BitWriter& d, const DWGTest_Point& p)
{
    d.Write3BitDouble(p.x, p.y, p.z);
}

// BT: a flag bit for 0. BE: a flag bit for (0, 0, 1).
void WriteNoThicknessUpExtrusion(DWGTest_BitWriter& d)
{
    d.WriteBit(true).WriteBit(true);
}

void WritePlacement(DWGTest_BitWriter& d, const DWGTest_Placement& p)
{
    WritePoint(d, p.point);
    if (p.scale.x == 1.0 && p.scale.y == 1.0 && p.scale.z == 1.0) {
        d.WriteBits(3, 2);
    } else {
        d.WriteBits(0, 2);
        d.WriteRawDouble(p.scale.x);
        d.WriteBitDoubleWithDefault(p.scale.y, p.scale.x);
        d.WriteBitDoubleWithDefault(p.scale.z, p.scale.x);
    }
    d.WriteBitDouble(p.rotation);
    d.Write3BitDouble(0, 0, 1);
}

} // namespace

DWGTest_Owned DWGTest_Owned::Range(uint64_t first, uint64_t last)
{
    DWGTest_Owned owned({first, last});
    owned.range = std::make_pair(first, last);
    return owned;
}

void DWGTest_WriteOwned(DWGTest_ObjectImage& image, const DWGTest_Owned& owned, uint8_t handleCode)
{
    if (Version::Is(image.Version(), Version::kR2000)) {
        std::pair<uint64_t, uint64_t> ends{0, 0};
        if (owned.range) {
            ends = *owned.range;
        } else if (!owned.handles.empty()) {
            ends = {owned.handles.front(), owned.handles.back()};
        }
        image.Handles().WriteHandle(4, ends.first).WriteHandle(4, ends.second);
        return;
    }
    image.Data().WriteBitLong(owned.count.value_or(static_cast<uint32_t>(owned.handles.size())));
    for (uint64_t h : owned.handles) {
        image.Handles().WriteHandle(handleCode, h);
    }
}

DWGTest_EntityCommon DWGTest_OwnedBy(uint64_t owner, uint64_t layer)
{
    return Common(0, owner, layer);
}

DWGTest_EntityCommon DWGTest_InModelSpace(uint64_t layer)
{
    return Common(2, 0, layer);
}

DWGTest_EntityCommon DWGTest_InPaperSpace(uint64_t layer)
{
    return Common(1, 0, layer);
}

DWGTest_ObjectImage DWGTest_BlockHeaderImage(int32_t v, uint64_t handle, const std::string& name,
                                             const DWGTest_Owned& entities, uint64_t layout)
{
    DWGTest_ObjectImage image(v, 49, handle);
    DWGTest_WriteTableEntryPrelude(image, name, 1);
    DWGTest_BitWriter& d = image.Data();
    DWGTest_BitWriter& h = image.Handles();
    d.WriteBit(false).WriteBit(false).WriteBit(false).WriteBit(false).WriteBit(true); // anonymous ... loaded
    h.WriteHandle(3, 0);                   // block entity
    DWGTest_WriteOwned(image, entities, 2);
    h.WriteHandle(3, 0);                   // end-block entity
    d.Write3BitDouble(0, 0, 0);            // base point
    image.Strings().WriteText("");         // external-reference path
    d.WriteRawChar(0);                     // no inserts: the layout follows
    h.WriteHandle(4, layout);
    image.Strings().WriteText("");         // description
    d.WriteBitLong(0);                     // no preview
    if (Version::Since(v, Version::kR2007)) {
        d.WriteBitShort(0).WriteBit(true).WriteRawChar(0); // units, explodable, scaling
    }
    return image;
}

DWGTest_ObjectImage DWGTest_LayerImage(int32_t v, uint64_t handle, const std::string& name, uint16_t colorIndex,
                                       uint16_t flags, uint64_t lineType)
{
    DWGTest_ObjectImage image(v, 51, handle);
    DWGTest_WriteTableEntryPrelude(image, name, 2);
    image.Data().WriteBitShort(flags);
    DWGTest_Cmc colour;
    colour.index = colorIndex;
    colour.value = 0xC3000000u | colorIndex;
    image.Data().WriteColor(colour, image.Strings());
    image.Handles().WriteHandle(5, 0); // plot style
    if (Version::Since(v, Version::kR2007)) {
        image.Handles().WriteHandle(5, 0); // material
    }
    image.Handles().WriteHandle(5, lineType);
    if (Version::Since(v, Version::kR2013)) {
        image.Handles().WriteHandle(5, 0);
    }
    return image;
}

DWGTest_ObjectImage DWGTest_DictionaryImage(int32_t v, uint64_t handle, uint64_t owner,
                                            const std::vector<std::pair<std::string, uint64_t>>& entries,
                                            std::optional<uint32_t> count)
{
    DWGTest_ObjectImage image(v, 42, handle);
    DWGTest_WriteObjectPrelude(image, owner);
    image.Data().WriteBitLong(count.value_or(static_cast<uint32_t>(entries.size())));
    image.Data().WriteBitShort(1).WriteRawChar(0); // cloning, hard owner
    for (const auto& [name, value] : entries) {
        image.Strings().WriteText(name);
        image.Handles().WriteHandle(2, value);
    }
    return image;
}

DWGTest_ObjectImage DWGTest_LayoutImage(int32_t v, uint64_t handle, const std::string& name, uint64_t paperSpaceBlock,
                                        int32_t tabOrder, const std::vector<uint64_t>& viewports)
{
    DWGTest_ObjectImage image(v, 82, handle);
    DWGTest_WriteObjectPrelude(image, 0);
    DWGTest_BitWriter& d = image.Data();
    DWGTest_BitWriter& s = image.Strings();
    DWGTest_BitWriter& h = image.Handles();
    s.WriteText("").WriteText("");           // page setup, printer
    d.WriteBitShort(0);                      // plot flags
    for (double margin : {0.0, 0.0, 0.0, 0.0}) {
        d.WriteBitDouble(margin);
    }
    d.WriteBitDouble(210.0).WriteBitDouble(297.0); // paper width, height
    s.WriteText("ISO_A4_(210.00_x_297.00_MM)");
    d.WriteBitDouble(0).WriteBitDouble(0);   // plot origin
    d.WriteBitShort(1);                      // millimetres
    d.WriteBitShort(0);                      // no rotation
    d.WriteBitShort(0);                      // plot type
    d.WriteBitDouble(0).WriteBitDouble(0).WriteBitDouble(0).WriteBitDouble(0); // window
    if (Version::Is(v, Version::kR2000)) {
        s.WriteText("");
    } else {
        h.WriteHandle(5, 0);
    }
    d.WriteBitDouble(1.0).WriteBitDouble(1.0); // real-world and drawing units
    s.WriteText("");                           // style sheet
    d.WriteBitShort(0).WriteBitDouble(1.0);    // scale type and factor
    d.WriteBitDouble(0).WriteBitDouble(0);     // paper image origin
    if (Version::Since(v, Version::kR2007)) {
        d.WriteBitShort(0).WriteBitShort(0).WriteBitShort(0);
        h.WriteHandle(5, 0);
    }
    s.WriteText(name);
    h.WriteHandle(5, paperSpaceBlock);
    d.WriteBitLong(static_cast<uint32_t>(tabOrder)).WriteBitShort(0);
    h.WriteHandle(5, viewports.empty() ? 0 : viewports.front()); // last active viewport
    d.Write3BitDouble(0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        d.WriteRawDouble(0.0); // limits
    }
    d.Write3BitDouble(0, 0, 0).Write3BitDouble(1, 0, 0).Write3BitDouble(0, 1, 0);
    d.WriteBitDouble(0).WriteBitShort(0);
    d.Write3BitDouble(0, 0, 0).Write3BitDouble(0, 0, 0); // extents
    h.WriteHandle(5, 0).WriteHandle(5, 0);               // base and named UCS
    if (Version::Since(v, Version::kR2007)) {
        d.WriteBitLong(static_cast<uint32_t>(viewports.size()));
        for (uint64_t viewport : viewports) {
            h.WriteHandle(4, viewport);
        }
    }
    return image;
}

DWGTest_ObjectImage DWGTest_LineImage(int32_t v, uint64_t handle, const DWGTest_EntityCommon& common,
                                      DWGTest_Point start, DWGTest_Point end)
{
    DWGTest_ObjectImage image = EntityImage(v, 19, handle, common);
    DWGTest_BitWriter& d = image.Data();
    const bool flat = start.z == 0.0 && end.z == 0.0;
    d.WriteBit(flat);
    d.WriteRawDouble(start.x).WriteBitDoubleWithDefault(end.x, start.x);
    d.WriteRawDouble(start.y).WriteBitDoubleWithDefault(end.y, start.y);
    if (!flat) {
        d.WriteRawDouble(start.z).WriteBitDoubleWithDefault(end.z, start.z);
    }
    WriteNoThicknessUpExtrusion(d);
    return image;
}

DWGTest_ObjectImage DWGTest_CircleImage(int32_t v, uint64_t handle, const DWGTest_EntityCommon& common,
                                        DWGTest_Point centre, double radius)
{
    DWGTest_ObjectImage image = EntityImage(v, 18, handle, common);
    WritePoint(image.Data(), centre);
    image.Data().WriteBitDouble(radius);
    WriteNoThicknessUpExtrusion(image.Data());
    return image;
}

DWGTest_ObjectImage DWGTest_ArcImage(int32_t v, uint64_t handle, const DWGTest_EntityCommon& common,
                                     DWGTest_Point centre, double radius, double startAngle, double endAngle)
{
    DWGTest_ObjectImage image = EntityImage(v, 17, handle, common);
    WritePoint(image.Data(), centre);
    image.Data().WriteBitDouble(radius);
    WriteNoThicknessUpExtrusion(image.Data());
    image.Data().WriteBitDouble(startAngle).WriteBitDouble(endAngle);
    return image;
}

DWGTest_ObjectImage DWGTest_EllipseImage(int32_t v, uint64_t handle, const DWGTest_EntityCommon& common,
                                         DWGTest_Point centre, DWGTest_Point majorAxis, DWGTest_Point extrusion,
                                         double axisRatio, double start, double end)
{
    DWGTest_ObjectImage image = EntityImage(v, 35, handle, common);
    DWGTest_BitWriter& d = image.Data();
    WritePoint(d, centre);
    WritePoint(d, majorAxis);
    WritePoint(d, extrusion);
    d.WriteBitDouble(axisRatio).WriteBitDouble(start).WriteBitDouble(end);
    return image;
}

DWGTest_ObjectImage DWGTest_ComplexEntityImage(int32_t v, uint16_t type, uint64_t handle,
                                               const DWGTest_EntityCommon& common,
                                               const std::vector<DWGTest_ComplexArc>& arcs)
{
    DWGTest_ObjectImage image = EntityImage(v, type, handle, common);
    DWGTest_BitWriter& d = image.Data();
    d.WriteBitLong(0).WriteBitLong(0).WriteBitLong(0); // the first group: no segments, no arcs
    d.WriteBitLong(0).WriteBitLong(0);                 // the second: no segments
    d.WriteBitLong(static_cast<uint32_t>(arcs.size()));
    for (const DWGTest_ComplexArc& arc : arcs) {
        WritePoint(d, arc.centre);
        WritePoint(d, arc.normal);
        d.WriteBitDouble(arc.radius);
        WritePoint(d, arc.start);
        d.WriteBitDouble(arc.sweep);
    }
    return image;
}

DWGTest_ObjectImage DWGTest_InsertImage(int32_t v, uint64_t handle, const DWGTest_EntityCommon& common,
                                        uint64_t block, const DWGTest_Placement& placement,
                                        const std::optional<DWGTest_Owned>& attributes)
{
    DWGTest_ObjectImage image = EntityImage(v, 7, handle, common);
    WritePlacement(image.Data(), placement);
    image.Handles().WriteHandle(5, block);
    image.Data().WriteBit(attributes.has_value());
    if (attributes) {
        DWGTest_WriteOwned(image, *attributes, 3);
        image.Handles().WriteHandle(3, 0); // sequence end
    }
    return image;
}

DWGTest_ObjectImage DWGTest_BlockReferenceImage(int32_t v, uint16_t type, uint64_t handle,
                                                const DWGTest_EntityCommon& common, uint64_t block,
                                                uint64_t associated, const DWGTest_Placement& placement)
{
    DWGTest_ObjectImage image = EntityImage(v, type, handle, common);
    WritePlacement(image.Data(), placement);
    image.Handles().WriteHandle(5, block);
    image.Data().WriteBit(false); // no attributes
    image.Handles().WriteHandle(5, associated);
    return image;
}

DWGTest_ObjectImage DWGTest_MInsertImage(int32_t v, uint64_t handle, const DWGTest_EntityCommon& common,
                                         uint64_t block, const DWGTest_Placement& placement, uint16_t columns,
                                         uint16_t rows, double columnSpacing, double rowSpacing)
{
    DWGTest_ObjectImage image = EntityImage(v, 8, handle, common);
    WritePlacement(image.Data(), placement);
    image.Handles().WriteHandle(5, block);
    image.Data().WriteBit(false); // no attributes
    image.Data().WriteBitShort(columns).WriteBitShort(rows);
    image.Data().WriteBitDouble(columnSpacing).WriteBitDouble(rowSpacing);
    return image;
}

DWGTest_ObjectImage DWGTest_Polyline2DImage(int32_t v, uint64_t handle, const DWGTest_EntityCommon& common,
                                            const DWGTest_Owned& vertices, bool closed)
{
    DWGTest_ObjectImage image = EntityImage(v, 15, handle, common);
    DWGTest_BitWriter& d = image.Data();
    d.WriteBitShort(closed ? 1 : 0).WriteBitShort(0); // flags, curve type
    d.WriteBitDouble(0).WriteBitDouble(0);            // widths
    d.WriteBit(true);                                  // no thickness
    d.WriteBitDouble(0);                               // elevation
    d.WriteBit(true);                                  // extrusion (0, 0, 1)
    DWGTest_WriteOwned(image, vertices, 3);
    image.Handles().WriteHandle(3, 0); // sequence end
    return image;
}

DWGTest_ObjectImage DWGTest_Vertex2DImage(int32_t v, uint64_t handle, const DWGTest_EntityCommon& common,
                                          DWGTest_Point point, double bulge)
{
    DWGTest_ObjectImage image = EntityImage(v, 10, handle, common);
    DWGTest_BitWriter& d = image.Data();
    d.WriteRawChar(0); // flags
    WritePoint(d, point);
    d.WriteBitDouble(0).WriteBitDouble(0).WriteBitDouble(bulge); // widths, bulge
    if (Version::Since(v, Version::kR2010)) {
        d.WriteBitLong(0); // vertex identifier
    }
    d.WriteBitDouble(0); // tangent direction
    return image;
}

DWGTest_ObjectImage DWGTest_PolylineMeshImage(int32_t v, uint64_t handle, const DWGTest_EntityCommon& common,
                                              uint16_t m, uint16_t n, const DWGTest_Owned& vertices)
{
    DWGTest_ObjectImage image = EntityImage(v, 30, handle, common);
    image.Data().WriteBitShort(16).WriteBitShort(0); // flags (a polygon mesh), curve type
    image.Data().WriteBitShort(m).WriteBitShort(n).WriteBitShort(0).WriteBitShort(0);
    DWGTest_WriteOwned(image, vertices, 3);
    image.Handles().WriteHandle(3, 0); // sequence end
    return image;
}

DWGTest_ObjectImage DWGTest_PolyfaceImage(int32_t v, uint64_t handle, const DWGTest_EntityCommon& common,
                                          uint16_t vertexCount, uint16_t faceCount, const DWGTest_Owned& children)
{
    DWGTest_ObjectImage image = EntityImage(v, 29, handle, common);
    image.Data().WriteBitShort(vertexCount).WriteBitShort(faceCount);
    DWGTest_WriteOwned(image, children, 3);
    image.Handles().WriteHandle(3, 0); // sequence end
    return image;
}

DWGTest_ObjectImage DWGTest_MeshVertexImage(int32_t v, uint16_t type, uint64_t handle,
                                            const DWGTest_EntityCommon& common, DWGTest_Point point)
{
    DWGTest_ObjectImage image = EntityImage(v, type, handle, common);
    image.Data().WriteRawChar(type == 13 ? 192 : 64); // flags
    WritePoint(image.Data(), point);
    return image;
}

DWGTest_ObjectImage DWGTest_FaceRecordImage(int32_t v, uint64_t handle, const DWGTest_EntityCommon& common,
                                            const std::array<int16_t, 4>& indices)
{
    DWGTest_ObjectImage image = EntityImage(v, 14, handle, common);
    for (int16_t index : indices) {
        image.Data().WriteBitShort(static_cast<uint16_t>(index));
    }
    return image;
}

DWGTest_ObjectImage DWGTest_HatchImage(int32_t v, uint16_t type, uint64_t handle,
                                       const DWGTest_EntityCommon& common,
                                       const std::vector<std::vector<DWGTest_Point>>& paths,
                                       const DWGTest_HatchPattern& pattern)
{
    DWGTest_ObjectImage image = EntityImage(v, type, handle, common);
    DWGTest_BitWriter& d = image.Data();
    DWGTest_BitWriter& s = image.Strings();
    if (Version::Since(v, Version::kR2007)) {
        d.WriteBitLong(0).WriteBitLong(0).WriteBitDouble(0).WriteBitDouble(0); // no gradient
        d.WriteBitLong(0).WriteBitDouble(0).WriteBitLong(0);                   // ... and no colours
        s.WriteText("");
    }
    d.WriteBitDouble(0).Write3BitDouble(0, 0, 1); // elevation, extrusion
    s.WriteText(pattern.solid ? "SOLID" : "ANSI31");
    d.WriteBit(pattern.solid).WriteBit(false); // not associative
    d.WriteBitLong(static_cast<uint32_t>(paths.size()));
    for (const std::vector<DWGTest_Point>& path : paths) {
        if (path.empty()) {
            d.WriteBitLong(0x01).WriteBitLong(0); // an external edge path without edges
        } else {
            d.WriteBitLong(0x02).WriteBit(false).WriteBit(true); // a polyline without bulges, closed
            d.WriteBitLong(static_cast<uint32_t>(path.size()));
            for (const DWGTest_Point& p : path) {
                d.WriteRawDouble(p.x).WriteRawDouble(p.y);
            }
        }
        d.WriteBitLong(0); // no boundary objects
    }
    d.WriteBitShort(0).WriteBitShort(1); // normal style, predefined
    if (!pattern.solid) {
        d.WriteBitDouble(pattern.angle).WriteBitDouble(pattern.scale).WriteBit(pattern.doubled);
        d.WriteBitShort(0); // no pattern lines
    }
    d.WriteBitLong(0); // no seed points
    return image;
}

DWGTest_ObjectImage DWGTest_DiameterDimensionImage(int32_t v, uint64_t handle, const DWGTest_EntityCommon& common,
                                                   uint64_t block, DWGTest_Point first, DWGTest_Point second)
{
    DWGTest_ObjectImage image = EntityImage(v, 26, handle, common);
    DWGTest_BitWriter& d = image.Data();
    if (Version::Since(v, Version::kR2010)) {
        d.WriteRawChar(0); // class version
    }
    d.Write3BitDouble(0, 0, 1);                 // extrusion
    d.WriteRawDouble(0).WriteRawDouble(0);      // text midpoint
    d.WriteBitDouble(0).WriteRawChar(0);        // elevation, flags
    image.Strings().WriteText("");              // no user text
    d.WriteBitDouble(0).WriteBitDouble(0);      // text rotation, horizontal direction
    d.Write3BitDouble(1, 1, 1).WriteBitDouble(0); // insertion scale and rotation
    d.WriteBitShort(5).WriteBitShort(1).WriteBitDouble(1.0); // attachment, line spacing
    d.WriteBitDouble(-1.0);                     // measured from the points
    if (Version::Since(v, Version::kR2007)) {
        d.WriteBit(false).WriteBit(false).WriteBit(false);
    }
    d.WriteRawDouble(0).WriteRawDouble(0); // clone insertion point
    image.Handles().WriteHandle(5, 0).WriteHandle(5, block); // style, block
    WritePoint(d, first);
    WritePoint(d, second);
    d.WriteBitDouble(0); // leader length
    return image;
}

DWGTest_ObjectImage DWGTest_SortentsTableImage(int32_t v, uint16_t type, uint64_t handle, uint64_t block,
                                               const std::vector<std::pair<uint64_t, uint64_t>>& entries)
{
    DWGTest_ObjectImage image(v, type, handle);
    DWGTest_WriteObjectPrelude(image, block);
    image.Data().WriteBitLong(static_cast<uint32_t>(entries.size()));
    image.Handles().WriteHandle(4, block);
    for (const auto& [sortHandle, entity] : entries) {
        image.Data().WriteHandle(0, sortHandle);
        image.Handles().WriteHandle(4, entity);
    }
    return image;
}

DWGTest_ObjectImage DWGTest_ViewportImage(int32_t v, uint64_t handle, const DWGTest_EntityCommon& common,
                                          DWGTest_Point centre, double width, double height,
                                          DWGTest_Point viewCentre, double viewHeight, uint64_t clipBoundary)
{
    DWGTest_ObjectImage image = EntityImage(v, 34, handle, common);
    DWGTest_BitWriter& d = image.Data();
    DWGTest_BitWriter& s = image.Strings();
    DWGTest_BitWriter& h = image.Handles();
    WritePoint(d, centre);
    d.WriteBitDouble(width).WriteBitDouble(height);
    d.Write3BitDouble(0, 0, 0).Write3BitDouble(0, 0, 1); // view target, direction
    d.WriteBitDouble(0).WriteBitDouble(viewHeight);     // twist, view height
    d.WriteBitDouble(50).WriteBitDouble(0).WriteBitDouble(0).WriteBitDouble(0); // lens, clips, snap angle
    d.WriteRawDouble(viewCentre.x).WriteRawDouble(viewCentre.y);
    for (int i = 0; i < 6; ++i) {
        d.WriteRawDouble(i < 2 ? 0.0 : 10.0); // snap base, snap and grid spacing
    }
    d.WriteBitShort(1000); // circle zoom
    if (Version::Since(v, Version::kR2007)) {
        d.WriteBitShort(5); // grid major
    }
    d.WriteBitLong(0); // no frozen layers
    h.WriteHandle(5, clipBoundary);
    if (Version::Is(v, Version::kR2000)) {
        h.WriteHandle(5, 0); // viewport entity header
    }
    h.WriteHandle(5, 0).WriteHandle(5, 0); // named and base UCS
    d.WriteBitLong(0x8000 | (clipBoundary ? 0x10000 : 0)); // status: on, clipped when a boundary is named
    s.WriteText("");
    d.WriteRawChar(0).WriteBit(true).WriteBit(false);
    d.Write3BitDouble(0, 0, 0).Write3BitDouble(1, 0, 0).Write3BitDouble(0, 1, 0);
    d.WriteBitDouble(0).WriteBitShort(0);
    if (Version::Since(v, Version::kR2007)) {
        d.WriteBitShort(0);
        h.WriteHandle(5, 0).WriteHandle(5, 0).WriteHandle(5, 0);
        d.WriteBit(true).WriteRawChar(1).WriteBitDouble(0).WriteBitDouble(0);
        d.WriteColor(DWGTest_Cmc{}, s);
        h.WriteHandle(5, 0);
    }
    return image;
}

} // namespace dwgtest
