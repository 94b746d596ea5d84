// The drivers of old-style 2D polylines, polygon and polyface meshes with
// their vertices, subdivision meshes and sort-entities tables, read from
// objects built value by value for every version.
#include <gtest/gtest.h>

#include <vector>

#include "CurveDriverSupport.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_Polyline2D.hxx"
#include "DWGSchema_PolylineMesh.hxx"
#include "DWGSchema_PolylinePFace.hxx"
#include "DWGSchema_SortentsTable.hxx"
#include "DWGSchema_SubDMesh.hxx"
#include "DWGSchema_Vertex2D.hxx"
#include "DWGSchema_VertexPFace.hxx"
#include "DWGSchema_VertexPFaceFace.hxx"
#include "DWGSchema_VertexPolylineMesh.hxx"

using namespace morva;
using namespace morva::internal;
using namespace morva::internal::DWGRM_Version;
using dwgtest::DriverRun;
using dwgtest::DWGTest_BitWriter;
using dwgtest::DWGTest_ObjectImage;
using dwgtest::kAllVersions;

namespace {

constexpr uint16_t kVertex2D = 10;
constexpr uint16_t kVertexMesh = 12;
constexpr uint16_t kVertexPFace = 13;
constexpr uint16_t kVertexPFaceFace = 14;
constexpr uint16_t kPolyline2D = 15;
constexpr uint16_t kPolylinePFace = 29;
constexpr uint16_t kPolylineMesh = 30;
constexpr uint16_t kFirstCustomClass = 500;

std::vector<uint64_t> Handles(const DWGSchema_EntityContainer& container)
{
    std::vector<uint64_t> handles;
    for (const DWGSchema_Object* child : container.children) {
        handles.push_back(child->handle);
    }
    return handles;
}

// The owned vertices as the version stores them: R2000 the first and the
// last handle of a range, later versions a count and every handle. The
// list given is what later versions store; R2000 stores its ends.
// A vertex of the container owner, as its own common data says.
template <typename T>
void AddOwned(DWGRM_HandleMap& objects, uint64_t handle, uint64_t owner)
{
    T& vertex = dwgtest::AddObject<T>(objects, handle);
    vertex.entityMode = DWGSchema_Object::OwnedByHandle;
    vertex.ownerHandle = owner;
}

void WriteOwnedHandles(DWGTest_ObjectImage& image, const std::vector<uint64_t>& handles)
{
    if (Is(image.Version(), kR2000)) {
        image.Handles().WriteHandle(4, handles.front()).WriteHandle(4, handles.back());
    } else {
        image.Data().WriteBitLong(static_cast<uint32_t>(handles.size()));
        for (uint64_t handle : handles) {
            image.Handles().WriteHandle(4, handle);
        }
    }
}

} // namespace

namespace {

struct Polyline2DFlags
{
    uint16_t flags;
    uint16_t curveType;
    bool closed;
    bool curveFit;
    bool splineFit;
};

} // namespace

