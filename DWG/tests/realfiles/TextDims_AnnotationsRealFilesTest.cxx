// Texts, leaders and dimensions of the real drawings as drawing elements:
// every one of every supported file converts (and moves by a transform)
// without an exception, and a few are checked against what the drawings
// hold.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include <ModelData_DrawingCurveSet.hxx>

#include "DWGGGeom_TextConverter.hxx"
#include "DWGModelG_DimensionArrowheads.hxx"
#include "DWGModelG_DimensionConverter.hxx"
#include "DWGModelG_LeaderConverter.hxx"
#include "DWGModelG_Transform2d.hxx"
#include "DWGSchema_ArcDimension.hxx"
#include "DWGSchema_AttDef.hxx"
#include "DWGSchema_AttRib.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_DimensionAligned.hxx"
#include "DWGSchema_DimensionAngular2Line.hxx"
#include "DWGSchema_DimensionDiameter.hxx"
#include "DWGSchema_DimensionLinear.hxx"
#include "DWGSchema_DimensionRadius.hxx"
#include "DWGSchema_Leader.hxx"
#include "DWGSchema_Line.hxx"
#include "DWGSchema_MLeader.hxx"
#include "DWGSchema_MText.hxx"
#include "DWGSchema_Text.hxx"
#include "LogCapture.hxx"
#include "RealFileParse.hxx"
#include "TestData.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

// Each code is spliced into the sample's file name, so every entry needs a matching file. AC1018
// is left out because the reader refuses that version.
const char* const kMasterVersions[] = {"AC1015", "AC1021", "AC1024", "AC1027", "AC1032"};

// Scans the objects in order and stops at the first one with this handle. Null means either that
// no object has the handle or that the one found is not a T, so callers assert the result before
// they use it. The pointer still belongs to the model and is valid only as long as the model
// lives.
template <typename T>
const T* ObjectAt(const DWGBase_Model& model, uint64_t handle)
{
    for (const auto& o : model.objects) {
        // Slots of the object list may be empty, hence the null test before the handle is read.
        if (o && o->handle == handle) {
            return dynamic_cast<const T*>(o.get());
        }
    }
    return nullptr;
}

std::string Utf8(const ModelData_DrawingText& text)
{
    return text.Text().ToUTF8().Std();
}

//! A transform that turns, stretches and moves, as an insert would.
const Transform2d kPlacement(0.0, -2.0, 2.0, 0.0, 10.0, -5.0);

//! The diameter dimension's call: the lines and texts of its block.
ModelData_DrawingDiametricDimension ConvertDiameter(const DWGSchema_DimensionDiameter& d, double s)
{
    // Both lists borrow the block's children and keep their order; nothing is copied or owned
    // here.
    DWGBase_Vector<const DWGSchema_Line*> lines;
    DWGBase_Vector<const DWGSchema_MText*> texts;
    // Without a block, or with an empty one, there is nothing to collect, so the result is a null
    // handle. ConvertAll counts that as a null dimension and does not fail on it.
    if (!d.block || d.block->children.empty()) {
        return ModelData_DrawingDiametricDimension(nullptr);
    }
    // Children that are neither lines nor MTexts are skipped without notice.
    for (const DWGSchema_Object* child : d.block->children) {
        if (const auto* line = dynamic_cast<const DWGSchema_Line*>(child)) {
            lines.push_back(line);
        } else if (const auto* text = dynamic_cast<const DWGSchema_MText*>(child)) {
            texts.push_back(text);
        }
    }
    return ConvertDiametricDimension(d, lines, texts, s);
}

//! The dimension of any of the six kinds; null for other objects.
ModelData_DrawingDimension ConvertAnyDimension(const DWGSchema_Object& object, double s)
{
    // The first matching cast wins, so if one of these classes derives from another, the derived
    // one has to be tested before its base.
    if (const auto* d = dynamic_cast<const DWGSchema_DimensionLinear*>(&object)) {
        return ConvertLinearDimension(*d, s);
    }
    if (const auto* d = dynamic_cast<const DWGSchema_DimensionAligned*>(&object)) {
        return ConvertAlignedDimension(*d, s);
    }
    if (const auto* d = dynamic_cast<const DWGSchema_DimensionAngular2Line*>(&object)) {
        return ConvertAngularDimension(*d, s);
    }
    if (const auto* d = dynamic_cast<const DWGSchema_DimensionRadius*>(&object)) {
        return ConvertRadialDimension(*d, s);
    }
    if (const auto* d = dynamic_cast<const DWGSchema_DimensionDiameter*>(&object)) {
        return ConvertDiameter(*d, s);
    }
    if (const auto* d = dynamic_cast<const DWGSchema_ArcDimension*>(&object)) {
        return ConvertArcLengthDimension(*d, s);
    }
    // Null comes back both for an object that is no dimension and for a dimension outside the six
    // kinds. A caller that must tell them apart needs a cast to DWGSchema_Dimension of its own, as
    // ConvertAll does.
    return ModelData_DrawingDimension();
}

