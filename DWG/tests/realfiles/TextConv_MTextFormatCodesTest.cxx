// The MText format codes over the texts of the real drawings: every MText
// contents, text and attribute value and multi-leader text parses within its
// step bound into modifiers whose ranges lie inside the text; a few texts of
// the acadsharp samples give what the drawing shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <ModelData_DrawingTextFontSizeModifier.hxx>
#include <ModelData_DrawingTextStackModifier.hxx>

#include "DWGGGeom_MTextFormatParser.hxx"
#include "DWGSchema_AttRib.hxx"
#include "DWGSchema_MLeader.hxx"
#include "DWGSchema_MText.hxx"
#include "DWGSchema_Text.hxx"
#include "LogCapture.hxx"
#include "RealFileParse.hxx"
#include "TestData.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

struct StoredText
{
    uint64_t handle;
    std::string kind;
    DWGBase_String contents;
};

std::vector<StoredText> TextsOf(const DWGBase_Model& model)
{
    std::vector<StoredText> texts;
    for (const auto& object : model.objects) {
        if (const auto* text = dynamic_cast<const DWGSchema_Text*>(object.get())) {
            texts.push_back({text->handle, "text", text->value});
            const auto* attribute = dynamic_cast<const DWGSchema_AttRib*>(text);
            if (attribute && attribute->multiLineText) {
                texts.push_back({text->handle, "attribute MText", attribute->multiLineText->contents});
            }
        } else if (const auto* mtext = dynamic_cast<const DWGSchema_MText*>(object.get())) {
            texts.push_back({mtext->handle, "MText", mtext->contents});
        } else if (const auto* leader = dynamic_cast<const DWGSchema_MLeader*>(object.get())) {
            if (leader->hasTextContent) {
                texts.push_back({leader->handle, "multi-leader", leader->textContent.labelText});
            }
        }
    }
    return texts;
}