TEST(PolylineDrivers, Polyline2DFlagsComeFromTheFlagsWord)
{
    // The curve type names the smoothing, not what the vertices are: an
    // open quadratic (5) or cubic (6) spline-fit polyline is neither closed
    // nor curve-fit because of it.
    const Polyline2DFlags rows[] = {
        {0, 0, false, false, false},    {1, 0, true, false, false},    {2, 0, false, true, false},
        {4, 5, false, false, true},     {0, 5, false, false, false},   {0, 6, false, false, false},
        {0, 8, false, false, false},    {5, 6, true, false, true},     {0x81, 0, true, false, false},
        {7, 0, true, true, true},
    };
    for (int32_t version : kAllVersions) {
        for (const Polyline2DFlags& row : rows) {
            for (bool byClassName : {false, true}) {
                SCOPED_TRACE(testing::Message() << "version " << version << ", flags " << row.flags
                                                << ", curve type " << row.curveType
                                                << (byClassName ? ", custom class" : ""));
                DWGRM_HandleMap objects;
                for (uint64_t handle : {0x61, 0x62, 0x63}) {
                    AddOwned<DWGSchema_Vertex2D>(objects, handle, 0x60);
                }
                DWGTest_ObjectImage image(version, byClassName ? kFirstCustomClass : kPolyline2D, 0x60);
                dwgtest::WriteEntityPrelude(image);
                DWGTest_BitWriter& d = image.Data();
                d.WriteBitShort(row.flags).WriteBitShort(row.curveType);
                d.WriteBitDouble(0.5).WriteBitDouble(0.75); // widths
                d.WriteBit(false).WriteBitDouble(2.0);      // thickness
                d.WriteBitDouble(-1.0);                     // elevation
                d.WriteBit(true);                           // extrusion (0, 0, 1)
                // 0x64 is not in the object map: it is left out.
                WriteOwnedHandles(image, {0x61, 0x62, 0x63, 0x64});
                image.Handles().WriteHandle(3, 0x65); // end of sequence
                const DriverRun run = byClassName ? dwgtest::ReadCustomClass(image, "AcDb2dPolyline", objects)
                                                  : dwgtest::ReadFixedType(image, kPolyline2D, objects);
                const auto& polyline = run.As<DWGSchema_Polyline2D>();
                EXPECT_TRUE(run.Exact());
                EXPECT_EQ(polyline.flags, row.flags);
                EXPECT_EQ(polyline.closed, row.closed);
                EXPECT_EQ(polyline.curveFit, row.curveFit);
                EXPECT_EQ(polyline.splineFit, row.splineFit);
                EXPECT_EQ(polyline.startWidth, 0.5);
                EXPECT_EQ(polyline.endWidth, 0.75);
                EXPECT_EQ(polyline.thickness, 2.0);
                EXPECT_EQ(polyline.elevation, -1.0);
                EXPECT_EQ(polyline.extrusion.z, 1.0);
                EXPECT_EQ(Handles(polyline), (std::vector<uint64_t>{0x61, 0x62, 0x63}));
            }
        }
    }
}

TEST(PolylineDrivers, Vertex2DWidthsIdentifierAndTangent)
{
    struct Row
    {
        double startWidth;
        double endWidth; //!< written only for a start width of zero or more
        bool withTangent;
    };
    const Row rows[] = {{-2.5, 0.0, true}, {1.0, 3.0, true}, {0.0, 0.0, true}, {-2.5, 0.0, false}, {1.0, 3.0, false}};
    for (int32_t version : kAllVersions) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", start width " << row.startWidth
                                            << (row.withTangent ? "" : ", no tangent"));
            DWGTest_ObjectImage image(version, kVertex2D, 0x61);
            dwgtest::WriteEntityPrelude(image);
            DWGTest_BitWriter& d = image.Data();
            d.WriteRawChar(1 | 2 | 8 | 16 | 32);
            d.Write3BitDouble(1.0, 2.0, 0.0);
            d.WriteBitDouble(row.startWidth);
            if (row.startWidth >= 0.0) {
                d.WriteBitDouble(row.endWidth);
            }
            d.WriteBitDouble(0.5); // bulge
            if (Since(version, kR2010)) {
                d.WriteBitLong(77); // vertex identifier
            }
            if (row.withTangent) {
                d.WriteBitDouble(1.25);
            }
            const DriverRun run = dwgtest::ReadFixedType(image, kVertex2D);
            const auto& vertex = run.As<DWGSchema_Vertex2D>();
            EXPECT_TRUE(run.Exact());
            EXPECT_TRUE(vertex.curveFitVertex);
            EXPECT_TRUE(vertex.splineVertex);
            EXPECT_TRUE(vertex.splineFrameControlPoint);
            EXPECT_EQ(vertex.point.y, 2.0);
            if (row.startWidth < 0.0) {
                EXPECT_EQ(vertex.startWidth, 2.5);
                EXPECT_EQ(vertex.endWidth, 2.5);
            } else {
                EXPECT_EQ(vertex.startWidth, row.startWidth);
                EXPECT_EQ(vertex.endWidth, row.endWidth);
            }
            EXPECT_EQ(vertex.bulge, 0.5);
            EXPECT_EQ(vertex.vertexIdentifier, Since(version, kR2010) ? 77u : 0u);
            EXPECT_EQ(vertex.tangentDirection, row.withTangent ? 1.25 : 0.0);
        }
    }
    // Flags without the kept bits.
    DWGTest_ObjectImage plain(kR2000, kVertex2D, 0x62);
    dwgtest::WriteEntityPrelude(plain);
    plain.Data().WriteRawChar(2 | 32).Write3BitDouble(0, 0, 0).WriteBitDouble(0).WriteBitDouble(0).WriteBitDouble(0);
    const DriverRun plainRun = dwgtest::ReadFixedType(plain, kVertex2D);
    const auto& vertex = plainRun.As<DWGSchema_Vertex2D>();
    EXPECT_FALSE(vertex.curveFitVertex || vertex.splineVertex || vertex.splineFrameControlPoint);
}

