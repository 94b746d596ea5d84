// Test-only images of the objects a drawing is made of, each with every
// reference it stores chosen by the caller: block records and the entities
// they own, inserts, layers, dictionaries, old-style polylines and meshes
// with their vertices, layouts and viewports. Fields that the caller does
// not choose are written as AutoCAD writes an ordinary object.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DWGTest_CommonData.hxx"
#include "DWGTest_ObjectImage.hxx"

namespace dwgtest {

struct DWGTest_Point
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

//! What a container (or an insert's attribute list) owns. R2000 stores the
//! first and the last, and owns every object between them; later versions
//! store a count and the list.
struct DWGTest_Owned
{
    std::vector<uint64_t> handles;
    //! R2000: the first and the last as stored (default: the list's ends, or
    //! none for an empty list).
    std::optional<std::pair<uint64_t, uint64_t>> range;
    //! R2007 and later: the count as stored (default: the list's size).
    std::optional<uint32_t> count;

    DWGTest_Owned() = default;
    DWGTest_Owned(std::vector<uint64_t> list) : handles(std::move(list)) {}
    //! An R2000 range; later versions list first and last.
    static DWGTest_Owned Range(uint64_t first, uint64_t last);
};

//! Writes an owned list: R2000 the two handles, later versions the count in
//! the data stream and the handles.
void DWGTest_WriteOwned(DWGTest_ObjectImage& image, const DWGTest_Owned& owned, uint8_t handleCode);

//! Where an entity lies: its common data, by default in model space on no
//! layer.
DWGTest_EntityCommon DWGTest_OwnedBy(uint64_t owner, uint64_t layer = 0);
DWGTest_EntityCommon DWGTest_InModelSpace(uint64_t layer = 0);
DWGTest_EntityCommon DWGTest_InPaperSpace(uint64_t layer = 0);

// Table records, dictionaries, layouts ----------------------------------------

DWGTest_ObjectImage DWGTest_BlockHeaderImage(int32_t version, uint64_t handle, const std::string& name,
                                             const DWGTest_Owned& entities, uint64_t layout = 0);
//! A layer of colour colorIndex; flags 0: on, thawed, line weight by default.
DWGTest_ObjectImage DWGTest_LayerImage(int32_t version, uint64_t handle, const std::string& name,
                                       uint16_t colorIndex = 7, uint16_t flags = 0, uint64_t lineType = 0);
//! Entries in their stored order; count states another entry count.
DWGTest_ObjectImage DWGTest_DictionaryImage(int32_t version, uint64_t handle, uint64_t owner,
                                            const std::vector<std::pair<std::string, uint64_t>>& entries,
                                            std::optional<uint32_t> count = std::nullopt);
//! A layout on an A4 sheet (210 x 297 mm) drawing paperSpaceBlock.
DWGTest_ObjectImage DWGTest_LayoutImage(int32_t version, uint64_t handle, const std::string& name,
                                        uint64_t paperSpaceBlock, int32_t tabOrder,
                                        const std::vector<uint64_t>& viewports = {});

// Entities ------------------------------------------------------------------------

DWGTest_ObjectImage DWGTest_LineImage(int32_t version, uint64_t handle, const DWGTest_EntityCommon& common,
                                      DWGTest_Point start, DWGTest_Point end);
DWGTest_ObjectImage DWGTest_CircleImage(int32_t version, uint64_t handle, const DWGTest_EntityCommon& common,
                                        DWGTest_Point centre, double radius);
DWGTest_ObjectImage DWGTest_ArcImage(int32_t version, uint64_t handle, const DWGTest_EntityCommon& common,
                                     DWGTest_Point centre, double radius, double startAngle, double endAngle);

//! An ellipse about centre, majorAxis from it, seen along extrusion, from
//! start to end parameter.
DWGTest_ObjectImage DWGTest_EllipseImage(int32_t version, uint64_t handle, const DWGTest_EntityCommon& common,
                                         DWGTest_Point centre, DWGTest_Point majorAxis, DWGTest_Point extrusion,
                                         double axisRatio, double start, double end);

//! An arc of a complex entity's group.
struct DWGTest_ComplexArc
{
    DWGTest_Point centre;
    DWGTest_Point normal{0.0, 0.0, 1.0};
    double radius = 1.0;
    DWGTest_Point start;
    double sweep = 0.0;
};
//! A complex entity (of the class numbered type) whose first group is empty
//! and whose second holds the arcs.
DWGTest_ObjectImage DWGTest_ComplexEntityImage(int32_t version, uint16_t type, uint64_t handle,
                                               const DWGTest_EntityCommon& common,
                                               const std::vector<DWGTest_ComplexArc>& arcs);

//! Where an insert places its block.
struct DWGTest_Placement
{
    DWGTest_Point point;
    DWGTest_Point scale{1.0, 1.0, 1.0};
    double rotation = 0.0;
};
//! An insert of block; with attributes it owns them (and a sequence end).
DWGTest_ObjectImage DWGTest_InsertImage(int32_t version, uint64_t handle, const DWGTest_EntityCommon& common,
                                        uint64_t block, const DWGTest_Placement& placement = {},
                                        const std::optional<DWGTest_Owned>& attributes = std::nullopt);
//! A block reference (of the class numbered type) placing block, with the
//! object it names as its associated viewport.
DWGTest_ObjectImage DWGTest_BlockReferenceImage(int32_t version, uint16_t type, uint64_t handle,
                                                const DWGTest_EntityCommon& common, uint64_t block,
                                                uint64_t associated, const DWGTest_Placement& placement = {});
DWGTest_ObjectImage DWGTest_MInsertImage(int32_t version, uint64_t handle, const DWGTest_EntityCommon& common,
                                         uint64_t block, const DWGTest_Placement& placement, uint16_t columns,
                                         uint16_t rows, double columnSpacing, double rowSpacing);

//! An old-style 2D polyline owning its vertices.
DWGTest_ObjectImage DWGTest_Polyline2DImage(int32_t version, uint64_t handle, const DWGTest_EntityCommon& common,
                                            const DWGTest_Owned& vertices, bool closed = false);
DWGTest_ObjectImage DWGTest_Vertex2DImage(int32_t version, uint64_t handle, const DWGTest_EntityCommon& common,
                                          DWGTest_Point point, double bulge = 0.0);
//! A polygon mesh of m x n vertices.
DWGTest_ObjectImage DWGTest_PolylineMeshImage(int32_t version, uint64_t handle, const DWGTest_EntityCommon& common,
                                              uint16_t m, uint16_t n, const DWGTest_Owned& vertices);
//! A polyface mesh owning its vertices, then its face records.
DWGTest_ObjectImage DWGTest_PolyfaceImage(int32_t version, uint64_t handle, const DWGTest_EntityCommon& common,
                                          uint16_t vertexCount, uint16_t faceCount, const DWGTest_Owned& children);
//! A vertex that is only a point: type 12 (polygon mesh) or 13 (polyface mesh).
DWGTest_ObjectImage DWGTest_MeshVertexImage(int32_t version, uint16_t type, uint64_t handle,
                                            const DWGTest_EntityCommon& common, DWGTest_Point point);
//! A polyface face record: 1-based vertex indices, negative for hidden edges.
DWGTest_ObjectImage DWGTest_FaceRecordImage(int32_t version, uint64_t handle, const DWGTest_EntityCommon& common,
                                            const std::array<int16_t, 4>& indices);
//! A hatch (of the class numbered type) of one polyline path per vertex
//! list, closed; an empty list gives an edge path without edges. Solid, or
//! the predefined pattern ANSI31 at the angle and scale, doubled or not.
struct DWGTest_HatchPattern
{
    bool solid = false;
    double angle = 0.0;
    double scale = 1.0;
    bool doubled = false;
};
DWGTest_ObjectImage DWGTest_HatchImage(int32_t version, uint16_t type, uint64_t handle,
                                       const DWGTest_EntityCommon& common,
                                       const std::vector<std::vector<DWGTest_Point>>& paths,
                                       const DWGTest_HatchPattern& pattern = {});
//! A diameter dimension across the chord from first to second, drawn from
//! block (its lines and texts).
DWGTest_ObjectImage DWGTest_DiameterDimensionImage(int32_t version, uint64_t handle,
                                                   const DWGTest_EntityCommon& common, uint64_t block,
                                                   DWGTest_Point first, DWGTest_Point second);
//! The sort table (of the class numbered type) of block: (sort handle,
//! entity) pairs.
DWGTest_ObjectImage DWGTest_SortentsTableImage(int32_t version, uint16_t type, uint64_t handle, uint64_t block,
                                               const std::vector<std::pair<uint64_t, uint64_t>>& entries);
//! A paper-space viewport of width x height at centre showing model space
//! around viewCentre, viewHeight high.
DWGTest_ObjectImage DWGTest_ViewportImage(int32_t version, uint64_t handle, const DWGTest_EntityCommon& common,
                                          DWGTest_Point centre, double width, double height,
                                          DWGTest_Point viewCentre, double viewHeight, uint64_t clipBoundary = 0);

} // namespace dwgtest