//! The parsed model of a corpus file; null for one that does not read (the
//! deliberately malformed files: their reading is tested elsewhere).
std::shared_ptr<DWGBase_Model> ReadableModel(const std::string& relative)
{
    try {
        return dwgtest::ParseFileQuietly(relative);
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

TEST(RealFilesTextConv, EveryTextParsesWithinItsBound)
{
    DWGTEST_REQUIRE_DATA();
    const bool dump = std::getenv("TEXTCONV_DUMP") != nullptr;
    std::size_t files = 0;
    std::size_t texts = 0;
    std::size_t modifiers = 0;
    for (const auto& file : dwgtest::SupportedFiles()) {
        SCOPED_TRACE(file.path);
        const std::shared_ptr<DWGBase_Model> model = ReadableModel(file.path);
        if (!model) {
            continue;
        }
        ++files;
        for (const StoredText& text : TextsOf(*model)) {
            SCOPED_TRACE(text.handle);
            DWGBase_String prepared = text.contents;
            MTextFormatParser::Preprocess(prepared, model->codePage);
            MTextFormatParser parser(text.contents, 2.5, model->codePage);
            ASSERT_NO_THROW(parser.Run());
            EXPECT_LE(parser.StepCount(), prepared.size() + 10);
            MTextParseResult result;
            ASSERT_NO_THROW(result = ParseMText(text.contents, 2.5, model->codePage));
            std::size_t length = 0;
            for (const char byte : result.text) {
                length += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
            }
            for (const auto& modifier : result.modifiers) {
                EXPECT_LE(modifier.Begin(), length);
                EXPECT_LE(modifier.End(), length == 0 ? 0 : length - 1);
            }
            ++texts;
            modifiers += result.modifiers.size();
            if (dump) {
                std::cout << file.path << " " << text.handle << " " << text.kind << " ["
                          << std::string(text.contents.begin(), text.contents.end()) << "] -> ["
                          << std::string(result.text.begin(), result.text.end()) << "] "
                          << result.modifiers.size() << "\n";
            }
        }
    }
    std::cout << files << " files, " << texts << " texts, " << modifiers << " modifiers\n";
    EXPECT_GT(files, 100u);
    EXPECT_GT(texts, 1000u);
    EXPECT_GT(modifiers, 5u);
}

namespace {

const char* const kMasterVersions[] = {"AC1015", "AC1021", "AC1024", "AC1027", "AC1032"};

std::map<uint64_t, MTextParseResult> ParsedTextsOf(const std::string& relative)
{
    std::map<uint64_t, MTextParseResult> parsed;
    const auto model = dwgtest::ParseFileQuietly(relative);
    if (!model) {
        return parsed;
    }
    for (const StoredText& text : TextsOf(*model)) {
        // Multi-line attributes: the MText replaces the value.
        parsed[text.handle] = ParseMText(text.contents, 2.5, model->codePage);
    }
    return parsed;
}

std::string Str(const DWGBase_String& s)
{
    return std::string(s.begin(), s.end());
}

} // namespace

// The master drawing saved in every version: R2000 keeps characters outside
// its code page as "\U+XXXX" and paragraph breaks as "\P", the later versions
// hold the characters and the line feeds; the parsed texts agree.
TEST(RealFilesTextConv, MasterSampleGivesTheSameTextsInEveryVersion)
{
    DWGTEST_REQUIRE_DATA();
    std::map<std::string, std::map<uint64_t, MTextParseResult>> byVersion;
    for (const char* version : kMasterVersions) {
        byVersion[version] = ParsedTextsOf(std::string("acadsharp/samples/sample_") + version + ".dwg");
        ASSERT_FALSE(byVersion[version].empty()) << version;
    }
    const auto& reference = byVersion.at("AC1032");
    EXPECT_EQ(Str(reference.at(1611).text), "\xE2\x88\x85" "45,6"); // the diameter sign
    EXPECT_EQ(Str(reference.at(1588).text), "94\xC2\xB0");
    EXPECT_EQ(Str(reference.at(1004).text), "this is a Mtext\nwith multiple lines in it");
    EXPECT_EQ(Str(reference.at(2522).text), "7.0711"); // a dimension's "\A1;" dropped
    EXPECT_EQ(Str(reference.at(2843).text), "MULTILEADER\nTEST\n123");

    for (const auto& [version, texts] : byVersion) {
        SCOPED_TRACE(version);
        std::size_t compared = 0;
        for (const auto& [handle, expected] : reference) {
            const auto it = texts.find(handle);
            if (it == texts.end()) {
                continue; // the table's cell texts are rebuilt under new handles on every save
            }
            ++compared;
            if (handle == 1634 && version == std::string("AC1015")) {
                continue; // R2000 has no diagonal stacking; checked below
            }
            EXPECT_EQ(Str(it->second.text), Str(expected.text)) << handle;
        }
        EXPECT_GE(compared, reference.size() - 1);
    }

    // 4'-0 and a quarter: from R2007 on a diagonal stack in a group of its
    // own height, in R2000 a horizontal fraction.
    const auto& stacked = reference.at(1634);
    EXPECT_EQ(Str(stacked.text), "4'-01#4\"");
    ASSERT_EQ(stacked.modifiers.size(), 2u);
    const auto height = ModelData_DrawingTextFontSizeModifier::Cast(stacked.modifiers[0]);
    ASSERT_FALSE(height.IsNull());
    EXPECT_FLOAT_EQ(height.Value(), 2.5f);
    EXPECT_EQ(height.Begin(), 4u);
    EXPECT_EQ(height.End(), 6u);
    const auto stack = ModelData_DrawingTextStackModifier::Cast(stacked.modifiers[1]);
    ASSERT_FALSE(stack.IsNull());
    EXPECT_EQ(stack.Style(), ModelData_DrawingTextStackModifier::Diagonal);
    EXPECT_EQ(stack.Delimiter(), 5u);
    EXPECT_EQ(stack.Begin(), 4u);
    EXPECT_EQ(stack.End(), 6u);

    const auto& fraction = byVersion.at("AC1015").at(1634);
    EXPECT_EQ(Str(fraction.text), "4'-01/4\"");
    ASSERT_EQ(fraction.modifiers.size(), 1u);
    const auto r2000Stack = ModelData_DrawingTextStackModifier::Cast(fraction.modifiers[0]);
    ASSERT_FALSE(r2000Stack.IsNull());
    EXPECT_EQ(r2000Stack.Style(), ModelData_DrawingTextStackModifier::Horizontal);
    EXPECT_EQ(r2000Stack.Begin(), 4u);
    EXPECT_EQ(r2000Stack.End(), 7u);
}

// The coverage drawing of another library saved in every version: the R2000
// file keeps its degree signs as the byte 0xB0 of its ANSI code page, the
// later ones as UTF-8; both read "108°".
TEST(RealFilesTextConv, CodePageBytesOfR2000ReadAsTheLaterVersionsStoreThem)
{
    DWGTEST_REQUIRE_DATA();
    const char* const versions[] = {"2000", "2007", "2010", "2013", "2018"};
    std::map<std::string, std::map<uint64_t, MTextParseResult>> byVersion;
    for (const char* version : versions) {
        byVersion[version] = ParsedTextsOf(std::string("libredwg/example_") + version + ".dwg");
        ASSERT_FALSE(byVersion[version].empty()) << version;
    }
    const auto& reference = byVersion.at("2018");
    EXPECT_EQ(Str(reference.at(1100).text), "108\xC2\xB0");
    for (const auto& [version, texts] : byVersion) {
        SCOPED_TRACE(version);
        ASSERT_EQ(texts.size(), reference.size());
        for (const auto& [handle, expected] : reference) {
            ASSERT_EQ(texts.count(handle), 1u) << handle;
            EXPECT_EQ(Str(texts.at(handle).text), Str(expected.text)) << handle;
        }
    }

    const auto angles = ParsedTextsOf("libredwg/2000/TS1.dwg");
    ASSERT_EQ(angles.count(420), 1u);
    EXPECT_EQ(Str(angles.at(420).text), "45\xC2\xB0"); // stored "\A1;45" and the byte 0xB0
}

// The R2000 drawings of the corpus state the Western, Central European and
// Cyrillic ANSI code pages; every text of them reads by its drawing's code
// page as the structure test of code page 936 read it, the only texts that
// are not ASCII among them (degree signs before the end) included.
TEST(RealFilesTextConv, R2000TextsReadTheSameByTheDrawingsCodePage)
{
    DWGTEST_REQUIRE_DATA();
    const std::map<std::string, uint16_t> stated = {
        {"acadsharp/samples/sample_AC1015.dwg", DWGCodePage::kAnsi1252},
        {"libredwg/example_2000.dwg", DWGCodePage::kAnsi1252},
        {"libredwg/2000/entities-2d.dwg", 28},
        {"libredwg/2000/PolyLine2D.dwg", DWGCodePage::kAnsi1251},
        {"perf/circles_lines_AC1015.dwg", DWGCodePage::kAnsi1251},
    };
    std::size_t files = 0;
    std::size_t notAscii = 0;
    for (const auto& file : dwgtest::SupportedFiles()) {
        if (file.version != "AC1015") {
            continue;
        }
        SCOPED_TRACE(file.path);
        const std::shared_ptr<DWGBase_Model> model = ReadableModel(file.path);
        if (!model) {
            continue;
        }
        ++files;
        const auto known = stated.find(file.path);
        if (known != stated.end()) {
            EXPECT_EQ(model->codePage, known->second);
        }
        EXPECT_TRUE(model->codePage >= 28 && model->codePage <= 30) << model->codePage;
        for (const StoredText& text : TextsOf(*model)) {
            const MTextParseResult byCodePage = ParseMText(text.contents, 2.5, model->codePage);
            const MTextParseResult byStructure = ParseMText(text.contents, 2.5, DWGCodePage::kUndefined);
            EXPECT_EQ(Str(byCodePage.text), Str(byStructure.text)) << text.handle;
            notAscii += std::any_of(text.contents.begin(), text.contents.end(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        }
    }
    EXPECT_GT(files, 20u);
    EXPECT_GE(notAscii, 3u);
}