TEST(PolylineDrivers, MeshCountsAreKeptAsStoredWhateverTheChildren)
{
    for (int32_t version : kAllVersions) {
        SCOPED_TRACE(version);
        DWGRM_HandleMap objects;
        AddOwned<DWGSchema_VertexPolylineMesh>(objects, 0x71, 0x70);
        AddOwned<DWGSchema_VertexPolylineMesh>(objects, 0x72, 0x70);

        // A 3 x 4 grid said to be there, two vertices found.
        DWGTest_ObjectImage mesh(version, kPolylineMesh, 0x70);
        dwgtest::WriteEntityPrelude(mesh);
        mesh.Data().WriteBitShort(16).WriteBitShort(6).WriteBitShort(3).WriteBitShort(4);
        mesh.Data().WriteBitShort(8).WriteBitShort(9);
        WriteOwnedHandles(mesh, {0x71, 0x72});
        mesh.Handles().WriteHandle(3, 0x73);
        const DriverRun meshRun = dwgtest::ReadFixedType(mesh, kPolylineMesh, objects);
        const auto& m = meshRun.As<DWGSchema_PolylineMesh>();
        EXPECT_TRUE(meshRun.Exact());
        EXPECT_EQ(m.flags, 16u);
        EXPECT_EQ(m.curveType, DWGSchema_PolylineMesh::CubicBSpline);
        EXPECT_EQ(m.mVertexCount, 3u);
        EXPECT_EQ(m.nVertexCount, 4u);
        EXPECT_EQ(m.mDensity, 8u);
        EXPECT_EQ(m.nDensity, 9u);
        EXPECT_EQ(Handles(m), (std::vector<uint64_t>{0x71, 0x72}));

        // A polyface mesh of 5 vertices and 2 faces whose handles name two
        // vertices and one face, one handle naming nothing.
        DWGRM_HandleMap pfaceObjects;
        AddOwned<DWGSchema_VertexPFace>(pfaceObjects, 0x81, 0x80);
        AddOwned<DWGSchema_VertexPFace>(pfaceObjects, 0x82, 0x80);
        AddOwned<DWGSchema_VertexPFaceFace>(pfaceObjects, 0x84, 0x80);
        DWGTest_ObjectImage pface(version, kPolylinePFace, 0x80);
        dwgtest::WriteEntityPrelude(pface);
        pface.Data().WriteBitShort(5).WriteBitShort(2);
        WriteOwnedHandles(pface, {0x81, 0x82, 0x83, 0x84});
        pface.Handles().WriteHandle(3, 0x85);
        const DriverRun pfaceRun = dwgtest::ReadFixedType(pface, kPolylinePFace, pfaceObjects);
        const auto& p = pfaceRun.As<DWGSchema_PolylinePFace>();
        EXPECT_TRUE(pfaceRun.Exact());
        EXPECT_EQ(p.vertexCount, 5u);
        EXPECT_EQ(p.faceCount, 2u);
        EXPECT_EQ(Handles(p), (std::vector<uint64_t>{0x81, 0x82, 0x84}));
    }
}

