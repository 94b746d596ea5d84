// Style resolution through layers and the insert stack: colours, materials,
// transparency, line types and widths, and the placement of inserts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <ModelData_LineProperties.hxx>

#include "DWGModelG_StyleResolver.hxx"
#include "DWGSchema_Line.hxx"
#include "Model3DTest_Objects.hxx"

using namespace model3dtest;

namespace {

ModelData_Color ColorOf(const ModelData_Appearance& appearance)
{
    ModelData_Color color;
    EXPECT_TRUE(appearance.ToColor(color));
    return color;
}

void ExpectColor(const ModelData_Appearance& appearance, int r, int g, int b, float alpha)
{
    ASSERT_FALSE(appearance.IsNull());
    const ModelData_Color color = ColorOf(appearance);
    EXPECT_FLOAT_EQ(color.R(), static_cast<float>(r / 255.0));
    EXPECT_FLOAT_EQ(color.G(), static_cast<float>(g / 255.0));
    EXPECT_FLOAT_EQ(color.B(), static_cast<float>(b / 255.0));
    EXPECT_FLOAT_EQ(color.A(), alpha);
}

class StyleResolverTest : public ::testing::Test
{
protected:
    Objects objects;
    DWGModelG_InsertStack stack;
};

TEST_F(StyleResolverTest, ByBlockColourFollowsTheInsertsOutwardsAndLeavesTheStackAsItWas)
{
    auto& outer = objects.Insert(nullptr);
    outer.color.kind = DWGSchema_EntityColor::Explicit;
    outer.color.rgba = {10, 20, 30, 255};
    auto& inner = objects.Insert(nullptr);
    inner.color.kind = DWGSchema_EntityColor::ByBlock;
    stack.Push(&outer);
    stack.Push(&inner);
    auto& line = objects.Make<DWGSchema_Line>();
    line.color.kind = DWGSchema_EntityColor::ByBlock;

    ExpectColor(DWGModelG_StyleResolver::SurfaceAppearance(line, stack), 10, 20, 30, 1.0f);
    ASSERT_EQ(stack.Size(), 2u);
    EXPECT_EQ(stack.Top(), &inner);
    EXPECT_EQ(stack.begin()->get(), &outer);
}

TEST_F(StyleResolverTest, LayerZeroStandsForTheLayerOfTheEnclosingInsert)
{
    auto& zero = objects.Layer("0");
    auto& walls = objects.Layer("Walls");
    auto& line = objects.Make<DWGSchema_Line>();
    line.layer = &zero;
    EXPECT_EQ(EffectiveLayer(line, stack), &zero);

    auto& unnamed = objects.Insert(nullptr);
    auto& insert = objects.Insert(nullptr);
    insert.layer = &walls;
    stack.Push(&insert);
    stack.Push(&unnamed);
    EXPECT_EQ(EffectiveLayer(line, stack), &walls);

    line.layer = nullptr;
    EXPECT_EQ(EffectiveLayer(line, stack), &walls);
}

TEST_F(StyleResolverTest, InsertScaleIsAppliedOnlyWhenUniformAndPositive)
{
    struct Case
    {
        DWGBase_Point3d scale;
        double expected;
    };
    const Case cases[] = {
        {{2.0, 2.0, 2.0}, 2.0},
        {{2.0, 2.0, 2.0000001}, 2.0},
        {{-1.0, -1.0, -1.0}, 1.0},
        {{1.0, 2.0, 1.0}, 1.0},
        {{0.0, 0.0, 0.0}, 1.0},
        {{std::nan(""), std::nan(""), std::nan("")}, 1.0},
    };
    for (const Case& c : cases) {
        auto& insert = objects.Insert(nullptr);
        insert.scale = c.scale;
        EXPECT_DOUBLE_EQ(DWGModelG_StyleResolver::InsertTransformation(insert, 1.0).ScaleFactor(), c.expected)
            << c.scale.x << " " << c.scale.y << " " << c.scale.z;
    }
}

TEST_F(StyleResolverTest, InsertTranslationIsScaledAndRotatedIntoTheWorld)
{
    auto& insert = objects.Insert(nullptr);
    insert.insertionPoint = {1.0, 2.0, 3.0};
    const gp_XYZ t = DWGModelG_StyleResolver::InsertTransformation(insert, 10.0).TranslationPart();
    EXPECT_NEAR(t.X(), 10.0, 1e-12);
    EXPECT_NEAR(t.Y(), 20.0, 1e-12);
    EXPECT_NEAR(t.Z(), 30.0, 1e-12);

    // Upside down: object x runs along world -x; the rotation about z comes
    // first.
    insert.extrusion = {0.0, 0.0, -1.0};
    insert.rotation = M_PI / 2.0;
    const ModelData_Transformation placed = DWGModelG_StyleResolver::InsertTransformation(insert, 1.0);
    const gp_XYZ origin = placed.TranslationPart();
    EXPECT_NEAR(origin.X(), -1.0, 1e-12);
    EXPECT_NEAR(origin.Y(), 2.0, 1e-12);
    EXPECT_NEAR(origin.Z(), -3.0, 1e-12);
    const gp_XYZ x = placed.Apply(gp_XYZ(1.0, 0.0, 0.0)) - origin;
    EXPECT_NEAR(x.X(), 0.0, 1e-12);
    EXPECT_NEAR(x.Y(), 1.0, 1e-12);
}

TEST_F(StyleResolverTest, NonFiniteInsertValuesGiveAFinitePlacement)
{
    auto& insert = objects.Insert(nullptr);
    insert.insertionPoint = {std::nan(""), 1.0, std::numeric_limits<double>::infinity()};
    insert.rotation = std::nan("");
    insert.extrusion = {std::nan(""), 0.0, 1.0};
    const ModelData_Transformation t = DWGModelG_StyleResolver::InsertTransformation(insert, 1.0);
    const gp_XYZ p = t.Apply(gp_XYZ(1.0, 1.0, 1.0));
    EXPECT_TRUE(std::isfinite(p.X()) && std::isfinite(p.Y()) && std::isfinite(p.Z()));
}

TEST_F(StyleResolverTest, TransparencyByKind)
{
    auto& line = objects.Make<DWGSchema_Line>();
    line.color.transparencyKind = DWGSchema_EntityColor::ExplicitAlpha;
    line.color.rgba.a = 128;
    EXPECT_FLOAT_EQ(DWGModelG_StyleResolver::ResolveTransparency(line, stack), static_cast<float>(128 / 255.0));

    auto& material = objects.Material("Glass");
    material.opacityPercent = 0.4;
    auto& layer = objects.Layer("Windows", DWGSchema_FullColor::ColorIndex);
    layer.layerMaterial = &material;
    line.layer = &layer;
    line.color.kind = DWGSchema_EntityColor::ByLayer;
    line.color.transparencyKind = DWGSchema_EntityColor::TransparencyByLayer;
    EXPECT_FLOAT_EQ(DWGModelG_StyleResolver::ResolveTransparency(line, stack), 1.0f);
    line.color.transparencyKind = DWGSchema_EntityColor::NoTransparency;
    EXPECT_FLOAT_EQ(DWGModelG_StyleResolver::ResolveTransparency(line, stack), 0.4f);

    // The drawing's default material says nothing about its entities.
    material.materialName = DWGBase_String("Global");
    EXPECT_FLOAT_EQ(DWGModelG_StyleResolver::ResolveTransparency(line, stack), 1.0f);

    // A material without a number gives an opaque entity, not a colour
    // without a value.
    material.materialName = DWGBase_String("Broken");
    material.opacityPercent = std::nan("");
    EXPECT_FLOAT_EQ(DWGModelG_StyleResolver::ResolveTransparency(line, stack), 1.0f);

    line.color.transparencyKind = DWGSchema_EntityColor::TransparencyByBlock;
    EXPECT_FLOAT_EQ(DWGModelG_StyleResolver::ResolveTransparency(line, stack), 1.0f);
    auto& insert = objects.Insert(nullptr);
    insert.color.transparencyKind = DWGSchema_EntityColor::ExplicitAlpha;
    insert.color.rgba.a = 51;
    stack.Push(&insert);
    EXPECT_FLOAT_EQ(DWGModelG_StyleResolver::ResolveTransparency(line, stack), 0.2f);
}

TEST_F(StyleResolverTest, ByLayerColourNeedsALayerWithAColour)
{
    auto& line = objects.Make<DWGSchema_Line>();
    line.color.kind = DWGSchema_EntityColor::ByLayer;
    EXPECT_TRUE(DWGModelG_StyleResolver::ResolveMaterialByBlock(line, stack, 1.0f).IsNull());
    auto& layer = objects.Layer("L", DWGSchema_FullColor::ByLayer);
    line.layer = &layer;
    EXPECT_TRUE(DWGModelG_StyleResolver::ResolveMaterialByBlock(line, stack, 1.0f).IsNull());
    layer.layerColor.kind = DWGSchema_FullColor::TrueColor;
    layer.layerColor.rgba = {1, 2, 3, 255};
    ExpectColor(DWGModelG_StyleResolver::ResolveMaterialByBlock(line, stack, 0.5f), 1, 2, 3, 0.5f);

    line.color.kind = DWGSchema_EntityColor::Explicit;
    line.color.rgba = {7, 8, 9, 255};
    ExpectColor(DWGModelG_StyleResolver::ResolveMaterialByBlock(line, stack, 0.5f), 7, 8, 9, 1.0f);
}

TEST_F(StyleResolverTest, MaterialEntityColouredWhiteIsAPlainColourOnlyInsideAnInsert)
{
    auto& layer = objects.Layer("Parts", DWGSchema_FullColor::ColorIndex, {255, 255, 255, 255});
    auto& material = objects.Material("Steel");
    material.glossFactor = 0.5;
    auto& line = objects.Make<DWGSchema_Line>();
    line.layer = &layer;
    line.material = &material;
    line.color.kind = DWGSchema_EntityColor::ByLayer;

    const ModelData_Appearance outside = DWGModelG_StyleResolver::MaterialAppearance(line, 1.0f, stack);
    ASSERT_TRUE(outside.HasMaterial());
    EXPECT_FLOAT_EQ(outside.Material().Shininess(), 64.0f);

    auto& insert = objects.Insert(nullptr);
    stack.Push(&insert);
    const ModelData_Appearance inside = DWGModelG_StyleResolver::MaterialAppearance(line, 1.0f, stack);
    EXPECT_FALSE(inside.HasMaterial());
    ExpectColor(inside, 255, 255, 255, 1.0f);
}

TEST_F(StyleResolverTest, MaterialDiffuseColourReplacesTheLayerColour)
{
    auto& layer = objects.Layer("Parts", DWGSchema_FullColor::ColorIndex, {255, 0, 0, 255});
    auto& material = objects.Material("Brass");
    material.diffuseOverride = true;
    material.diffuseColor = 0x00102030;
    auto& line = objects.Make<DWGSchema_Line>();
    line.layer = &layer;
    line.material = &material;
    ModelData_Appearance appearance = DWGModelG_StyleResolver::MaterialAppearance(line, 1.0f, stack);
    ASSERT_TRUE(appearance.HasMaterial());
    EXPECT_FLOAT_EQ(appearance.Material().DiffuseColor().R(), static_cast<float>(0x10 / 255.0));
    EXPECT_FLOAT_EQ(appearance.Material().DiffuseColor().B(), static_cast<float>(0x30 / 255.0));

    // Channels other than the plain ones keep the layer's colour.
    material.channelFlags = 3u;
    appearance = DWGModelG_StyleResolver::MaterialAppearance(line, 1.0f, stack);
    EXPECT_FLOAT_EQ(appearance.Material().DiffuseColor().R(), 1.0f);
    material.illuminationModel = 1u;
    appearance = DWGModelG_StyleResolver::MaterialAppearance(line, 1.0f, stack);
    EXPECT_FLOAT_EQ(appearance.Material().DiffuseColor().R(), static_cast<float>(0x10 / 255.0));
}

TEST_F(StyleResolverTest, LineTypesAreClassifiedByTheFirstMatchingName)
{
    struct Case
    {
        const char* name;
        uint32_t code;
    };
    const Case cases[] = {
        {"Continuous", 1},      {"ACAD_ISO02W100", 2}, {"center", 1},       {"CENTER", 11},
        {"CENTERX2", 11},       {"CENTER2", 10},       {"CENTER2DASHED", 10}, {"xHIDDENy", 12},
        {"DASHDOTX2", 4},       {"DASHED", 2},         {"ISO07", 3},        {"JIS_02_0.7", 12},
        {"PHANTOM2", 13},       {"DIVIDE", 5},         {"AXLED", 11},       {"BORDER", 1},
        {"", 1},
        // Names met again, right after themselves or later, and names longer
        // than the one the classification keeps.
        {"DASHED", 2},          {"DASHED", 2},         {"CENTER", 11},      {"DASHED", 2},
        {"A_LINE_TYPE_NAME_OF_SEVENTY_CHARACTERS_THAT_ENDS_WITH_THE_WORD_PHANTOM", 13},
        {"A_LINE_TYPE_NAME_OF_SEVENTY_CHARACTERS_THAT_ENDS_WITH_THE_WORD_HIDDENX", 12},
        {"A_LINE_TYPE_NAME_OF_SEVENTY_CHARACTERS_THAT_ENDS_WITH_THE_WORD_PHANTOM", 13},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DWGModelG_StyleResolver::ClassifyLineType(objects.LineType(c.name)), c.code) << c.name;
    }
}

