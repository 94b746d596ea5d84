// Visitor dispatch of proxy entities and their graphics records.
#include <gtest/gtest.h>

#include "DWGSchema_ProxyEntity.hxx"
#include "DWGSchema_ProxyGraphicCircle.hxx"
#include "DWGSchema_ProxyGraphicCircularArc.hxx"
#include "DWGSchema_ProxyGraphicPolygon.hxx"
#include "DWGSchema_ProxyGraphicPolyline.hxx"
#include "DWGSchema_ProxyGraphicPolylineWithNormal.hxx"
#include "DWGSchema_ProxyGraphicPopModelXForm.hxx"
#include "DWGSchema_ProxyGraphicPushModelXForm.hxx"
#include "DWGSchema_ProxyGraphicSubentColor.hxx"
#include "DWGSchema_ProxyGraphicSubentFillOn.hxx"
#include "DWGSchema_ProxyGraphicSubentLayer.hxx"
#include "DWGSchema_ProxyGraphicSubentLineType.hxx"
#include "DWGSchema_ProxyGraphicSubentLineWeight.hxx"
#include "DWGSchema_ProxyGraphicSubentMarker.hxx"
#include "DWGSchema_ProxyGraphicSubentThickness.hxx"
#include "DWGSchema_ProxyGraphicSubentTrueColor.hxx"
#include "DWGSchema_ProxyGraphicUnicodeText.hxx"
#include "DWGSchema_ProxyGraphicUnicodeText2.hxx"
#include "DWGSchema_ProxyGraphicUnknownEntity.hxx"
#include "RecordingVisitor.hxx"

using namespace morva;
using namespace morva::internal;
using Calls = std::vector<std::string>;

namespace {

// Lets the object call back into a new recorder and returns what was recorded, in order. The lists
// expected here hold plain names without enter or leave entries.
template <typename T>
Calls CallsOf(const T& object)
{
    dwgtest::RecordingVisitor visitor;
    object.Accept(visitor);
    return visitor.calls;
}

} // namespace

// Comparing the whole list, instead of looking for one name, also catches a record that calls a
// second slot besides its own.
TEST(ProxyDispatch, EveryRecordCallsExactlyItsOwnSlot)
{
    EXPECT_EQ(CallsOf(DWGSchema_ProxyGraphicCircle()), Calls{"DWGSchema_ProxyGraphicCircle"});
    EXPECT_EQ(CallsOf(DWGSchema_ProxyGraphicCircularArc()), Calls{"DWGSchema_ProxyGraphicCircularArc"});
    EXPECT_EQ(CallsOf(DWGSchema_ProxyGraphicPolyline()), Calls{"DWGSchema_ProxyGraphicPolyline"});
    EXPECT_EQ(CallsOf(DWGSchema_ProxyGraphicPolygon()), Calls{"DWGSchema_ProxyGraphicPolygon"});
    EXPECT_EQ(CallsOf(DWGSchema_ProxyGraphicSubentColor()), Calls{"DWGSchema_ProxyGraphicSubentColor"});
    EXPECT_EQ(CallsOf(DWGSchema_ProxyGraphicSubentLayer()), Calls{"DWGSchema_ProxyGraphicSubentLayer"});
    EXPECT_EQ(CallsOf(DWGSchema_ProxyGraphicSubentLineType()), Calls{"DWGSchema_ProxyGraphicSubentLineType"});
    EXPECT_EQ(CallsOf(DWGSchema_ProxyGraphicSubentMarker()), Calls{"DWGSchema_ProxyGraphicSubentMarker"});
    EXPECT_EQ(CallsOf(DWGSchema_ProxyGraphicSubentFillOn()), Calls{"DWGSchema_ProxyGraphicSubentFillOn"});
    EXPECT_EQ(CallsOf(DWGSchema_ProxyGraphicSubentTrueColor()), Calls{"DWGSchema_ProxyGraphicSubentTrueColor"});
    EXPECT_EQ(CallsOf(DWGSchema_ProxyGraphicSubentLineWeight()), Calls{"DWGSchema_ProxyGraphicSubentLineWeight"});
    EXPECT_EQ(CallsOf(DWGSchema_ProxyGraphicSubentThickness()), Calls{"DWGSchema_ProxyGraphicSubentThickness"});
    EXPECT_EQ(CallsOf(DWGSchema_ProxyGraphicPushModelXForm()), Calls{"DWGSchema_ProxyGraphicPushModelXForm"});
    EXPECT_EQ(CallsOf(DWGSchema_ProxyGraphicPopModelXForm()), Calls{"DWGSchema_ProxyGraphicPopModelXForm"});
    // The polyline with a normal must not report itself as the plain polyline, so that a visitor
    // can treat the two apart. The same holds for the two text records below.
    EXPECT_EQ(CallsOf(DWGSchema_ProxyGraphicPolylineWithNormal()),
              Calls{"DWGSchema_ProxyGraphicPolylineWithNormal"});
    EXPECT_EQ(CallsOf(DWGSchema_ProxyGraphicUnicodeText()), Calls{"DWGSchema_ProxyGraphicUnicodeText"});
    EXPECT_EQ(CallsOf(DWGSchema_ProxyGraphicUnicodeText2()), Calls{"DWGSchema_ProxyGraphicUnicodeText2"});
    // An unknown record calls nothing, so a visitor does not learn of it. The next test shows that
    // it does not stop the records after it either.
    EXPECT_EQ(CallsOf(DWGSchema_ProxyGraphicUnknownEntity()), Calls{});
}