TEST(PolylineDrivers, ContainerHandleCountsThatTheObjectCannotHoldReadNothing)
{
    for (int32_t version : {kR2007, kR2010, kR2013, kR2018}) {
        SCOPED_TRACE(version);
        DWGRM_HandleMap objects;
        dwgtest::AddObject<DWGSchema_VertexPFace>(objects, 0x81);
        DWGTest_ObjectImage pface(version, kPolylinePFace, 0x80);
        dwgtest::WriteEntityPrelude(pface);
        pface.Data().WriteBitShort(1).WriteBitShort(0).WriteBitLong(0x7FFFFFFF);
        pface.Handles().WriteHandle(4, 0x81).WriteHandle(3, 0x85);
        const DriverRun run = dwgtest::ReadFixedType(pface, kPolylinePFace, objects);
        EXPECT_TRUE(run.Overrun());
        EXPECT_TRUE(run.As<DWGSchema_PolylinePFace>().children.empty());
        EXPECT_EQ(run.As<DWGSchema_PolylinePFace>().vertexCount, 1u);
    }
}

TEST(PolylineDrivers, MeshVerticesAndFaces)
{
    for (int32_t version : kAllVersions) {
        SCOPED_TRACE(version);
        for (uint16_t type : {kVertexMesh, kVertexPFace}) {
            DWGTest_ObjectImage image(version, type, 0x90);
            dwgtest::WriteEntityPrelude(image);
            image.Data().WriteRawChar(type == kVertexMesh ? 64 : 128 | 64).Write3BitDouble(1.0, -2.0, 3.5);
            const DriverRun run = dwgtest::ReadFixedType(image, type);
            EXPECT_TRUE(run.Exact());
            const DWGBase_Point3d p = type == kVertexMesh ? run.As<DWGSchema_VertexPolylineMesh>().point
                                                          : run.As<DWGSchema_VertexPFace>().point;
            EXPECT_EQ(p.x, 1.0);
            EXPECT_EQ(p.y, -2.0);
            EXPECT_EQ(p.z, 3.5);
        }
        // A triangle whose edge from the third corner is invisible.
        DWGTest_ObjectImage face(version, kVertexPFaceFace, 0x91);
        dwgtest::WriteEntityPrelude(face);
        face.Data().WriteBitShort(1).WriteBitShort(2).WriteBitShort(static_cast<uint16_t>(-3)).WriteBitShort(0);
        const DriverRun run = dwgtest::ReadFixedType(face, kVertexPFaceFace);
        EXPECT_TRUE(run.Exact());
        const auto& indices = run.As<DWGSchema_VertexPFaceFace>().vertexIndices;
        EXPECT_EQ((std::vector<int>{indices[0], indices[1], indices[2], indices[3]}), (std::vector<int>{1, 2, -3, 0}));
    }
}

namespace {

struct SubDCounts
{
    uint32_t vertices;
    uint32_t faceValues;
    uint32_t edges;
    uint32_t creases;
};

// A quadrilateral over four vertices, its four edges and creases, under
// the counts given (the values written are those of the honest counts).
DWGTest_ObjectImage SubDMeshImage(int32_t version, const SubDCounts& counts)
{
    DWGTest_ObjectImage image(version, kFirstCustomClass + 17, 0xA0);
    dwgtest::WriteEntityPrelude(image);
    DWGTest_BitWriter& d = image.Data();
    d.WriteBitShort(2).WriteBit(true).WriteBitLong(0); // version, blend crease, level
    d.WriteBitLong(counts.vertices);
    for (int i = 0; i < 4; ++i) {
        d.Write3BitDouble(i & 1, i >> 1, 0.0);
    }
    d.WriteBitLong(counts.faceValues);
    for (uint32_t v : {4, 0, 1, 3, 2}) {
        d.WriteBitLong(v);
    }
    d.WriteBitLong(counts.edges);
    for (uint32_t v : {0, 1, 1, 3, 3, 2, 2, 0}) {
        d.WriteBitLong(v);
    }
    d.WriteBitLong(counts.creases);
    for (int i = 0; i < 4; ++i) {
        d.WriteBitDouble(i == 0 ? -1.0 : 0.0);
    }
    d.WriteBitLong(0); // trailing value
    return image;
}

} // namespace

