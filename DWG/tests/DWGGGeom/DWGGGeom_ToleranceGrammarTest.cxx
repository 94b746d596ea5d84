#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <ModelData_DrawingLinearDimension.hxx>

#include "CommaLocale.hxx"
#include "DWGGGeom_MTextFormatParser.hxx"
#include "DWGGGeom_ToleranceGrammar.hxx"
#include "LogCapture.hxx"

namespace morva::internal {
namespace {

using Tolerances = std::vector<std::pair<double, double>>;

ModelData_DrawingLinearDimension NewDimension()
{
    return ModelData_DrawingLinearDimension(ModelData_Point2d(0, 0), ModelData_Point2d(1, 0), ModelData_Point2d(0, 1),
                                            1.0, ModelData_DrawingLinearDimension::Horizontal);
}

Tolerances TolerancesOf(const ModelData_DrawingDimension& dimension)
{
    Tolerances result;
    for (const ModelData_DrawingDimensionToleranceAttribute& t : dimension.ToleranceAttributes()) {
        result.emplace_back(t.Lower(), t.Upper());
    }
    return result;
}

Tolerances Parse(const std::string& contents)
{
    ModelData_DrawingLinearDimension dimension = NewDimension();
    DWGGGeom_ToleranceGrammar::AddTolerances(contents, dimension);
    return TolerancesOf(dimension);
}

std::vector<std::string> Messages(const dwgtest::LogCapture& log)
{
    std::vector<std::string> result;
    for (const auto& record : log.records) {
        EXPECT_EQ(record.level, 3);
        EXPECT_FALSE(record.function.empty());
        EXPECT_GT(record.line, 0);
        result.push_back(record.message);
    }
    return result;
}

const char* const theBadNumber = "Invalid conversation to double";
const char* const theBadCodePoint = "Invalid unicode code point has been ignored";

struct Case
{
    const char* contents;
    Tolerances tolerances;
    std::vector<std::string> messages;
};

TEST(DWGGGeom_ToleranceGrammarTest, ContentsGiveTheirTolerances)
{
    const Case cases[] = {
        // Stacked tolerances: upper part first, lower part made negative.
        {"\\A1;<>{\\H0.7x;\\S+0.10^-0.05;}", {{-0.05, 0.1}}, {}},
        {"\\S+0.1^+0.2;", {{-0.2, 0.1}}, {}},
        {"\\S0,1^0,2;", {{-0.2, 0.1}}, {}},
        {"\\S+0.{1}^-0.2;", {{-0.2, 0.1}}, {}},
        {"\\S0.1^\n-0.2\t;", {{-0.2, 0.1}}, {}},
        {"\\S1/2;", {}, {}},
        {"\\S^0.1;", {}, {}},
        // Degrees and minutes.
        {"\\S1D30^0;", {{0.0, 1.5}}, {}},
        {"\\S12D^1;", {{-1.0, 0.0}}, {}},
        {"\\S-0D30^0;", {{0.0, 0.5}}, {}},
        {"\\S-1D30^0;", {{0.0, -1.5}}, {}},
        // Numbers that do not read keep what was read before them.
        {"\\Sabc^0.1;", {{0.0, 0.0}}, {theBadNumber}},
        {"\\S0.1^abc;", {{0.0, 0.1}}, {theBadNumber}},
        {"\\SD30^0.1;", {{0.0, 0.0}}, {theBadNumber}},
        {"\\S1e999^0.1;", {{0.0, 0.0}}, {theBadNumber}},
        {"\\S 0.5x^0.25y;", {{-0.25, 0.5}}, {}},
        // Plus-minus values only where the repetition after the leading text reaches them.
        {"12\\H0.7x;%%p0.1", {{-0.1, 0.1}}, {}},
        {"\\H0.7x;%%p0.1", {}, {}},
        {"12%%p0.1", {}, {}},
        {"\\A1;%%p0.1", {}, {}},
        {"12\\P%%p0.25", {}, {}},
        {"12\\H1x;\\P%%p0.25", {{-0.25, 0.25}}, {}},
        {"12\\H1x;%%p-2e-1", {{0.2, -0.2}}, {}},
        {"12\\H1x;%%p", {}, {}},
        // Code points.
        {"12\\U+D800\\H1x;", {}, {theBadCodePoint}},
        {"12\\U+00B1\\H1x;%%p0.1", {{-0.1, 0.1}}, {}},
        {"12\\U+DFFF\\U+D800", {}, {theBadCodePoint, theBadCodePoint}},
        {"12\\U+12", {}, {}},
        // Several tolerances, and nothing at all.
        {"x\\H1x;\\S0.1^0.2;\\S0.3^0.4;%%p0.5", {{-0.2, 0.1}, {-0.4, 0.3}, {-0.5, 0.5}}, {}},
        {"", {}, {}},
        {"\\", {}, {}},
        {"\\S", {}, {}},
        {";;;\\S0.1^0.2;", {{-0.2, 0.1}}, {}},
    };
    for (const Case& c : cases) {
        dwgtest::LogCapture log;
        Base_Logger::GlobalInstance().SetThreshold(0);
        EXPECT_EQ(Parse(c.contents), c.tolerances) << c.contents;
        EXPECT_EQ(Messages(log), c.messages) << c.contents;
    }
}

TEST(DWGGGeom_ToleranceGrammarTest, MessagesOnlyWhenTheLoggerTakesTheirLevel)
{
    dwgtest::LogCapture log;
    Base_Logger::GlobalInstance().SetThreshold(4);
    EXPECT_EQ(Parse("\\Sabc^0.1;12\\H1x;\\U+D800"), (Tolerances{{0.0, 0.0}}));
    EXPECT_TRUE(log.records.empty());
}

TEST(DWGGGeom_ToleranceGrammarTest, TwoMTextsOfOneDimensionAddInOrder)
{
    ModelData_DrawingLinearDimension dimension = NewDimension();
    DWGGGeom_ToleranceGrammar::AddTolerances("\\S0.1^0.2;", dimension);
    DWGGGeom_ToleranceGrammar::AddTolerances("\\S0.3^0.4;", dimension);
    EXPECT_EQ(TolerancesOf(dimension), (Tolerances{{-0.2, 0.1}, {-0.4, 0.3}}));
}

TEST(DWGGGeom_ToleranceGrammarTest, ContentsAreReadOnlyWithinTheirView)
{
    // The view ends before the closing ';': the stack must not be completed
    // from the bytes after it.
    const std::string buffer = "\\S0.1^0.2;";
    ModelData_DrawingLinearDimension dimension = NewDimension();
    DWGGGeom_ToleranceGrammar::AddTolerances(std::string_view(buffer.data(), buffer.size() - 1), dimension);
    EXPECT_TRUE(TolerancesOf(dimension).empty());
    // Bytes of every value, a zero byte among them, parse without harm; the
    // code that the backslash before ']' starts ends before the stack.
    std::string all;
    for (int i = 0; i < 256; ++i) {
        all += static_cast<char>(i);
    }
    dwgtest::LogCapture log;
    DWGGGeom_ToleranceGrammar::AddTolerances(all + "\\S1^2;" + all, dimension);
    EXPECT_EQ(TolerancesOf(dimension), (Tolerances{{-2.0, 1.0}}));
}

TEST(DWGGGeom_ToleranceGrammarTest, DegreesAndMinutes)
{
    struct Number
    {
        const char* text;
        double value;
    };
    const Number numbers[] = {
        {"12.5", 12.5}, {"  7", 7.0},   {"3x", 3.0}, {"1D30", 1.5},
        {"-2D30", -2.5}, {"2D-30", 1.5}, {"5D", 0.0}, {"D", 0.0},
    };
    for (const Number& n : numbers) {
        EXPECT_DOUBLE_EQ(DWGGGeom_ToleranceGrammar::ParseDegreesMinutes(DWGBase_String(n.text)), n.value) << n.text;
    }
    EXPECT_THROW(DWGGGeom_ToleranceGrammar::ParseDegreesMinutes(DWGBase_String("")), std::invalid_argument);
    EXPECT_THROW(DWGGGeom_ToleranceGrammar::ParseDegreesMinutes(DWGBase_String("1Dz")), std::invalid_argument);
    EXPECT_THROW(DWGGGeom_ToleranceGrammar::ParseDegreesMinutes(DWGBase_String("1e400")), std::out_of_range);
    EXPECT_TRUE(std::isnan(DWGGGeom_ToleranceGrammar::ParseDegreesMinutes(DWGBase_String("nan"))));
}

// A host whose numeric locale has a decimal comma reads the numbers as any
// other host does: the C library's strtod would stop at the point.
TEST(DWGGGeom_ToleranceGrammarTest, NumbersReadTheSameWhereTheDecimalPointIsAComma)
{
    const dwgtest::CommaLocale comma;
    if (comma.Name().empty()) {
        GTEST_SKIP() << "this host has no locale with a decimal comma (scripts/install-deps.sh makes de_DE.UTF-8)";
    }
    dwgtest::LogCapture log;
    EXPECT_EQ(Parse("\\S+0.1^-0.05;"), (Tolerances{{-0.05, 0.1}})) << comma.Name();
    EXPECT_EQ(Parse("\\S0,1^0,2;"), (Tolerances{{-0.2, 0.1}}));
    EXPECT_EQ(Parse("12\\H1x;%%p0.25"), (Tolerances{{-0.25, 0.25}}));
    EXPECT_DOUBLE_EQ(DWGGGeom_ToleranceGrammar::ParseDegreesMinutes(DWGBase_String("1.5D30.5")), 1.5 + 30.5 / 60.0);
    EXPECT_TRUE(log.records.empty());
    double value = 0.0;
    EXPECT_TRUE(TryParseDouble("2.5x", value));
    EXPECT_EQ(value, 2.5);
}

} // namespace
} // namespace morva::internal