TEST(ProxyDispatch, ProxyEntityComesBeforeItsRecordsInOrder)
{
    DWGSchema_ProxyEntity proxy;
    // A proxy without records still reports itself, once.
    EXPECT_EQ(CallsOf(proxy), Calls{"DWGSchema_ProxyEntity"});

    proxy.records.push_back(Base_MakeHandled<DWGSchema_ProxyGraphicSubentColor>());
    proxy.records.push_back(Base_MakeHandled<DWGSchema_ProxyGraphicUnknownEntity>());
    // Adds an empty handle. Accept has to pass over it without following it and still reach the
    // circle behind it.
    proxy.records.emplace_back();
    proxy.records.push_back(Base_MakeHandled<DWGSchema_ProxyGraphicCircle>());
    // Of the four elements, index 1 is unknown and index 2 empty, so the proxy's own name is
    // followed by indices 0 and 3 only. There is no closing entry: a visitor is not told where the
    // records of a proxy end.
    EXPECT_EQ(CallsOf(proxy), (Calls{"DWGSchema_ProxyEntity", "DWGSchema_ProxyGraphicSubentColor",
                                     "DWGSchema_ProxyGraphicCircle"}));
}

TEST(ProxyDispatch, FreshRecordsAreZeroButTheTrueColoursAlpha)
{
    const DWGSchema_ProxyGraphicSubentTrueColor color;
    // A fresh record selects the bytes and not the index. Those bytes give opaque black, as the
    // alpha in the last place is 255.
    EXPECT_EQ(color.kind, DWGSchema_ProxyGraphicSubentTrueColor::ColorBytes);
    EXPECT_EQ(color.colorIndex, 0);
    EXPECT_EQ(color.colorBytes, (std::array<uint8_t, 4>{0, 0, 0, 255}));
    const DWGSchema_ProxyGraphicPushModelXForm push;
    // The matrix starts as all zeros and not as the identity, so a push record has to be filled
    // before it works as a neutral transform.
    for (double v : push.matrix) {
        EXPECT_EQ(v, 0.0);
    }
    const DWGSchema_ProxyGraphicUnicodeText2 text;
    EXPECT_TRUE(text.text.IsEmpty());
    // The empty braces give seven false values, so the comparison covers each flag.
    EXPECT_EQ(text.flags, (std::array<bool, 7>{}));
    EXPECT_EQ(text.handle, 0u);
}
