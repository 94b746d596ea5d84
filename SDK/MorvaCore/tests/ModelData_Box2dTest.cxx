/*
 * Grows a 2D box from points and other boxes, then converts it to Bnd_Box2d and back, with NaN,
 * empty and open boxes as the edge cases.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <Bnd_Box2d.hxx>

#include "ModelData_Box2d.hxx"

namespace morva {
namespace {

TEST(ModelData_Box2dTest, GrowsByPointsAndBoxesAndLeavesNaNOut)
{
    ModelData_Box2d box;
    EXPECT_TRUE(box.IsEmpty());
    EXPECT_TRUE(box.ToBndBox2d().IsVoid());
    box.Add(ModelData_Point2d(std::nan(""), 1));
    EXPECT_TRUE(box.IsEmpty());
    box.Add(ModelData_Point2d(2, 3));
    box.Add(ModelData_Box2d(ModelData_Point2d(-1, 5), ModelData_Point2d(0, 6)));
    box.Add(ModelData_Box2d());
    // Point (2, 3) and the box from (-1, 5) to (0, 6) span (-1, 3) to (2, 6); the empty box adds
    // nothing.
    EXPECT_EQ(box.MinCorner(), ModelData_Point2d(-1, 3));
    EXPECT_EQ(box.MaxCorner(), ModelData_Point2d(2, 6));
    const ModelData_Box2d back = ModelData_Box2d::FromBndBox2d(box.ToBndBox2d());
    EXPECT_EQ(back.MinCorner(), box.MinCorner());
    EXPECT_EQ(back.MaxCorner(), box.MaxCorner());
    Bnd_Box2d open;
    open.Update(0, 0);
    // A box open towards +X has no finite maximum corner, so it converts to an empty one.
    open.OpenXmax();
    EXPECT_TRUE(ModelData_Box2d::FromBndBox2d(open).IsEmpty());
}

} // namespace
} // namespace morva
