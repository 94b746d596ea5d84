// The visits of layouts, viewports, complex entities and OLE frames.
#include <gtest/gtest.h>

#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_ComplexEntity.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_Layout.hxx"
#include "DWGSchema_Ole2Frame.hxx"
#include "DWGSchema_Viewport.hxx"
#include "RecordingVisitor.hxx"

using namespace morva;
using namespace morva::internal;
using Calls = std::vector<std::string>;

namespace {

// Runs Accept on a new recording visitor and returns the names in call order. The descend flag is
// the visitor's answer to enter: false keeps a container from its children, while its leave is
// still recorded.
template <typename T>
Calls CallsOf(const T& object, bool descend = true)
{
    dwgtest::RecordingVisitor visitor(descend);
    object.Accept(visitor);
    return visitor.calls;
}

} // namespace

TEST(LayoutsDispatch, ViewportAndOleFrameAreLeaves)
{
    EXPECT_EQ(CallsOf(DWGSchema_Viewport()), Calls{"DWGSchema_Viewport"});
    EXPECT_EQ(CallsOf(DWGSchema_Ole2Frame()), Calls{"DWGSchema_Ole2Frame"});
}

TEST(LayoutsDispatch, LayoutVisitsItsPaperSpaceBlockOnly)
{
    DWGSchema_BlockHeader block;
    DWGSchema_Layer child;
    block.children = {&child};
    DWGSchema_Viewport viewport;
    DWGSchema_Layout layout;
    layout.viewports = {&viewport};
    // The same viewport sits in the list and in the last-active field, so a visit through either
    // one would show up in the lists below.
    layout.lastActiveViewport = &viewport;
    // Without a block: enter and leave, nothing between.
    EXPECT_EQ(CallsOf(layout), (Calls{"enter DWGSchema_Layout", "leave DWGSchema_Layout"}));
    layout.paperSpaceBlock = &block;
    // The viewports are reached through the block, never through the list.
    EXPECT_EQ(CallsOf(layout), (Calls{"enter DWGSchema_Layout", "enter DWGSchema_BlockHeader", "DWGSchema_Layer",
                                      "leave DWGSchema_BlockHeader", "leave DWGSchema_Layout"}));
    // The block is still set; the visitor's refusal alone keeps it and its child out.
    EXPECT_EQ(CallsOf(layout, false), (Calls{"enter DWGSchema_Layout", "leave DWGSchema_Layout"}));
}

TEST(LayoutsDispatch, ComplexEntityEntersAndLeavesWhateverEnterSays)
{
    DWGSchema_Layer referenced;
    DWGSchema_ComplexEntity entity;
    DWGSchema_ComplexEntity::ObjectSegment segment;
    segment.object = &referenced;
    entity.first.objectSegments.push_back(segment);
    // Both halves refer to the same layer, so following a reference from either one would add
    // "DWGSchema_Layer" to the list.
    entity.second.objectSegments.push_back(segment);
    // Getting the same list for both answers shows that Accept does not visit referenced objects
    // even when the visitor would let it.
    for (bool descend : {true, false}) {
        EXPECT_EQ(CallsOf(entity, descend), (Calls{"enter DWGSchema_ComplexEntity", "leave DWGSchema_ComplexEntity"}));
    }
}

TEST(LayoutsDispatch, FreshObjectsHaveTheHeaderDefaults)
{
    const DWGSchema_Viewport viewport;
    EXPECT_EQ(viewport.handle, 0u);
    EXPECT_EQ(viewport.color.kind, DWGSchema_EntityColor::ByLayer);
    EXPECT_EQ(viewport.color.rgba.Packed(), 0xFF000000u);
    EXPECT_TRUE(viewport.visible);
    EXPECT_EQ(viewport.layer, nullptr);
    EXPECT_EQ(viewport.lineTypeMode, 0u);
    EXPECT_EQ(viewport.materialMode, 0u);
    EXPECT_FALSE(viewport.brightness);
    EXPECT_FALSE(viewport.useDefaultLights);
    const DWGSchema_Layout layout;
    EXPECT_TRUE(layout.name.empty());
    // The null block matters to the visit test above: its first case sets viewports but no block,
    // and relies on this default to get just enter and leave.
    EXPECT_EQ(layout.paperSpaceBlock, nullptr);
    EXPECT_EQ(layout.lastActiveViewport, nullptr);
    EXPECT_EQ(layout.tabOrder, 0);
    EXPECT_TRUE(layout.viewports.empty());
}
