// The block, insert and table-record drivers on objects built value by
// value, per version: the forms of their fields and their exact consumption.
#include <gtest/gtest.h>

#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Dictionary.hxx"
#include "DWGSchema_Insert.hxx"
#include "DWGSchema_LType.hxx"
#include "DWGSchema_Layer.hxx"
#include "DWGSchema_MInsertBlock.hxx"
#include "DWGSchema_MLineStyle.hxx"
#include "DWGTest_CommonData.hxx"
#include "DWGTest_ObjectLoop.hxx"

using namespace morva::internal;
using namespace dwgtest;
namespace V = DWGRM_Version;

namespace {

// The list has values on both sides of each version test in the builders below: R2000 against the
// rest, before and since R2007, and since R2018. The tests loop over all of it, except the one
// that covers the R2000 range form alone.
const int32_t kVersions[] = {V::kR2000, V::kR2007, V::kR2010, V::kR2013, V::kR2018};

// T cannot be deduced from the arguments, so a call names the schema class it expects, as in
// Get<DWGSchema_Insert>(objects, 0x50).
template <typename T>
const T* Get(const DWGRM_HandleMap& objects, uint64_t handle)
{
    return DWGRM_FindAs<T>(objects, handle);
}

// Entity mode 2 puts the entity in model space, so no owner is set with it. The R2000 range test
// uses mode 0 with an owner instead, and whether a block keeps its children there depends on that
// difference.
DWGTest_EntityCommon InModelSpace()
{
    DWGTest_EntityCommon c;
    c.entityMode = 2;
    return c;
}

// A block header with its owned entities (R2000: first and last; later: the list).
DWGTest_ObjectImage BlockImage(int32_t v, uint64_t handle, const std::string& name, bool externalReference,
                               const std::vector<uint64_t>& owned, const std::string& path = "")
{
    DWGTest_ObjectImage image(v, 49, handle);
    DWGTest_WriteTableEntryPrelude(image, name, 1);
    // Of the five flags the third marks an external reference and the fifth is read back as
    // loaded. A swap of two of them would change their meaning without changing the length, so an
    // exact read would not show it.
    image.Data().WriteBit(false).WriteBit(false).WriteBit(externalReference).WriteBit(false).WriteBit(true);
    image.Handles().WriteHandle(3, handle + 1); // block entity
    // An external reference has neither owned handles nor a count. A list passed along with
    // externalReference is dropped: block 0x11 below is given 0x20 and must still come back
    // without children.
    if (!externalReference) {
        if (V::Is(v, V::kR2000)) {
            // The two ends stand for a whole range, and nothing here tells how many entities lie
            // between. {0x20, 0x25} writes these two handles; an empty list writes two null
            // handles, so the number of handles stays the same.
            image.Handles().WriteHandle(4, owned.empty() ? 0 : owned.front());
            image.Handles().WriteHandle(4, owned.empty() ? 0 : owned.back());
        } else {
            // The count goes to the data stream and the handles to the handle stream. The driver
            // must take as many handles as the count says, or each later reference would shift.
            image.Data().WriteBitLong(static_cast<uint32_t>(owned.size()));
            for (uint64_t h : owned) {
                image.Handles().WriteHandle(2, h);
            }
        }
    }
    image.Handles().WriteHandle(3, handle + 2); // end-block entity
    image.Data().Write3BitDouble(1, 2, 0);
    image.Strings().WriteText(path);
    image.Data().WriteRawChar(1).WriteRawChar(0); // one insert, then the end
    // The one non-zero byte above stands for one insert handle here. With a second insert handle
    // but no second byte, the driver would take that handle for the layout.
    image.Handles().WriteHandle(4, 0x90).WriteHandle(4, 0x91); // the insert, the layout
    image.Strings().WriteText("a block");
    image.Data().WriteBitLong(3).WriteBytes({1, 2, 3}); // preview
    // These three fields close the data since R2007. Written for R2000 as well, they would be left
    // unread and the exact count in the test would fail.
    if (V::Since(v, V::kR2007)) {
        image.Data().WriteBitShort(4).WriteBit(true).WriteRawChar(0);
    }
    return image;
}

// Writes an insert at (10, 20, 30) that refers to the given block. scaleBits is the two-bit code
// of the scale form and scaleValues must fit it: nothing for 11, one value for 10, three for 01
// and 00. Attributes are given by handle alone, so they resolve only if the caller adds such
// objects.
DWGTest_ObjectImage InsertImage(int32_t v, uint64_t handle, uint64_t block, const std::string& scaleBits,
                                const std::vector<double>& scaleValues, const std::vector<uint64_t>& attributes)
{
    DWGTest_ObjectImage image(v, 7, handle);
    DWGTest_WriteEntityPrelude(image, InModelSpace());
    image.Data().Write3BitDouble(10, 20, 30);
    image.Data().WriteBitString(scaleBits);
    if (scaleBits == "10") {
        image.Data().WriteRawDouble(scaleValues[0]);
    } else if (scaleBits == "01") {
        // Here x is 1 and takes no bits, so scaleValues[0] is not written. y and z have 1 as their
        // default: {1, 3, 0.5} writes 3 and 0.5.
        image.Data().WriteBitDoubleWithDefault(scaleValues[1], 1.0).WriteBitDoubleWithDefault(scaleValues[2], 1.0);
    } else if (scaleBits == "00") {
        image.Data().WriteRawDouble(scaleValues[0]);
        // The default is x in this form, not 1. In {2, 2, 2} y and z equal it; in {2, 5, -1} both
        // carry a value of their own.
        image.Data().WriteBitDoubleWithDefault(scaleValues[1], scaleValues[0]);
        image.Data().WriteBitDoubleWithDefault(scaleValues[2], scaleValues[0]);
    }
    image.Data().WriteBitDouble(0.25).Write3BitDouble(0, 0, 1);
    image.Handles().WriteHandle(5, block);
    // This bit decides whether attribute handles and a sequence end follow. With an empty list it
    // is the last thing written.
    image.Data().WriteBit(!attributes.empty());
    if (!attributes.empty()) {
        if (V::Is(v, V::kR2000)) {
            // With a single attribute, such as 0x51 in the scale test, first and last are the same
            // handle, written twice.
            image.Handles().WriteHandle(4, attributes.front()).WriteHandle(4, attributes.back());
        } else {
            image.Data().WriteBitLong(static_cast<uint32_t>(attributes.size()));
            for (uint64_t a : attributes) {
                image.Handles().WriteHandle(3, a);
            }
        }
        image.Handles().WriteHandle(3, handle + 0x100); // sequence end
    }
    return image;
}

} // namespace

