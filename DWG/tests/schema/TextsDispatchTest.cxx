// Visitor dispatch of texts, attributes, MTexts and leaders, and the registry
// entries that reach their drivers.
#include <gtest/gtest.h>

#include "DWGRM_DriverRegistry.hxx"
#include "DWGSchema_AttDef.hxx"
#include "DWGSchema_AttRib.hxx"
#include "DWGSchema_Leader.hxx"
#include "DWGSchema_MLeader.hxx"
#include "DWGSchema_MText.hxx"
#include "DWGSchema_Text.hxx"
#include "DWGBase_ClassName.hxx"
#include "RecordingVisitor.hxx"

using namespace morva;
using namespace morva::internal;
using Calls = std::vector<std::string>;

namespace {

// Returns the slots that a single Accept call reached, in order, using a new visitor each time so
// that results do not mix.
template <typename T>
Calls CallsOf(const T& object)
{
    dwgtest::RecordingVisitor visitor;
    object.Accept(visitor);
    return visitor.calls;
}

} // namespace

TEST(TextsDispatchTest, EachClassCallsOnlyItsOwnSlot)
{
    // The attribute classes derive from the text but have slots of their own.
    EXPECT_EQ(CallsOf(DWGSchema_Text()), Calls{"DWGSchema_Text"});
    // Without an Accept of its own, an attribute would inherit the text's and "DWGSchema_Text"
    // would turn up here.
    EXPECT_EQ(CallsOf(DWGSchema_AttRib()), Calls{"DWGSchema_AttRib"});
    EXPECT_EQ(CallsOf(DWGSchema_AttDef()), Calls{"DWGSchema_AttDef"});
    EXPECT_EQ(CallsOf(DWGSchema_MText()), Calls{"DWGSchema_MText"});
    EXPECT_EQ(CallsOf(DWGSchema_Leader()), Calls{"DWGSchema_Leader"});
    EXPECT_EQ(CallsOf(DWGSchema_MLeader()), Calls{"DWGSchema_MLeader"});
}

TEST(TextsDispatchTest, AnAttributesMultiLineTextIsNotVisited)
{
    DWGSchema_AttRib attribute;
    attribute.multiLineText = Base_MakeHandled<DWGSchema_MText>();
    // The attribute holds a real MText, so the single name means a skipped child and not an absent
    // one. A visitor that needs the MText must read it from the attribute.
    EXPECT_EQ(CallsOf(attribute), Calls{"DWGSchema_AttRib"});
}

TEST(TextsDispatchTest, FreshObjectsAreEmpty)
{
    const DWGSchema_Text text;
    // One condition covers all the fields, so a single set field fails it, though the message will
    // not say which.
    EXPECT_FALSE(text.elevation || text.obliqueAngle || text.rotation || text.widthFactor || text.generation
                 || text.horizontalAlignment || text.verticalAlignment || text.alignmentPoint);
    const DWGSchema_MText mtext;
    EXPECT_FALSE(mtext.background || mtext.referenceHeight || mtext.columnData);
    const DWGSchema_MLeader mleader;
    EXPECT_EQ(mleader.leaderLineColor.kind, DWGSchema_FullColor::None);
    // The rgba value is not zero although the kind is None, so rgba alone cannot tell that no
    // colour is set.
    EXPECT_EQ(mleader.leaderLineColor.rgba.Packed(), 0xFF000000u);
    EXPECT_EQ(mleader.arrowhead, nullptr);
    EXPECT_TRUE(mleader.leaderRoots.empty());
}

TEST(TextsDispatchTest, RegistriesMakeTheirClasses)
{
    struct Case
    {
        uint16_t type;
        const char* className;
    };
    const Case cases[] = {{1, "DWGSchema_Text"},  {2, "DWGSchema_AttRib"}, {3, "DWGSchema_AttDef"},
                          {44, "DWGSchema_MText"}, {45, "DWGSchema_Leader"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const DWGRM_BaseDriver* driver = DWGRM_DriverRegistry::Instance().Find(c.type);
        // An assertion that ends the test is needed, because the next lines follow the pointer.
        // The remaining cases are then not run.
        ASSERT_NE(driver, nullptr);
        Base_Handle<DWGSchema_Object> object;
        // Create fills a handle to the base class, so the static type says nothing about which
        // class was made.
        driver->Create(object);
        ASSERT_TRUE(object);
        const DWGSchema_Object& created = *object;
        // Applied to a reference to a polymorphic object, typeid gives the class of the object
        // itself and not DWGSchema_Object, which is what makes this check meaningful.
        EXPECT_EQ(DWGBase_ClassName(typeid(created)), c.className);
    }
    // The multi-leader's class record names it "AcDbMLeader" (DXF name
    // MULTILEADER) in every version's files.
    const DWGRM_BaseDriver* driver = DWGRM_CustomClassDriverRegistry::Instance().Find("AcDbMLeader");
    ASSERT_NE(driver, nullptr);
    Base_Handle<DWGSchema_Object> object;
    driver->Create(object);
    ASSERT_TRUE(object);
    const DWGSchema_Object& created = *object;
    EXPECT_EQ(DWGBase_ClassName(typeid(created)), "DWGSchema_MLeader");
}
