// The tolerance grammar over the dimension texts of every real drawing: each
// MText of each dimension's block parses without harm. None of these
// drawings carries a tolerance; their stacked texts are fractions ("\S1/4;",
// "\S1#4;"), which must not read as tolerances.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <Base_ProgressStatus.hxx>
#include <ModelData_DrawingLinearDimension.hxx>

#include "DWGGGeom_ToleranceGrammar.hxx"
#include "DWGRM_Parser.hxx"
#include "DWGSchema_BlockHeader.hxx"
#include "DWGSchema_Dimension.hxx"
#include "DWGSchema_MText.hxx"
#include "LogCapture.hxx"
#include "TestData.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

struct FileTolerances
{
    int dimensions = 0;
    int texts = 0;
    int stackedTexts = 0; //!< texts with a stacking code
    int tolerances = 0;
    int messages = 0;
    std::string values; //!< "(lower, upper)" of every tolerance in object order
};

FileTolerances TolerancesOfFile(const std::string& relative)
{
    FileTolerances result;
    Base_ProgressStatus status;
    std::shared_ptr<DWGBase_Model> model;
    {
        dwgtest::LogCapture quiet;
        model = DWGRM_Parser::ParseFile(status, Base_UTF16String(dwgtest::FullPath(relative)));
    }
    if (!model) {
        return result;
    }
    dwgtest::LogCapture log;
    Base_Logger::GlobalInstance().SetThreshold(3);
    for (const auto& object : model->objects) {
        const auto* dimension = dynamic_cast<const DWGSchema_Dimension*>(object.get());
        if (!dimension) {
            continue;
        }
        ++result.dimensions;
        if (!dimension->block) {
            continue;
        }
        ModelData_DrawingLinearDimension target(ModelData_Point2d(), ModelData_Point2d(), ModelData_Point2d(), 0.0,
                                                ModelData_DrawingLinearDimension::Horizontal);
        for (const DWGSchema_Object* child : dimension->block->children) {
            if (const auto* text = dynamic_cast<const DWGSchema_MText*>(child)) {
                ++result.texts;
                if (text->contents.find("\\S") != DWGBase_String::npos) {
                    ++result.stackedTexts;
                }
                DWGGGeom_ToleranceGrammar::AddTolerances(std::string_view(text->contents.data(), text->contents.size()),
                                                         target);
            }
        }
        for (const auto& tolerance : target.ToleranceAttributes()) {
            ++result.tolerances;
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "(%g, %g)", tolerance.Lower(), tolerance.Upper());
            result.values += buffer;
        }
    }
    result.messages = static_cast<int>(log.records.size());
    return result;
}

TEST(DWGGGeom_ToleranceGrammarFilesTest, EveryDimensionTextParsesAndFractionsAreNoTolerances)
{
    DWGTEST_REQUIRE_DATA();
    int dimensions = 0;
    int texts = 0;
    int stackedTexts = 0;
    for (const dwgtest::CorpusFile& file : dwgtest::SupportedFiles()) {
        const FileTolerances found = TolerancesOfFile(file.path);
        dimensions += found.dimensions;
        texts += found.texts;
        stackedTexts += found.stackedTexts;
        EXPECT_EQ(found.tolerances, 0) << file.path << ": " << found.values;
        EXPECT_EQ(found.messages, 0) << file.path;
        if (file.path.rfind("acadsharp/samples/sample_AC", 0) == 0) {
            // The master sample: eight dimensions, each with its one measurement text.
            EXPECT_EQ(found.dimensions, 8) << file.path;
            EXPECT_EQ(found.texts, 8) << file.path;
        }
    }
    EXPECT_GT(dimensions, 50);
    EXPECT_GE(texts, dimensions - 2);
    EXPECT_GE(stackedTexts, 5);
}

} // namespace