TEST(InsertDriver, ScaleFormsAndAttributes)
{
    struct Case
    {
        std::string bits;
        std::vector<double> values;
        DWGBase_Point3d scale;
    };
    // The first and third rows give the same scale from different bits, since the form must not
    // show in the result. Rows with a different value per axis would reveal y and z swapped.
    const Case cases[] = {
        {"11", {}, {1, 1, 1}},
        {"10", {-2}, {-2, -2, -2}},
        {"01", {1, 1, 1}, {1, 1, 1}},
        {"01", {1, 3, 0.5}, {1, 3, 0.5}},
        {"00", {2, 2, 2}, {2, 2, 2}},
        {"00", {2, 5, -1}, {2, 5, -1}},
    };
    for (const int32_t v : kVersions) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(v) + " " + c.bits);
            // A new loop for each case keeps the count of exact inserts checked below at one.
            DWGTest_ObjectLoop loop(v);
            loop.Add(BlockImage(v, 0x40, "B", false, {}));
            DWGTest_ObjectImage attribute(v, 0x200, 0x51); // any object of another class
            DWGTest_WriteObjectPrelude(attribute);
            loop.Add(InsertImage(v, 0x50, 0x40, c.bits, c.values, {0x51}));
            const auto objects = loop.Read();
            const auto* insert = Get<DWGSchema_Insert>(objects, 0x50);
            ASSERT_NE(insert, nullptr);
            EXPECT_EQ(insert->scale.x, c.scale.x);
            EXPECT_EQ(insert->scale.y, c.scale.y);
            EXPECT_EQ(insert->scale.z, c.scale.z);
            EXPECT_EQ(insert->insertionPoint.z, 30.0);
            // The reference is compared by address: handle 0x40 must resolve to the very object
            // the map holds.
            EXPECT_EQ(insert->blockHeader, Get<DWGSchema_BlockHeader>(objects, 0x40));
            EXPECT_TRUE(insert->attributes.empty()); // 0x51 is not in the map
            EXPECT_EQ(loop.Consumed("DWGSchema_Insert").exact, 1u);
        }
    }
}

