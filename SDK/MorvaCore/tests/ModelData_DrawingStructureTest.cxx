/*
 * Checks how drawings, layers, sheets and views hold what is added to them, using only their
 * public calls. Nulls passed to an add call must be left out without taking an index, the rest
 * must keep the order of addition, and reading one past the end must give a null object. Grouping
 * by appearance and paper sizes are checked as well. Each test builds its own objects, so the
 * tests can run in any order.
 */
#include <gtest/gtest.h>

#include "ModelData_Drawing.hxx"
#include "ModelData_DrawingCurveSet.hxx"
#include "ModelData_DrawingLayerImpl.hxx"
#include "ModelData_DrawingPointSet.hxx"

namespace morva {
namespace {

// Green and blue stay 0, so two results are equal exactly when their red values are. Each call
// constructs a new appearance, which lets the tests tell equality of value from identity of
// object.
ModelData_Appearance Colour(float red)
{
    return ModelData_Appearance(ModelData_Color(red, 0.0f, 0.0f));
}

TEST(ModelData_DrawingViewTest, ElementsKeepTheirOrderAndNullsAreLeftOut)
{
    ModelData_DrawingView view;
    const ModelData_DrawingCurveSet curves;
    const ModelData_DrawingPointSet points;
    view.Add(curves);
    // A default-constructed element is null. It takes no index, so points lands at 1 and not at 2.
    view.Add(ModelData_DrawingElement());
    view.Add(points);
    // The fatal form stops the test here if the count is wrong, before the elements are read by
    // index.
    ASSERT_EQ(view.NumberOfElements(), 2u);
    EXPECT_EQ(view.Element(0), curves);
    EXPECT_EQ(view.Element(1), points);
    EXPECT_TRUE(view.Element(2).IsNull());
}

TEST(ModelData_DrawingViewTest, ElementsAreGroupedUnderEqualAppearances)
{
    ModelData_DrawingView view;
    // All three are default-constructed, yet they must count as different elements, or recording b
    // would overwrite the appearance of a.
    const ModelData_DrawingCurveSet a, b, c;
    view.SetElementAppearance(a, Colour(1.0f));
    view.SetElementAppearance(b, Colour(0.5f));
    view.SetElementAppearance(c, Colour(1.0f)); // an equal appearance, another object
    EXPECT_EQ(view.ElementAppearance(a), Colour(1.0f));
    EXPECT_EQ(view.ElementAppearance(b), Colour(0.5f));
    const auto& groups = view.ElementsByAppearance();
    // Three records make two groups, in the order in which their appearances were first recorded:
    // red 1.0 with a and c, then red 0.5 with b.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].second, (std::vector<ModelData_DrawingElement>{a, c}));
    EXPECT_EQ(groups[1].second, (std::vector<ModelData_DrawingElement>{b}));
    // An element that was never recorded has a null appearance.
    EXPECT_TRUE(view.ElementAppearance(ModelData_DrawingPointSet()).IsNull());
}

TEST(ModelData_DrawingViewTest, RecordingAgainMovesTheElement)
{
    ModelData_DrawingView view;
    const ModelData_DrawingCurveSet a;
    view.SetElementAppearance(a, Colour(1.0f));
    view.SetElementAppearance(a, Colour(0.5f));
    EXPECT_EQ(view.ElementAppearance(a), Colour(0.5f));
    // The group for red 1.0 stays at index 0 although its only element has left, so the group for
    // red 0.5 is found at index 1.
    EXPECT_TRUE(view.ElementsByAppearance()[0].second.empty());
    EXPECT_EQ(view.ElementsByAppearance()[1].second.size(), 1u);
    // Recording a null appearance takes the element out of its group, and the lookup then gives
    // null again.
    view.SetElementAppearance(a, ModelData_Appearance());
    EXPECT_TRUE(view.ElementAppearance(a).IsNull());
    EXPECT_TRUE(view.ElementsByAppearance()[1].second.empty());
}

TEST(ModelData_DrawingLayerTest, LayerHoldsItsElementsAppearanceAndVisibility)
{
    ModelData_DrawingLayer layer(Base_UTF16String("Walls"));
    EXPECT_EQ(layer.Name(), Base_UTF16String("Walls"));
    EXPECT_TRUE(layer.IsVisible());
    EXPECT_TRUE(layer.Appearance().IsNull());
    layer.SetIsVisible(false);
    layer.SetAppearance(Colour(1.0f));
    const ModelData_DrawingCurveSet curves;
    // Adding through the implementation object must be visible through the layer: this is the one
    // element counted below.
    layer.LayerImpl()->Add(curves);
    layer.Add(ModelData_DrawingElement());
    // Copied after all the changes, so the copy must show the hidden state, the appearance and the
    // single element.
    const ModelData_DrawingLayer copy = layer;
    EXPECT_FALSE(copy.IsVisible());
    EXPECT_EQ(copy.Appearance(), Colour(1.0f));
    ASSERT_EQ(copy.NumberOfElements(), 1u);
    EXPECT_EQ(copy.Elements()[0], curves);

    // Without a name the layer is null, unlike the one above, but its queries still answer: no
    // implementation object and 0 elements.
    const ModelData_DrawingLayer none;
    EXPECT_TRUE(none.IsNull());
    EXPECT_EQ(none.LayerImpl(), nullptr);
    EXPECT_EQ(none.NumberOfElements(), 0u);
}

TEST(ModelData_DrawingSheetTest, StandardSizesGiveTheirSidesByOrientation)
{
    struct Case
    {
        ModelData_DrawingSheet::PaperSizeType size;
        ModelData_DrawingSheet::OrientationType orientation;
        double width;
        double height;
    };
    // Sides are in millimetres. Landscape swaps them, so A4 goes from 210 x 297 to 297 x 210; ANSI
    // A is 8.5 x 11 inches, and 8.5 * 25.4 = 215.9. Values outside the enumeration, 42 and -3,
    // must give 0 x 0 just as Undefined does.
    const Case cases[] = {
        {ModelData_DrawingSheet::ISO_A4, ModelData_DrawingSheet::Portrait, 210.0, 297.0},
        {ModelData_DrawingSheet::ISO_A4, ModelData_DrawingSheet::Landscape, 297.0, 210.0},
        {ModelData_DrawingSheet::ISO_A0, ModelData_DrawingSheet::Portrait, 841.0, 1189.0},
        {ModelData_DrawingSheet::ANSI_A, ModelData_DrawingSheet::Portrait, 215.9, 279.4},
        {ModelData_DrawingSheet::ANSI_E, ModelData_DrawingSheet::Landscape, 1117.6, 863.6},
        {ModelData_DrawingSheet::Undefined, ModelData_DrawingSheet::Portrait, 0.0, 0.0},
        {static_cast<ModelData_DrawingSheet::PaperSizeType>(42), ModelData_DrawingSheet::Portrait, 0.0, 0.0},
        {static_cast<ModelData_DrawingSheet::PaperSizeType>(-3), ModelData_DrawingSheet::Portrait, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        ModelData_DrawingSheet sheet;
        sheet.SetStandardSheetSize(c.size, c.orientation);
        // Holds for the undefined sizes too: a sheet set through the standard call does not become
        // custom, even when its sides are 0.
        EXPECT_FALSE(sheet.IsCustomSize());
        EXPECT_EQ(sheet.Orientation(), c.orientation);
        EXPECT_DOUBLE_EQ(sheet.Width(), c.width) << c.size;
        EXPECT_DOUBLE_EQ(sheet.Height(), c.height) << c.size;
    }
}

TEST(ModelData_DrawingSheetTest, CustomSizeAndViews)
{
    ModelData_DrawingSheet sheet;
    // Only 0.1 wider than A4 portrait, yet the paper size must stay Undefined and the width must
    // not be rounded to 210.
    sheet.SetCustomSheetSize(210.1, 297.0);
    EXPECT_TRUE(sheet.IsCustomSize());
    EXPECT_EQ(sheet.PaperSize(), ModelData_DrawingSheet::Undefined);
    EXPECT_DOUBLE_EQ(sheet.Width(), 210.1);
    EXPECT_DOUBLE_EQ(sheet.Height(), 297.0);

    const ModelData_DrawingView view;
    sheet.AddView(view);
    // A view made from a null pointer is left out, so the count stays 1 and index 1 is already
    // past the end.
    sheet.AddView(ModelData_DrawingView(nullptr));
    ASSERT_EQ(sheet.NumberOfViews(), 1u);
    EXPECT_EQ(sheet.View(0), view);
    EXPECT_TRUE(sheet.View(1).IsNull());
}

TEST(ModelData_DrawingTest, LayersAndSheetsInOrderOfAddition)
{
    ModelData_Drawing drawing;
    const ModelData_DrawingLayer first(Base_UTF16String("0")), second(Base_UTF16String("A"));
    drawing.AddLayer(first);
    drawing.AddLayer(ModelData_DrawingLayer());
    drawing.AddLayer(second);
    const ModelData_DrawingSheet model, paper;
    // Added in the reverse of their declaration, so the comparison below shows that the order of
    // addition decides.
    drawing.AddSheet(paper);
    drawing.AddSheet(model);
    EXPECT_EQ(drawing.Layers(), (std::vector<ModelData_DrawingLayer>{first, second}));
    EXPECT_EQ(drawing.Sheets(), (std::vector<ModelData_DrawingSheet>{paper, model}));
    // A drawing made from a null pointer can still be asked for its sheets and reports 0.
    EXPECT_EQ(ModelData_Drawing(nullptr).NumberOfSheets(), 0u);
}

} // namespace
} // namespace morva