TEST(PolylineDrivers, SubDMeshLists)
{
    for (int32_t version : kAllVersions) {
        SCOPED_TRACE(version);
        const DriverRun run = dwgtest::ReadCustomClass(SubDMeshImage(version, {4, 5, 4, 4}), "AcDbSubDMesh");
        const auto& mesh = run.As<DWGSchema_SubDMesh>();
        EXPECT_TRUE(run.Exact());
        ASSERT_EQ(mesh.vertices.size(), 4u);
        EXPECT_EQ(mesh.vertices[3].x, 1.0);
        EXPECT_EQ(mesh.vertices[3].y, 1.0);
        EXPECT_EQ(mesh.faceList, (DWGBase_Vector<int32_t>{4, 0, 1, 3, 2}));
        EXPECT_EQ(mesh.edgeList, (DWGBase_Vector<int32_t>{0, 1, 1, 3, 3, 2, 2, 0}));
        EXPECT_EQ(mesh.creases, (DWGBase_Vector<double>{-1.0, 0.0, 0.0, 0.0}));
    }
}

TEST(PolylineDrivers, SubDMeshCountsOfZeroOrLessReadNothingAndImpossibleOnesEndTheRead)
{
    for (int32_t version : kAllVersions) {
        SCOPED_TRACE(version);
        // A vertex count of -1 reads no vertex: what follows is then read
        // from the vertices' bits, and the read stays within the object.
        const DriverRun negative =
            dwgtest::ReadCustomClass(SubDMeshImage(version, {0xFFFFFFFF, 5, 4, 4}), "AcDbSubDMesh");
        EXPECT_TRUE(negative.As<DWGSchema_SubDMesh>().vertices.empty());

        // A face-list size that the object cannot hold ends the read after
        // the vertices.
        const DriverRun huge =
            dwgtest::ReadCustomClass(SubDMeshImage(version, {4, 0x7FFFFFFF, 4, 4}), "AcDbSubDMesh");
        EXPECT_TRUE(huge.Overrun());
        EXPECT_EQ(huge.As<DWGSchema_SubDMesh>().vertices.size(), 4u);
        EXPECT_TRUE(huge.As<DWGSchema_SubDMesh>().faceList.empty());
        EXPECT_TRUE(huge.As<DWGSchema_SubDMesh>().edgeList.empty());

        const DriverRun hugeEdges =
            dwgtest::ReadCustomClass(SubDMeshImage(version, {4, 5, 0x40000000, 4}), "AcDbSubDMesh");
        EXPECT_TRUE(hugeEdges.Overrun());
        EXPECT_EQ(hugeEdges.As<DWGSchema_SubDMesh>().faceList.size(), 5u);
        EXPECT_TRUE(hugeEdges.As<DWGSchema_SubDMesh>().edgeList.empty());
    }
}

