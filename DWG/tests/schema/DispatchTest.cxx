/*
 * Checks the order in which objects announce themselves and their children to a visitor. CallsOf
 * runs Accept on a recording visitor: a leaf records one name, a container an enter and a leave
 * entry around what it visited. The descend flag sets the visitor's answer to enter and so decides
 * whether children are visited; leave is recorded either way. Other tests fix the key order of
 * dictionary entries and the defaults of a fresh object.
 */
#include <gtest/gtest.h>

#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_BlockReference.hxx"
#include "DWGSchema_Dictionary.hxx"
#include "DWGSchema_Insert.hxx"
#include "DWGSchema_LType.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_MInsertBlock.hxx"
#include "DWGSchema_MLineStyle.hxx"
#include "DWGSchema_Material.hxx"
#include "RecordingVisitor.hxx"

using namespace morva;
using namespace morva::internal;
using Calls = std::vector<std::string>;

namespace {

template <typename T>
Calls CallsOf(const T& object, bool descend = true)
{
    // A new visitor for each call keeps repeated visits of the same object from running together
    // in one list.
    dwgtest::RecordingVisitor visitor(descend);
    object.Accept(visitor);
    return visitor.calls;
}

} // namespace

TEST(DispatchTest, LeafClassesCallExactlyTheirOwnSlot)
{
    EXPECT_EQ(CallsOf(DWGSchema_Layer()), Calls{"DWGSchema_Layer"});
    EXPECT_EQ(CallsOf(DWGSchema_LType()), Calls{"DWGSchema_LType"});
    EXPECT_EQ(CallsOf(DWGSchema_MLineStyle()), Calls{"DWGSchema_MLineStyle"});
    EXPECT_EQ(CallsOf(DWGSchema_Material()), Calls{"DWGSchema_Material"});
}

TEST(DispatchTest, BlockHeaderVisitsChildrenOnlyWhenEnterSaysSo)
{
    DWGSchema_BlockHeader block;
    DWGSchema_Layer a;
    DWGSchema_LType b;
    block.children = {&a, &b};
    EXPECT_EQ(CallsOf(block),
              (Calls{"enter DWGSchema_BlockHeader", "DWGSchema_Layer", "DWGSchema_LType", "leave DWGSchema_BlockHeader"}));
    EXPECT_EQ(CallsOf(block, false), (Calls{"enter DWGSchema_BlockHeader", "leave DWGSchema_BlockHeader"}));
}

TEST(DispatchTest, InsertVisitsItsBlockButNeverItsAttributes)
{
    DWGSchema_BlockHeader block;
    DWGSchema_Layer attribute;
    DWGSchema_Insert insert;
    insert.attributes = {&attribute};
    // The attribute is already set here, so the empty stretch between enter and leave shows that
    // it is skipped. The absent block adds no entry either.
    EXPECT_EQ(CallsOf(insert), (Calls{"enter DWGSchema_Insert", "leave DWGSchema_Insert"}));
    insert.blockHeader = &block;
    EXPECT_EQ(CallsOf(insert), (Calls{"enter DWGSchema_Insert", "enter DWGSchema_BlockHeader",
                                      "leave DWGSchema_BlockHeader", "leave DWGSchema_Insert"}));
}

TEST(DispatchTest, BlockReferencesVisitTheBlockThenTheAssociatedObject)
{
    DWGSchema_BlockHeader block;
    DWGSchema_Layer notAViewport;
    DWGSchema_BlockReference reference;
    reference.blockHeader = &block;
    EXPECT_EQ(CallsOf(reference), (Calls{"enter DWGSchema_BlockReference", "enter DWGSchema_BlockHeader",
                                         "leave DWGSchema_BlockHeader", "leave DWGSchema_BlockReference"}));
    // The associated object need not be a viewport: a layer is accepted too, and it records a
    // single plain name that is easy to place.
    reference.associatedViewport = &notAViewport;
    // Two enters, two leaves and the layer make five. The block's leave is at index 2, so index 3
    // puts the associated object after the block and before the reference's own leave.
    EXPECT_EQ(CallsOf(reference).size(), 5u);
    EXPECT_EQ(CallsOf(reference)[3], "DWGSchema_Layer");

    DWGSchema_MInsertBlock minsert;
    minsert.associatedViewport = &notAViewport;
    // No block is set, so the associated object is visited alone.
    EXPECT_EQ(CallsOf(minsert), (Calls{"enter DWGSchema_MInsertBlock", "DWGSchema_Layer", "leave DWGSchema_MInsertBlock"}));
    EXPECT_EQ(CallsOf(minsert, false), (Calls{"enter DWGSchema_MInsertBlock", "leave DWGSchema_MInsertBlock"}));
}

TEST(DispatchTest, DictionaryVisitsEntriesInByteOrderAndSkipsNulls)
{
    DWGSchema_Layer layer;
    DWGSchema_LType lineType;
    DWGSchema_Dictionary dictionary;
    // Added in descending order; "B" has no object.
    dictionary.entries.emplace("c", &layer);
    dictionary.entries.emplace("B", nullptr);
    dictionary.entries.emplace("A", &lineType);
    // "A" is 0x41, "B" 0x42 and "c" 0x63, so the line type comes before the layer although it was
    // added last. "B" leaves no trace in the list.
    EXPECT_EQ(CallsOf(dictionary), (Calls{"enter DWGSchema_Dictionary", "DWGSchema_LType", "DWGSchema_Layer",
                                          "leave DWGSchema_Dictionary"}));
    // Byte-wise: upper case before lower case, a prefix before its extensions,
    // high bytes after ASCII.
    DWGSchema_Dictionary order;
    // Null objects will do, as just the keys are read back. "Z" is 0x5A, "a" is 0x61 and the last
    // name begins with 0xC3. Bytes must compare as unsigned for this: as a signed char, 0xC3 is
    // negative and would sort first.
    for (const char* name : {"\xC3\xA9", "ab", "a", "Z"}) {
        order.entries.emplace(name, nullptr);
    }
    std::vector<std::string> names;
    for (const auto& e : order.entries) {
        names.emplace_back(e.first.c_str());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Z", "a", "ab", "\xC3\xA9"}));
}

TEST(DispatchTest, FreshObjectsCarryTheHeaderDefaults)
{
    const DWGSchema_Layer object;
    EXPECT_EQ(object.handle, 0u);
    EXPECT_EQ(object.color.kind, DWGSchema_EntityColor::ByLayer);
    // The rgba field has a definite value even while the kind is ByLayer.
    EXPECT_EQ(object.color.rgba.Packed(), 0xFF000000u);
    EXPECT_EQ(object.lineWeight.kind, DWGSchema_LineWeight::Default);
    EXPECT_EQ(object.lineWeight.millimetres, 0.0);
    EXPECT_TRUE(object.visible);
    EXPECT_EQ(object.material, nullptr);
    EXPECT_EQ(object.layer, nullptr);
    EXPECT_EQ(object.lineType, nullptr);
    EXPECT_EQ(object.lineTypeMode, 0u);
    EXPECT_EQ(object.materialMode, 0u);
}