TEST(BlockHeaderDriver, OwnedEntitiesByVersionAndExternalReferences)
{
    for (const int32_t v : kVersions) {
        SCOPED_TRACE(v);
        DWGTest_ObjectLoop loop(v);
        loop.Add(BlockImage(v, 0x10, "B", false, {0x20, 0x25}));
        loop.Add(BlockImage(v, 0x11, "X", true, {0x20}, "other.dwg"));
        // Three inserts that say they are in model space.
        for (uint64_t h : {0x20, 0x22, 0x25}) {
            // 0x22 lies between 0x20 and 0x25 but is in no list, so later versions must leave it
            // out of the children of B.
            loop.Add(InsertImage(v, h, 0x11, "11", {}, {}));
        }
        const auto objects = loop.Read();
        const auto* block = Get<DWGSchema_BlockHeader>(objects, 0x10);
        ASSERT_NE(block, nullptr);
        std::vector<uint64_t> children;
        for (const auto* c : block->children) {
            children.push_back(c->handle);
        }
        // Later versions list 0x20 and 0x25. R2000 names the range 0x20 to
        // 0x25, and the cleaner then keeps none: the entities say they are in
        // model space, not in B.
        if (V::Is(v, V::kR2000)) {
            EXPECT_EQ(children, (std::vector<uint64_t>{}));
        } else {
            EXPECT_EQ(children, (std::vector<uint64_t>{0x20, 0x25}));
        }
        const auto* xref = Get<DWGSchema_BlockHeader>(objects, 0x11);
        EXPECT_TRUE(xref->children.empty());
        EXPECT_EQ(std::string(xref->externalReferencePath.c_str()), "other.dwg");
        EXPECT_EQ(block->basePoint.y, 2.0);
        EXPECT_TRUE(block->loaded);
        // Both blocks are counted, so the shorter external reference must end exactly too.
        EXPECT_EQ(loop.Consumed("DWGSchema_BlockHeader").exact, 2u);
    }
}

TEST(BlockHeaderDriver, R2000RangeKeepsTheEntitiesThatNameTheBlock)
{
    const int32_t v = V::kR2000;
    DWGTest_ObjectLoop loop(v);
    // Block 0x10 is neither of these two spaces, while 0x30 is the owner of insert 0x22 below. All
    // three inserts lie in the range 0x20 to 0x25; 0x20 and 0x25 name the block and stay, 0x22
    // names 0x30 and is dropped.
    loop.spaces = {0x30, 0x31};
    loop.Add(BlockImage(v, 0x10, "B", false, {0x20, 0x25}));
    const uint64_t owners[] = {0x10, 0x30, 0x10};
    const uint64_t handles[] = {0x20, 0x22, 0x25};
    for (int i = 0; i < 3; ++i) {
        DWGTest_ObjectImage image(v, 7, handles[i]);
        DWGTest_EntityCommon c;
        c.entityMode = 0;
        c.owner = owners[i];
        DWGTest_WriteEntityPrelude(image, c);
        image.Data().Write3BitDouble(0, 0, 0).WriteBitString("11").WriteBitDouble(0).Write3BitDouble(0, 0, 1);
        image.Handles().WriteHandle(5, 0);
        image.Data().WriteBit(false);
        loop.Add(image);
    }
    const auto objects = loop.Read();
    std::vector<uint64_t> children;
    for (const auto* c : Get<DWGSchema_BlockHeader>(objects, 0x10)->children) {
        children.push_back(c->handle);
    }
    EXPECT_EQ(children, (std::vector<uint64_t>{0x20, 0x25}));
}

TEST(MInsertBlockDriver, R2007AndLaterReadTheOwnedCountBeforeTheGrid)
{
    for (const int32_t v : kVersions) {
        SCOPED_TRACE(v);
        DWGTest_ObjectImage image(v, 8, 0x60);
        DWGTest_WriteEntityPrelude(image, InModelSpace());
        image.Data().Write3BitDouble(0, 0, 0).WriteBitString("11").WriteBitDouble(0).Write3BitDouble(0, 0, 1);
        image.Handles().WriteHandle(5, 0);
        image.Data().WriteBit(true); // has attributes
        if (V::Since(v, V::kR2007)) {
            // The count sits between the attribute flag and the grid. A driver that did not read
            // it would start the grid on its bits and get a wrong columnCount.
            image.Data().WriteBitLong(2);
        }
        // Columns come before rows in the counts and in the spacings. The four values differ, so
        // any exchange among them shows.
        image.Data().WriteBitShort(3).WriteBitShort(4).WriteBitDouble(2.5).WriteBitDouble(7.5);
        DWGTest_ObjectLoop loop(v);
        loop.Add(image);
        const auto objects = loop.Read();
        const auto* m = Get<DWGSchema_MInsertBlock>(objects, 0x60);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->columnCount, 3);
        EXPECT_EQ(m->rowCount, 4);
        EXPECT_EQ(m->columnSpacing, 2.5);
        EXPECT_EQ(m->rowSpacing, 7.5);
        // The scale is optional in this class. Form 11 stores no value, yet it must give a scale
        // of 1 and not an empty one.
        ASSERT_TRUE(m->scale.has_value());
        EXPECT_EQ(m->scale->x, 1.0);
    }
}