// Tallies of one ConvertAll pass. The member initialisers start every count at zero, so a plain
// declaration is ready for use.
struct Counts
{
    std::size_t texts = 0;
    std::size_t mtexts = 0;
    std::size_t attributes = 0;
    std::size_t leaders = 0;
    std::size_t multileaders = 0;
    std::size_t dimensions = 0;
    // A subset of dimensions, not a separate group: a dimension that converts to null raises both
    // counts.
    std::size_t nullDimensions = 0;
    // Curves summed over classic leaders and multileaders together.
    std::size_t leaderBranches = 0;
};

// Sends each object through the converter of its class, then transforms the result to see that
// this works too. It adds to counts and never resets them, so the caller passes a fresh Counts for
// each pass. The EXPECT checks inside record a failure and let the loop go on, while an exception
// ends the pass at the object that raised it.
void ConvertAll(const DWGBase_Model& model, double s, Counts& counts)
{
    for (const auto& handle : model.objects) {
        // The loop variable is the list's pointer, not the numeric handle. A cast of a null
        // pointer gives null, so empty slots are skipped here along with objects of other classes.
        const auto* object = dynamic_cast<const DWGSchema_Object*>(handle.get());
        if (!object) {
            continue;
        }
        // Attributes are DWGSchema_Text objects as well and take this branch; they are told apart
        // only when they are counted.
        if (const auto* text = dynamic_cast<const DWGSchema_Text*>(object)) {
            ModelData_DrawingText converted = DWGGGeom_TextConverter::ConvertText(*text, s);
            EXPECT_FALSE(converted.IsNull());
            DWGGGeom_TextConverter::TransformText(converted, kPlacement);
            // Each object raises exactly one of the two counts, so texts excludes the attributes.
            // Attribute definitions count as attributes too, since DWGSchema_AttDef is a kind of
            // DWGSchema_AttRib.
            dynamic_cast<const DWGSchema_AttRib*>(text) ? ++counts.attributes : ++counts.texts;
        } else if (const auto* mtext = dynamic_cast<const DWGSchema_MText*>(object)) {
            ModelData_DrawingText converted = DWGGGeom_TextConverter::ConvertMText(*mtext, s);
            // The frame has to have four curves for every MText of the corpus, at whichever scale
            // is passed in.
            EXPECT_EQ(DWGGGeom_TextConverter::MakeTextFrame(converted).NumberOfCurves(), 4u);
            DWGGGeom_TextConverter::TransformText(converted, kPlacement);
            ++counts.mtexts;
        } else if (const auto* leader = dynamic_cast<const DWGSchema_Leader*>(object)) {
            ModelData_DrawingLeader converted = ConvertLeader(*leader, s);
            counts.leaderBranches += converted.Branches().NumberOfCurves();
            TransformDrawingLeader(converted, kPlacement);
            ++counts.leaders;
        } else if (const auto* multileader = dynamic_cast<const DWGSchema_MLeader*>(object)) {
            ModelData_DrawingLeader converted = ConvertMLeader(*multileader, s);
            counts.leaderBranches += converted.Branches().NumberOfCurves();
            TransformDrawingLeader(converted, kPlacement);
            ++counts.multileaders;
        } else {
            // Whatever no branch above took arrives here, including objects that are no dimensions
            // at all. Their null result is expected, so the cast below decides whether the object
            // counts.
            const ModelData_DrawingDimension converted = ConvertAnyDimension(*object, s);
            if (dynamic_cast<const DWGSchema_Dimension*>(object)) {
                ++counts.dimensions;
                if (converted.IsNull()) {
                    ++counts.nullDimensions;
                } else {
                    ModelData_DrawingText text = converted.Text();
                    DWGGGeom_TextConverter::TransformText(text, kPlacement);
                }
            }
        }
    }
}

