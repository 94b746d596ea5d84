/*
 * Checks how the curve handle recognises and transforms Open CASCADE geometry, how a
 * transformation combines its parts, and how base object handles share state. The two kinds of
 * handle differ in a way callers must know: transforming a copied curve leaves the original alone,
 * while renaming through a copied object handle changes the one object behind both.
 */
#include <gtest/gtest.h>

#include <GCE2d_MakeSegment.hxx>
#include <Geom2d_Circle.hxx>
#include <gp_Ax2d.hxx>

#include "ModelData_BaseObject.hxx"
#include "ModelData_Curve2d.hxx"

namespace morva {
namespace {

TEST(ModelData_Curve2dTest, NullAndKinds)
{
    EXPECT_TRUE(ModelData_Curve2d().IsNull());
    EXPECT_EQ(ModelData_Curve2d().Type(), ModelData_Curve2d::Undefined);
    const ModelData_Curve2d segment(GCE2d_MakeSegment(gp_Pnt2d(0, 0), gp_Pnt2d(3, 4)).Value());
    EXPECT_EQ(segment.Type(), ModelData_Curve2d::Trimmed);
    // A segment is a trimmed line with arc length as its parameter, so the range from (0, 0) to
    // (3, 4) is 5 long.
    EXPECT_DOUBLE_EQ(segment.LastParameter() - segment.FirstParameter(), 5.0);
    const ModelData_Curve2d circle(new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 2.0));
    EXPECT_EQ(circle.Type(), ModelData_Curve2d::Circle);
}

TEST(ModelData_Curve2dTest, TransformCopiesTheGeometry)
{
    const ModelData_Curve2d original(GCE2d_MakeSegment(gp_Pnt2d(1, 0), gp_Pnt2d(2, 0)).Value());
    // Copying the handle first is the point: if Transform changed the geometry in place, the
    // original could move too.
    ModelData_Curve2d moved = original;
    ModelData_Transformation2d mirror;
    mirror.SetRotationPart(-1, 0, 0, 1); // x -> -x
    moved.Transform(mirror);
    EXPECT_NEAR(moved.Value(moved.FirstParameter()).X(), -1.0, 1e-12);
    EXPECT_NEAR(original.Value(original.FirstParameter()).X(), 1.0, 1e-12);
}

TEST(ModelData_Transformation2dTest, RotationPartKeepsTheTranslation)
{
    ModelData_Transformation2d t;
    t.SetTranslationPart(gp_XY(5, 6));
    t.SetRotationPart(0, -1, 1, 0); // quarter turn
    // The rotation part acts before the translation: (1, 0) turns to (0, 1), and adding (5, 6)
    // gives (5, 7). Setting the rotation second must not clear the translation.
    const gp_XY p = t.Apply(gp_XY(1, 0));
    EXPECT_NEAR(p.X(), 5.0, 1e-12);
    EXPECT_NEAR(p.Y(), 7.0, 1e-12);
}

TEST(ModelData_BaseObjectTest, HandlesShareOneObject)
{
    ModelData_BaseObject object(std::make_shared<ModelData_BaseObjectImpl>());
    ModelData_BaseObject copy = object;
    copy.SetName(Base_UTF16String("layer"));
    EXPECT_EQ(object.Name(), Base_UTF16String("layer"));
    EXPECT_EQ(object, copy);
    EXPECT_EQ(Base_HandleHash()(object), Base_HandleHash()(copy));
    // Two objects with the same content are still unequal, because handles compare by the object
    // they hold.
    EXPECT_NE(object, ModelData_BaseObject(std::make_shared<ModelData_BaseObjectImpl>()));
    copy.Nullify();
    EXPECT_TRUE(copy.IsNull());
    // Reading the name through a null handle gives an empty string.
    EXPECT_TRUE(copy.Name().IsEmpty());
}

} // namespace
} // namespace morva