TEST(PolylineDrivers, SortentsTableEntries)
{
    for (int32_t version : kAllVersions) {
        SCOPED_TRACE(version);
        DWGRM_HandleMap objects;
        dwgtest::AddObject<DWGSchema_BlockHeader>(objects, 0x1F);
        dwgtest::AddObject<DWGSchema_Line>(objects, 0x30);
        dwgtest::AddObject<DWGSchema_Line>(objects, 0x32);

        // Three entries; the second entity is not in the map and is dropped
        // with its sort handle.
        DWGTest_ObjectImage image(version, kFirstCustomClass + 18, 0xB0);
        dwgtest::WriteObjectPrelude(image, 0x1E);
        image.Data().WriteBitLong(3);
        image.Handles().WriteHandle(4, 0x1F); // block
        const uint64_t sortHandles[] = {0x200, 0x100, 0x300};
        const uint64_t entities[] = {0x30, 0x31, 0x32};
        for (int i = 0; i < 3; ++i) {
            image.Data().WriteHandle(0, sortHandles[i]);
            image.Handles().WriteHandle(4, entities[i]);
        }
        const DriverRun run = dwgtest::ReadCustomClass(image, "AcDbSortentsTable", objects);
        const auto& table = run.As<DWGSchema_SortentsTable>();
        EXPECT_TRUE(run.Exact());
        ASSERT_NE(table.block, nullptr);
        EXPECT_EQ(table.block->handle, 0x1Fu);
        ASSERT_EQ(table.entries.size(), 2u);
        EXPECT_EQ(table.entries[0].entity->handle, 0x30u);
        EXPECT_EQ(table.entries[0].sortHandle, 0x200u);
        EXPECT_EQ(table.entries[1].entity->handle, 0x32u);
        EXPECT_EQ(table.entries[1].sortHandle, 0x300u);
        // An object, not an entity: the common header keeps its defaults.
        EXPECT_EQ(table.layer, nullptr);
        EXPECT_EQ(table.lineTypeMode, 0u);

        // No entries: the block is still resolved.
        DWGTest_ObjectImage empty(version, kFirstCustomClass + 18, 0xB1);
        dwgtest::WriteObjectPrelude(empty, 0x1E);
        empty.Data().WriteBitLong(0);
        empty.Handles().WriteHandle(4, 0x1F);
        const DriverRun emptyRun = dwgtest::ReadCustomClass(empty, "AcDbSortentsTable", objects);
        EXPECT_TRUE(emptyRun.Exact());
        EXPECT_TRUE(emptyRun.As<DWGSchema_SortentsTable>().entries.empty());
        EXPECT_NE(emptyRun.As<DWGSchema_SortentsTable>().block, nullptr);

        // A count that the object cannot hold ends the read.
        DWGTest_ObjectImage huge(version, kFirstCustomClass + 18, 0xB2);
        dwgtest::WriteObjectPrelude(huge, 0x1E);
        huge.Data().WriteBitLong(0x7FFFFFFF).WriteHandle(0, 0x200);
        huge.Handles().WriteHandle(4, 0x1F).WriteHandle(4, 0x30);
        const DriverRun hugeRun = dwgtest::ReadCustomClass(huge, "AcDbSortentsTable", objects);
        EXPECT_TRUE(hugeRun.Overrun());
        EXPECT_TRUE(hugeRun.As<DWGSchema_SortentsTable>().entries.empty());
    }
}

TEST(PolylineDrivers, SortentsTableCommonDataByVersion)
{
    // R2000 stores the extension-dictionary handle without a flag; R2013
    // says with its flag that there is none, then stores the data-storage
    // flag. Written by hand here, to see the bits of each version.
    for (int32_t version : {kR2000, kR2013}) {
        SCOPED_TRACE(version);
        DWGRM_HandleMap objects;
        dwgtest::AddObject<DWGSchema_Line>(objects, 0x30);
        DWGTest_ObjectImage image(version, kFirstCustomClass, 0xB3);
        image.Data().WriteBitShort(0);               // no extended data
        image.Handles().WriteHandle(4, 0x1E);        // owner
        image.Data().WriteBitLong(1);                // one reactor
        image.Handles().WriteHandle(4, 0x1E);
        if (Is(version, kR2000)) {
            image.Handles().WriteHandle(3, 0x55);    // extension dictionary
        } else {
            image.Data().WriteBit(true).WriteBit(true); // none; has data-storage data
        }
        image.Data().WriteBitLong(1);
        image.Handles().WriteHandle(4, 0x1F);
        image.Data().WriteHandle(0, 0x7);
        image.Handles().WriteHandle(4, 0x30);
        const DriverRun run = dwgtest::ReadCustomClass(image, "AcDbSortentsTable", objects);
        EXPECT_TRUE(run.Exact());
        const auto& table = run.As<DWGSchema_SortentsTable>();
        EXPECT_EQ(table.block, nullptr); // 0x1F is not in this map
        ASSERT_EQ(table.entries.size(), 1u);
        EXPECT_EQ(table.entries[0].sortHandle, 0x7u);
    }
}
