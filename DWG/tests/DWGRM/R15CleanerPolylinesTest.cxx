// The R2000 container cleaner with old-style polylines and meshes in a
// block's handle range: each keeps its vertices, the block keeps the
// polylines only.
#include <gtest/gtest.h>

#include "CurveDriverSupport.hxx"
#include "DWGRM_R15CleanerEntityContainers.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_Polyline2D.hxx"
#include "DWGSchema_PolylineMesh.hxx"
#include "DWGSchema_PolylinePFace.hxx"
#include "DWGSchema_Vertex2D.hxx"
#include "DWGSchema_VertexPFace.hxx"
#include "DWGSchema_VertexPFaceFace.hxx"
#include "DWGSchema_VertexPolylineMesh.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

template <typename T>
T& Add(DWGRM_HandleMap& objects, uint64_t handle, uint8_t entityMode, uint64_t owner = 0)
{
    T& object = dwgtest::AddObject<T>(objects, handle);
    object.entityMode = entityMode;
    object.ownerHandle = owner;
    return object;
}

// The range R2000 gives a container: its first and last entity.
void Range(DWGBase_Vector<DWGRM_OwnedRange>& ranges, DWGSchema_EntityContainer& container, uint64_t first,
           uint64_t last)
{
    ranges.push_back({container.handle, first, last, &container.children});
}

std::vector<uint64_t> Handles(const DWGSchema_EntityContainer& c)
{
    std::vector<uint64_t> out;
    for (const auto* child : c.children) {
        out.push_back(child->handle);
    }
    return out;
}

} // namespace

TEST(R15CleanerPolylines, EachPolylineKeepsItsVerticesAndTheBlockKeepsThePolylines)
{
    constexpr uint8_t kOwned = DWGSchema_Object::OwnedByHandle;
    constexpr uint8_t kModel = DWGSchema_Object::InModelSpace;
    DWGRM_HandleMap objects;
    auto& model = Add<DWGSchema_BlockHeader>(objects, 0x10, DWGSchema_Object::NotAnEntity);
    auto& polyline = Add<DWGSchema_Polyline2D>(objects, 0x20, kModel);
    Add<DWGSchema_Vertex2D>(objects, 0x21, kOwned, 0x20);
    Add<DWGSchema_Vertex2D>(objects, 0x22, kOwned, 0x20);
    Add<DWGSchema_Line>(objects, 0x24, kModel);
    auto& mesh = Add<DWGSchema_PolylineMesh>(objects, 0x30, kModel);
    Add<DWGSchema_VertexPolylineMesh>(objects, 0x31, kOwned, 0x30);
    Add<DWGSchema_VertexPolylineMesh>(objects, 0x32, kOwned, 0x30);
    auto& pface = Add<DWGSchema_PolylinePFace>(objects, 0x40, kModel);
    Add<DWGSchema_VertexPFace>(objects, 0x41, kOwned, 0x40);
    Add<DWGSchema_VertexPFace>(objects, 0x42, kOwned, 0x40);
    Add<DWGSchema_VertexPFace>(objects, 0x43, kOwned, 0x40);
    Add<DWGSchema_VertexPFaceFace>(objects, 0x44, kOwned, 0x40);
    DWGBase_Vector<DWGRM_OwnedRange> ranges;
    Range(ranges, model, 0x20, 0x44);
    Range(ranges, polyline, 0x21, 0x22);
    Range(ranges, mesh, 0x31, 0x32);
    Range(ranges, pface, 0x41, 0x44);

    DWGRM_R15CleanerEntityContainers::Run(objects, {0x10, 0x11}, ranges);

    EXPECT_EQ(Handles(model), (std::vector<uint64_t>{0x20, 0x24, 0x30, 0x40}));
    EXPECT_EQ(Handles(polyline), (std::vector<uint64_t>{0x21, 0x22}));
    EXPECT_EQ(Handles(mesh), (std::vector<uint64_t>{0x31, 0x32}));
    EXPECT_EQ(Handles(pface), (std::vector<uint64_t>{0x41, 0x42, 0x43, 0x44}));
}

TEST(R15CleanerPolylines, PolylinesAreCollectedAndEndTheirVisit)
{
    // The polylines' enter notes the container for the clean-up and does not
    // descend; its vertices name it, so they need no claim to leave the
    // block's list.
    DWGRM_HandleMap objects;
    auto& polyline = Add<DWGSchema_Polyline2D>(objects, 0x20, DWGSchema_Object::InModelSpace);
    auto& vertex = Add<DWGSchema_Vertex2D>(objects, 0x21, DWGSchema_Object::OwnedByHandle, 0x20);
    polyline.children.push_back(&vertex);
    DWGRM_R15CleanerEntityContainers::Impl impl;
    EXPECT_FALSE(impl.VisitEnter(polyline));
    EXPECT_TRUE(impl.claims.empty());
    DWGSchema_PolylineMesh mesh;
    DWGSchema_PolylinePFace pface;
    EXPECT_FALSE(impl.VisitEnter(mesh));
    EXPECT_FALSE(impl.VisitEnter(pface));
    EXPECT_EQ(impl.containers, (std::vector<DWGSchema_EntityContainer*>{&polyline, &mesh, &pface}));
}