// Runs ConvertAll over each file at two scales and adds up what was converted. The totals then
// show that the corpus really exercised each kind, as a run without exceptions would also pass on
// files that hold none of them.
TEST(TextDimsRealFiles, EveryTextLeaderAndDimensionConverts)
{
    DWGTEST_REQUIRE_DATA();
    Counts total;
    for (const auto& file : dwgtest::SupportedFiles()) {
        SCOPED_TRACE(file.path);
        const auto model = dwgtest::ParseFileQuietly(file.path);
        // A failed parse ends the whole test, so the files after it are not tried and the totals
        // are not checked.
        ASSERT_TRUE(model);
        // Stays alive to the end of this file's turn and so spans the conversions at both scales.
        dwgtest::LogCapture quiet;
        for (double s : {1.0, 0.001}) {
            Counts counts;
            // After an exception, counts keeps what was tallied before it, and the test goes on
            // with the next scale or file.
            EXPECT_NO_THROW(ConvertAll(*model, s, counts));
            // Only one scale feeds the totals, otherwise each object would count twice. The exact
            // comparison is sound because s is copied from the same literal.
            if (s == 1.0) {
                total.texts += counts.texts;
                total.mtexts += counts.mtexts;
                total.attributes += counts.attributes;
                total.leaders += counts.leaders;
                total.multileaders += counts.multileaders;
                total.dimensions += counts.dimensions;
                total.nullDimensions += counts.nullDimensions;
                total.leaderBranches += counts.leaderBranches;
            }
        }
    }
    // Every kind occurs in the corpus, and nearly every dimension converts.
    EXPECT_GT(total.texts, 100u);
    EXPECT_GT(total.mtexts, 100u);
    EXPECT_GT(total.attributes, 10u);
    EXPECT_GT(total.leaders, 4u);
    EXPECT_GT(total.multileaders, 50u);
    // Compares sums, so it asks for one branch per leader on average: a leader without branches
    // can be offset by another with several.
    EXPECT_GE(total.leaderBranches, total.leaders + total.multileaders);
    EXPECT_GT(total.dimensions, 50u);
    // Fewer than one dimension in twenty may be null. Multiplying avoids the rounding of an
    // integer division: of 100 dimensions, 4 nulls pass (80 < 100) and 5 fail (100 < 100 is
    // false).
    EXPECT_LT(total.nullDimensions * 20, total.dimensions);
    std::printf("texts %zu, MTexts %zu, attributes %zu, leaders %zu, multileaders %zu (%zu branches), "
                "dimensions %zu (%zu null)\n",
                total.texts, total.mtexts, total.attributes, total.leaders, total.multileaders,
                total.leaderBranches, total.dimensions, total.nullDimensions);
}

// Handles stay the same across the saves of this drawing, so one set of handles and expected
// values serves all five versions.
TEST(TextDimsRealFiles, MasterSampleTextsAndDimensions)
{
    DWGTEST_REQUIRE_DATA();
    for (const char* version : kMasterVersions) {
        const std::string path = std::string("acadsharp/samples/sample_") + version + ".dwg";
        SCOPED_TRACE(path);
        const auto model = dwgtest::ParseFileQuietly(path);
        ASSERT_TRUE(model);

        // A single-line text of model space.
        const auto* text = ObjectAt<DWGSchema_Text>(*model, 953);
        ASSERT_TRUE(text);
        // The origin and font size expected below belong to this scale of 10; another scale needs
        // other numbers.
        const ModelData_DrawingText single = DWGGGeom_TextConverter::ConvertText(*text, 10.0);
        EXPECT_EQ(Utf8(single), "Hello this is a single line text");
        EXPECT_NEAR(single.TextOrigin().X(), 1478.19, 0.01);
        EXPECT_NEAR(single.TextOrigin().Y(), 28.5498, 0.001);
        EXPECT_EQ(single.TextProperties().Justification(), ModelData_TextProperties::BottomLeft);
        EXPECT_FLOAT_EQ(single.FontSize(), 10.0f);

        // A two-line MText that fits its reference width.
        const auto* mtext = ObjectAt<DWGSchema_MText>(*model, 1004);
        ASSERT_TRUE(mtext);
        // The line feed is expected from every version, although the AC1015 file stores its
        // paragraph breaks as "\P".
        EXPECT_EQ(Utf8(DWGGGeom_TextConverter::ConvertMText(*mtext, 1.0)), "this is a Mtext\nwith multiple lines in it");

        // The dimensions show their measurement; the aligned one has
        // architectural ticks.
        const struct
        {
            uint64_t handle;
            // The shown text has a decimal comma while the measured value is a plain double:
            // handle 1300 reads "46,7156" and measures 46.7156.
            const char* text;
        } dimensions[] = {{1300, "46,7156"}, {1302, "94,3987"}, {1311, "11,3994"}, {1314, "45,5976"}, {1319, "48,3636"}};
        for (const auto& expected : dimensions) {
            // Looked up by the common base because the handles belong to different kinds of
            // dimension; ConvertAnyDimension then picks the converter.
            const auto* object = ObjectAt<DWGSchema_Object>(*model, expected.handle);
            ASSERT_TRUE(object) << expected.handle;
            const ModelData_DrawingDimension d = ConvertAnyDimension(*object, 1.0);
            ASSERT_FALSE(d.IsNull()) << expected.handle;
            EXPECT_EQ(Utf8(d.Text()), expected.text) << expected.handle;
        }
        const auto* linear = ObjectAt<DWGSchema_DimensionLinear>(*model, 1300);
        ASSERT_TRUE(linear);
        EXPECT_NEAR(ConvertLinearDimension(*linear, 1.0).MeasurementValue(), 46.7156, 1e-4);
        const auto* aligned = ObjectAt<DWGSchema_DimensionAligned>(*model, 1319);
        ASSERT_TRUE(aligned);
        const ModelData_DrawingLinearDimension alignedResult = ConvertAlignedDimension(*aligned, 1.0);
        EXPECT_EQ(alignedResult.FirstArrowType(), ModelData_DAT_ArchitecturalTick);
        EXPECT_EQ(alignedResult.SecondArrowType(), ModelData_DAT_ArchitecturalTick);
        // Its measurement is the distance of its extension-line points.
        const gp_XY first(aligned->firstExtensionLinePoint.x, aligned->firstExtensionLinePoint.y);
        // Only x and y enter the distance, and with scale 1.0 no factor is needed. For handle 1319
        // it has to agree with the shown "48,3636".
        const gp_XY second(aligned->secondExtensionLinePoint.x, aligned->secondExtensionLinePoint.y);
        EXPECT_NEAR(alignedResult.MeasurementValue(), (second - first).Modulus(), 1e-6);

        // The classic leader draws one branch.
        const auto* leader = ObjectAt<DWGSchema_Leader>(*model, 1298);
        ASSERT_TRUE(leader);
        // This leader has three points, yet they make a single curve: a branch is the whole path,
        // not one of its segments.
        EXPECT_EQ(ConvertLeader(*leader, 1.0).Branches().NumberOfCurves(), 1u);
    }
}