TEST_F(StyleResolverTest, LineTypeAndWeightByMode)
{
    auto& dashed = objects.LineType("DASHED");
    auto& hidden = objects.LineType("HIDDEN");
    auto& layer = objects.Layer("L");
    layer.layerLineType = &hidden;
    layer.lineWeight.millimetres = 0.7;
    auto& line = objects.Make<DWGSchema_Line>();
    line.layer = &layer;
    line.lineType = &dashed;

    line.lineTypeMode = DWGSchema_Object::ByLayer;
    EXPECT_EQ(DWGModelG_StyleResolver::ResolveLineType(line, stack), 12u);
    line.lineTypeMode = DWGSchema_Object::Explicit;
    EXPECT_EQ(DWGModelG_StyleResolver::ResolveLineType(line, stack), 2u);
    line.lineTypeMode = DWGSchema_Object::Continuous;
    EXPECT_EQ(DWGModelG_StyleResolver::ResolveLineType(line, stack), 1u);
    line.lineTypeMode = DWGSchema_Object::ByBlock;
    EXPECT_EQ(DWGModelG_StyleResolver::ResolveLineType(line, stack), 2u);
    auto& insert = objects.Insert(nullptr);
    insert.lineTypeMode = DWGSchema_Object::Continuous;
    stack.Push(&insert);
    EXPECT_EQ(DWGModelG_StyleResolver::ResolveLineType(line, stack), 1u);

    line.lineWeight = {1.4, DWGSchema_LineWeight::Default};
    EXPECT_DOUBLE_EQ(DWGModelG_StyleResolver::ResolveLineWeight(line, stack), 0.25);
    line.lineWeight.kind = DWGSchema_LineWeight::Explicit;
    EXPECT_DOUBLE_EQ(DWGModelG_StyleResolver::ResolveLineWeight(line, stack), 1.4);
    line.lineWeight.kind = DWGSchema_LineWeight::ByLayer;
    EXPECT_DOUBLE_EQ(DWGModelG_StyleResolver::ResolveLineWeight(line, stack), 0.7);
    insert.lineWeight = {0.35, DWGSchema_LineWeight::Explicit};
    line.lineWeight.kind = DWGSchema_LineWeight::ByBlock;
    EXPECT_DOUBLE_EQ(DWGModelG_StyleResolver::ResolveLineWeight(line, stack), 0.35);
    EXPECT_EQ(stack.Size(), 1u);
}