TEST(LTypeDriver, DashesAndTheirShapeStyles)
{
    for (const int32_t v : kVersions) {
        SCOPED_TRACE(v);
        DWGTest_ObjectImage image(v, 57, 0x14);
        DWGTest_WriteTableEntryPrelude(image, "DASHED");
        image.Strings().WriteText("__ __ __");
        // The last byte is the number of dashes and must match the loop below. The length 0.75 is
        // the sum of the dashes without sign, 0.5 + 0.25.
        image.Data().WriteBitDouble(0.75).WriteRawChar('A').WriteRawChar(2);
        for (int i = 0; i < 2; ++i) {
            image.Data().WriteBitDouble(i ? -0.25 : 0.5).WriteBitShort(0).WriteRawDouble(0).WriteRawDouble(0);
            image.Data().WriteBitDouble(1).WriteBitDouble(0).WriteBitShort(0);
            // The first dash has a null handle and must get no style. The second names 0x14, the
            // line type itself, which is the one object in this loop, so it can resolve without a
            // further image.
            image.Handles().WriteHandle(5, i ? 0x14 : 0);
        }
        // Before R2007 the text area closes the record although neither dash has text, so it must
        // be consumed for the read to be exact.
        if (V::Before(v, V::kR2007)) {
            image.Data().WriteBytes(std::vector<uint8_t>(256, 0)); // text area
        }
        DWGTest_ObjectLoop loop(v);
        loop.Add(image);
        const auto objects = loop.Read();
        const auto* lt = Get<DWGSchema_LType>(objects, 0x14);
        ASSERT_NE(lt, nullptr);
        ASSERT_EQ(lt->dashes.size(), 2u);
        EXPECT_EQ(lt->dashes[0].length, 0.5);
        EXPECT_EQ(lt->dashes[0].shapeStyle, nullptr);
        EXPECT_EQ(lt->dashes[1].shapeStyle, lt);
        EXPECT_EQ(lt->alignment, 'A');
        EXPECT_EQ(std::string(lt->description.c_str()), "__ __ __");
        EXPECT_EQ(loop.Consumed("DWGSchema_LType").exact, 1u);
    }
}

TEST(MLineStyleDriver, LineTypeReferenceChangesFormInR2018)
{
    for (const int32_t v : kVersions) {
        SCOPED_TRACE(v);
        DWGTest_ObjectImage image(v, 73, 0x70);
        DWGTest_WriteObjectPrelude(image);
        image.Strings().WriteText("STANDARD").WriteText("");
        image.Data().WriteBitShort(0);
        DWGTest_Cmc fill;
        fill.index = 256;
        fill.value = 0xC0000000;
        image.Data().WriteColor(fill, image.Strings());
        image.Data().WriteBitDouble(1.5).WriteBitDouble(1.5).WriteRawChar(2);
        for (double offset : {0.5, -0.5}) {
            DWGTest_Cmc c;
            c.index = 1;
            c.value = 0xC3000001;
            image.Data().WriteBitDouble(offset).WriteColor(c, image.Strings());
            // The reference changes stream with its form: a handle since R2018, a short in the
            // data before. A driver that took the wrong one would misread the second line's
            // offset.
            if (V::Since(v, V::kR2018)) {
                image.Handles().WriteHandle(5, 0x15);
            } else {
                image.Data().WriteBitShort(7);
            }
        }
        DWGTest_ObjectLoop loop(v);
        loop.Add(image);
        const auto objects = loop.Read();
        const auto* style = Get<DWGSchema_MLineStyle>(objects, 0x70);
        ASSERT_NE(style, nullptr);
        ASSERT_EQ(style->lines.size(), 2u);
        EXPECT_EQ(style->lines[1].offset, -0.5);
        // The form a version does not store stays 0. Handle 0x15 is kept as a number, so it needs
        // no object in the loop. Checking the second line also shows that the first one took the
        // right length.
        EXPECT_EQ(style->lines[1].lineTypeHandle, V::Since(v, V::kR2018) ? 0x15u : 0u);
        EXPECT_EQ(style->lines[1].lineTypeIndex, V::Since(v, V::kR2018) ? 0u : 7u);
        EXPECT_EQ(std::string(style->styleName.c_str()), "STANDARD");
        EXPECT_EQ(loop.Consumed("DWGSchema_MLineStyle").exact, 1u);
    }
}