TEST(TextDimsRealFiles, MultileaderLabelsLoseTheirFormatCodes)
{
    DWGTEST_REQUIRE_DATA();
    for (const char* version : {"AC1021", "AC1024", "AC1027", "AC1032"}) {
        const std::string path = std::string("acadsharp/samples/multileader/sample_MLeader_") + version + ".dwg";
        SCOPED_TRACE(path);
        const auto model = dwgtest::ParseFileQuietly(path);
        ASSERT_TRUE(model);
        const auto* multileader = ObjectAt<DWGSchema_MLeader>(*model, 728);
        ASSERT_TRUE(multileader);
        const ModelData_DrawingLeader result = ConvertMLeader(*multileader, 1.0);
        // Has to hold before the label is read, since the next line goes through the text handle.
        ASSERT_FALSE(result.Text().IsNull());
        EXPECT_EQ(Utf8(result.Text()), "MULTILEADER\nTEST\n123");
        EXPECT_TRUE(result.HasLanding());
        EXPECT_EQ(result.Branches().NumberOfCurves(), 1u);
    }
}

TEST(TextDimsRealFiles, AlignedSingleLineTextsSitAtTheirAlignmentPoint)
{
    DWGTEST_REQUIRE_DATA();
    const auto model = dwgtest::ParseFileQuietly("acadsharp/samples/svg/export_sample.dwg");
    ASSERT_TRUE(model);
    // "Justification center" and "Justification right" end where the file's
    // alignment point is, not at the left end where their insertion point is.
    const struct
    {
        uint64_t handle;
        ModelData_TextProperties::JustificationType justification;
    } cases[] = {{1109, ModelData_TextProperties::BottomCenter}, {1110, ModelData_TextProperties::BottomRight}};
    for (const auto& c : cases) {
        const auto* text = ObjectAt<DWGSchema_Text>(*model, c.handle);
        ASSERT_TRUE(text) << c.handle;
        // The alignment point is optional in a text, so its presence is asserted before it is
        // dereferenced below.
        ASSERT_TRUE(text->alignmentPoint) << c.handle;
        const ModelData_DrawingText converted = DWGGGeom_TextConverter::ConvertText(*text, 1.0);
        EXPECT_EQ(converted.TextProperties().Justification(), c.justification) << c.handle;
        // Near-exact equality is possible because scale 1.0 leaves the coordinates as they are.
        EXPECT_DOUBLE_EQ(converted.TextOrigin().X(), text->alignmentPoint->x) << c.handle;
        EXPECT_DOUBLE_EQ(converted.TextOrigin().Y(), text->alignmentPoint->y) << c.handle;
        // Makes sure the two points are well apart. If they coincided, the checks above would pass
        // even for a converter that used the insertion point.
        EXPECT_GT(text->alignmentPoint->x - text->insertionPoint.x, 0.5) << c.handle;
    }
}

} // namespace