TEST_F(StyleResolverTest, DrawingAppearanceAlwaysCarriesLineProperties)
{
    auto& line = objects.Make<DWGSchema_Line>();
    line.color.kind = DWGSchema_EntityColor::ByLayer;
    line.lineWeight = {0.5, DWGSchema_LineWeight::Explicit};
    const ModelData_Appearance appearance = DWGModelG_StyleResolver::DrawingAppearance(line, stack);
    ASSERT_TRUE(appearance.HasLineProperties());
    EXPECT_FALSE(appearance.HasColor());
    EXPECT_FLOAT_EQ(appearance.LineProperties().Width(), 0.5f);

    auto& layer = objects.Layer("Red", DWGSchema_FullColor::ColorIndex, {255, 0, 0, 255});
    layer.lineWeight.kind = DWGSchema_LineWeight::Default;
    layer.lineWeight.millimetres = 2.0;
    const ModelData_Appearance fromLayer = DWGModelG_StyleResolver::AppearanceFromRGB(layer);
    ExpectColor(fromLayer, 255, 0, 0, 1.0f);
    EXPECT_FLOAT_EQ(fromLayer.LineProperties().Width(), 0.25f);
    EXPECT_EQ(fromLayer.LineProperties().PatternCode(), ModelData_LineProperties::kSolid);
}

} // namespace
