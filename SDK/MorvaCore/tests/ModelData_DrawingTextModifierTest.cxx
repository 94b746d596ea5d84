// Run modifiers of drawing texts: copies share one object, and a modifier
// read back through the base type keeps its kind and value.
#include <gtest/gtest.h>

#include <vector>

#include <ModelData_DrawingTextAlignModifier.hxx>
#include <ModelData_DrawingTextColorModifier.hxx>
#include <ModelData_DrawingTextFontModifier.hxx>
#include <ModelData_DrawingTextFontSizeModifier.hxx>
#include <ModelData_DrawingTextModeModifier.hxx>
#include <ModelData_DrawingTextSlantModifier.hxx>
#include <ModelData_DrawingTextStackModifier.hxx>
#include <ModelData_DrawingTextWidthModifier.hxx>

using namespace morva;

TEST(ModelData_DrawingTextModifier, CopiesShareTheRangeAndValue)
{
    ModelData_DrawingTextFontSizeModifier size(2, 7, 2.5f);
    // The element type is the base class, but the copy still refers to the object behind size, so
    // the changes below must show up in list[0].
    std::vector<ModelData_DrawingTextModifier> list{size};
    // The second argument is the end position and not a length: End() must give 4, where a length
    // of 4 from 2 would give 6.
    size.SetRange(2, 4);
    size.SetValue(3.0f);
    EXPECT_EQ(list[0].Begin(), 2u);
    EXPECT_EQ(list[0].End(), 4u);
    EXPECT_EQ(list[0].Type(), ModelData_DrawingTextModifier::FontSize);
    // The cast gets the kind back from the base type, and the value is the later 3.0 and not the
    // 2.5 given at construction.
    EXPECT_EQ(ModelData_DrawingTextFontSizeModifier::Cast(list[0]).Value(), 3.0f);
    EXPECT_EQ(list[0], size);
}

TEST(ModelData_DrawingTextModifier, CastToAnotherKindGivesANullModifier)
{
    const ModelData_DrawingTextModifier base = ModelData_DrawingTextWidthModifier(0, 1, 0.8f);
    const auto slant = ModelData_DrawingTextSlantModifier::Cast(base);
    EXPECT_TRUE(slant.IsNull());
    EXPECT_EQ(slant.Type(), ModelData_DrawingTextModifier::Undefined);
    // A getter on a null modifier gives a neutral value; the 0.8 of the width modifier must not
    // show through.
    EXPECT_EQ(slant.Value(), 0.0f);
    auto font = ModelData_DrawingTextFontModifier::Cast(base);
    font.SetFont("Arial"); // nothing to change
    EXPECT_TRUE(font.Font().IsEmpty());
    // The counterpart to the failed casts: the matching kind succeeds on the same base, so the
    // nulls above come from the difference in kind. Casting a null modifier gives null as well.
    EXPECT_FALSE(ModelData_DrawingTextWidthModifier::Cast(base).IsNull());
    EXPECT_TRUE(ModelData_DrawingTextWidthModifier::Cast(ModelData_DrawingTextModifier()).IsNull());
}

TEST(ModelData_DrawingTextModifier, DefaultConstructedKindsAreRealObjects)
{
    // Each concrete kind creates its object on default construction, so its getters report that
    // object's starting values.
    const ModelData_DrawingTextModeModifier mode;
    EXPECT_FALSE(mode.IsNull());
    EXPECT_TRUE(mode.IsEnabled());
    EXPECT_EQ(mode.Mode(), ModelData_DrawingTextModeModifier::Undefined);

    const ModelData_DrawingTextAlignModifier align;
    EXPECT_FALSE(align.IsNull());
    EXPECT_EQ(align.Align(), ModelData_DrawingTextAlignModifier::Undefined);

    const ModelData_DrawingTextStackModifier stack;
    EXPECT_EQ(stack.Type(), ModelData_DrawingTextModifier::Stack);
    EXPECT_EQ(stack.Scale(), 1.0f);
    EXPECT_EQ(stack.Position(), ModelData_DrawingTextStackModifier::Center);

    ModelData_DrawingTextColorModifier color;
    // Takes effect because color owns an object; on a null modifier a setter changes nothing, as
    // the font case above shows.
    color.SetColor(ModelData_Color(1.0f, 0.0f, 0.0f));
    const ModelData_DrawingTextModifier base = color;
    EXPECT_EQ(ModelData_DrawingTextColorModifier::Cast(base).Color(), ModelData_Color(1.0f, 0.0f, 0.0f));
}
