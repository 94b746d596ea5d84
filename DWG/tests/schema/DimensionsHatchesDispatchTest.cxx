/*
 * Checks which visitor calls dimensions and hatches make, and what values fresh ones hold. The
 * dispatch tests pass an object to CallsOf, which runs its Accept on a recording visitor and
 * returns the recorded names. They are compared with the full expected list, so an extra, missing
 * or reordered call fails.
 */
#include <gtest/gtest.h>

#include "DWGSchema_ArcDimension.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_DimensionAligned.hxx"
#include "DWGSchema_DimensionAngular2Line.hxx"
#include "DWGSchema_DimensionDiameter.hxx"
#include "DWGSchema_DimensionLinear.hxx"
#include "DWGSchema_DimensionRadius.hxx"
#include "DWGSchema_Hatch.hxx"
#include "DWGSchema_Line.hxx"
#include "RecordingVisitor.hxx"

using namespace morva;
using namespace morva::internal;
using Calls = std::vector<std::string>;

namespace {

template <typename T>
Calls CallsOf(const T& object)
{
    // The visitor is told to descend, so a child that Accept did visit would show up in the list.
    dwgtest::RecordingVisitor visitor(true);
    object.Accept(visitor);
    return visitor.calls;
}

} // namespace

TEST(DimensionsHatchesDispatch, EachKindCallsExactlyItsOwnSlot)
{
    EXPECT_EQ(CallsOf(DWGSchema_DimensionAligned()), Calls{"DWGSchema_DimensionAligned"});
    EXPECT_EQ(CallsOf(DWGSchema_DimensionLinear()), Calls{"DWGSchema_DimensionLinear"});
    EXPECT_EQ(CallsOf(DWGSchema_DimensionAngular2Line()), Calls{"DWGSchema_DimensionAngular2Line"});
    EXPECT_EQ(CallsOf(DWGSchema_DimensionDiameter()), Calls{"DWGSchema_DimensionDiameter"});
    EXPECT_EQ(CallsOf(DWGSchema_DimensionRadius()), Calls{"DWGSchema_DimensionRadius"});
    EXPECT_EQ(CallsOf(DWGSchema_ArcDimension()), Calls{"DWGSchema_ArcDimension"});
    // The plain base type has no slot of its own: Accept records nothing.
    EXPECT_EQ(CallsOf(DWGSchema_Dimension()), Calls{});
}

TEST(DimensionsHatchesDispatch, HatchVisitsNeitherItsCurvesNorADimensionItsBlock)
{
    DWGSchema_Hatch hatch;
    Base_Handle<DWGSchema_Line> line;
    DWGSchema_Line::Create(line);
    hatch.paths.emplace_back();
    // One path with one line in it: a visit to the curve would add a second entry after the hatch.
    hatch.paths.back().push_back(line);
    EXPECT_EQ(CallsOf(hatch), Calls{"DWGSchema_Hatch"});

    DWGSchema_BlockHeader block;
    DWGSchema_DimensionLinear dimension;
    dimension.block = &block;
    // With a block set, a descent would add its enter and leave entries; the single name shows
    // there is none.
    EXPECT_EQ(CallsOf(dimension), Calls{"DWGSchema_DimensionLinear"});
}

TEST(DimensionsHatchesDispatch, Defaults)
{
    const DWGSchema_DimensionRadius dimension;
    EXPECT_EQ(dimension.handle, 0u);
    // The scale starts at 1 on each axis, not at 0 like the other numbers here.
    EXPECT_EQ((std::vector<double>{dimension.insertionScale.x, dimension.insertionScale.y, dimension.insertionScale.z}),
              (std::vector<double>{1.0, 1.0, 1.0}));
    EXPECT_EQ(dimension.block, nullptr);
    EXPECT_FALSE(dimension.firstFlag);
    EXPECT_TRUE(dimension.userText.empty());

    const DWGSchema_Hatch hatch;
    EXPECT_EQ(hatch.patternScale, 1.0);
    EXPECT_EQ(hatch.patternAngle, 0.0);
    EXPECT_EQ(hatch.patternType, 0u);
    EXPECT_TRUE(hatch.paths.empty());
    EXPECT_FALSE(hatch.solidFill);
}
