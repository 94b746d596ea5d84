// Texts, MTexts and multi-leaders of the real drawings: the same drawing
// saved in every version reads the same strings and the same points.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>


#include "DWGBase_ClassName.hxx"
#include "DWGSchema_AttDef.hxx"
#include "DWGSchema_AttRib.hxx"
#include "DWGSchema_Leader.hxx"
#include "DWGSchema_MLeader.hxx"
#include "DWGSchema_MText.hxx"
#include "DWGSchema_Text.hxx"
#include "LogCapture.hxx"
#include "RealFileParse.hxx"
#include "TestData.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

const char* const kMasterVersions[] = {"AC1015", "AC1021", "AC1024", "AC1027", "AC1032"};

std::string Str(const DWGBase_String& s)
{
    return std::string(s.begin(), s.end());
}

void AppendUTF8(uint32_t c, std::string& out)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The text as it reads, whatever the version stored: R2000 files keep the
// characters outside their code page as "\U+XXXX" and paragraph breaks as
// "\P"; the later files of this drawing hold the characters and line feeds.
std::string AsRead(const std::string& stored)
{
    std::string out;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored.compare(i, 3, "\\U+") == 0 && i + 7 <= stored.size()) {
            AppendUTF8(static_cast<uint32_t>(std::stoul(stored.substr(i + 3, 4), nullptr, 16)), out);
            i += 6;
        } else if (stored.compare(i, 2, "\\P") == 0) {
            out += '\n';
            ++i;
        } else {
            out += stored[i];
        }
    }
    return out;
}

// What a text entity shows: the value, or the MText of an R2018 multi-line
// attribute.
std::string Shown(const DWGSchema_Text& text)
{
    const auto* attribute = dynamic_cast<const DWGSchema_AttRib*>(&text);
    if (attribute && attribute->multiLineText) {
        return Str(attribute->multiLineText->contents);
    }
    return Str(text.value);
}

// Every text, attribute and MText of a model by handle, with its class.
std::map<uint64_t, std::pair<std::string, std::string>> TextsOf(const DWGBase_Model& model)
{
    std::map<uint64_t, std::pair<std::string, std::string>> texts;
    for (const auto& object : model.objects) {
        if (const auto* text = dynamic_cast<const DWGSchema_Text*>(object.get())) {
            texts[text->handle] = {DWGBase_ClassName(typeid(*text)), Shown(*text)};
        } else if (const auto* mtext = dynamic_cast<const DWGSchema_MText*>(object.get())) {
            texts[mtext->handle] = {"DWGSchema_MText", Str(mtext->contents)};
        }
    }
    return texts;
}

// Where the R2000 save of the master drawing stores a text differently:
// - 1634, a stacked fraction: R2000 has no "#" stacking and no height
//   override around it, and keeps the fraction as "\S1/4;".
const std::map<uint64_t, std::string> kR2000Differences = {{1634, "4'-0\\S1/4;\""}};

// The table's cell texts are rebuilt on every save: each file holds one
// under a handle of its own.
const std::map<std::string, uint64_t> kCellTextHandles = {
    {"AC1015", 4146}, {"AC1021", 3854}, {"AC1024", 3745}, {"AC1027", 3702}, {"AC1032", 3676}};

} // namespace

TEST(RealFilesTexts, MasterSampleReadsTheSameTextsInEveryVersion)
{
    DWGTEST_REQUIRE_DATA();
    std::map<std::string, std::map<uint64_t, std::pair<std::string, std::string>>> byVersion;
    for (const char* version : kMasterVersions) {
        dwgtest::LogCapture quiet;
        const auto model = dwgtest::ParseFile(std::string("acadsharp/samples/sample_") + version + ".dwg");
        ASSERT_TRUE(model) << version;
        auto texts = TextsOf(*model);
        const auto cell = texts.find(kCellTextHandles.at(version));
        ASSERT_NE(cell, texts.end()) << version;
        EXPECT_EQ(cell->second.second, "Cell with 2 blocks") << version;
        texts.erase(cell);
        byVersion[version] = std::move(texts);
    }
    const auto& reference = byVersion.at("AC1032");
    ASSERT_EQ(reference.size(), 29u + 36u - 1u + 4u + 5u); // texts, MTexts but the cell's, attributes
    EXPECT_EQ(reference.at(953).second, "Hello this is a single line text");
    EXPECT_EQ(reference.at(1611).second, "\xE2\x88\x85" "45,6"); // the diameter sign
    EXPECT_EQ(reference.at(1949).second, "my multi line text for the attrrib");
    for (const auto& [version, texts] : byVersion) {
        SCOPED_TRACE(version);
        ASSERT_EQ(texts.size(), reference.size());
        const bool r2000 = version == "AC1015";
        for (const auto& [handle, entry] : reference) {
            SCOPED_TRACE(handle);
            const auto it = texts.find(handle);
            ASSERT_NE(it, texts.end());
            EXPECT_EQ(it->second.first, entry.first);
            const auto difference = kR2000Differences.find(handle);
            if (r2000 && difference != kR2000Differences.end()) {
                EXPECT_EQ(it->second.second, difference->second);
            } else {
                EXPECT_EQ(AsRead(it->second.second), AsRead(entry.second));
            }
        }
    }
}

TEST(RealFilesTexts, AttributesOfTheMasterSample)
{
    DWGTEST_REQUIRE_DATA();
    for (const char* version : kMasterVersions) {
        SCOPED_TRACE(version);
        dwgtest::LogCapture quiet;
        const auto model = dwgtest::ParseFile(std::string("acadsharp/samples/sample_") + version + ".dwg");
        ASSERT_TRUE(model);
        std::map<uint64_t, const DWGSchema_AttRib*> attributes;
        for (const auto& object : model->objects) {
            if (const auto* a = dynamic_cast<const DWGSchema_AttRib*>(object.get())) {
                attributes[a->handle] = a;
            }
        }
        // The definition's prompt follows its attribute fields; a stray bit
        // before it (R2000 stores no lock-position bit) garbles it.
        const auto* definition = dynamic_cast<const DWGSchema_AttDef*>(attributes.at(1942));
        ASSERT_NE(definition, nullptr);
        EXPECT_EQ(Str(definition->tag), "MULTI_LINE_ATT");
        EXPECT_EQ(Str(definition->prompt), "this is an example of prompt");
        // R2018 keeps the multi-line attributes as such, with their MText;
        // older saves turn them into single-line ones.
        const bool r2018 = std::string(version) == "AC1032";
        EXPECT_EQ(bool(definition->multiLineText), r2018);
        EXPECT_EQ(bool(attributes.at(1949)->multiLineText), r2018);
        EXPECT_EQ(Str(attributes.at(1797)->tag), "ATTINFO");
        EXPECT_EQ(Str(attributes.at(1797)->value), "17");
    }
}

namespace {

std::vector<double> Coordinates(const DWGBase_Point3d& p)
{
    return {p.x, p.y, p.z};
}

// What a multi-leader draws: its roots' points, its content and its landing.
struct MLeaderGeometry
{
    std::vector<std::vector<double>> points;
    std::string label;
    std::vector<double> blockLocation;
    double arrowheadSize = 0.0;
    // Where the content sits: the same in every version unless noted below.
    std::vector<double> contentBase;
    double landingDistance = 0.0;
    uint16_t attachmentDirection = 0;
};

// Multi-leaders that attach their text vertically (attachment direction 1,
// R2010 and later): R2007 cannot store that, and its files hold them attached
// at the side without a landing, their content moved accordingly.
const std::set<uint64_t> kVerticallyAttached = {820, 2855};

std::map<uint64_t, MLeaderGeometry> MLeadersOf(const DWGBase_Model& model)
{
    std::map<uint64_t, MLeaderGeometry> leaders;
    for (const auto& object : model.objects) {
        const auto* m = dynamic_cast<const DWGSchema_MLeader*>(object.get());
        if (!m) {
            continue;
        }
        MLeaderGeometry& g = leaders[m->handle];
        for (const auto& root : m->leaderRoots) {
            g.points.push_back(Coordinates(root.connectionPoint));
            for (const auto& line : root.lines) {
                for (const auto& p : line.points) {
                    g.points.push_back(Coordinates(p));
                }
            }
        }
        g.label = m->hasTextContent ? Str(m->textContent.labelText) : "";
        g.blockLocation = Coordinates(m->blockContent.location);
        g.arrowheadSize = m->arrowheadSize;
        g.contentBase = Coordinates(m->contentBasePoint);
        g.landingDistance = m->landingDistance;
        g.attachmentDirection = m->attachmentDirection;
    }
    return leaders;
}

// The files of one drawing, oldest version first; the last one is the
// reference.
void ExpectSameMLeaders(const std::vector<std::pair<std::string, int32_t>>& files, std::size_t count)
{
    std::vector<std::pair<int32_t, std::map<uint64_t, MLeaderGeometry>>> read;
    for (const auto& [file, version] : files) {
        dwgtest::LogCapture quiet;
        const auto model = dwgtest::ParseFile(file);
        ASSERT_TRUE(model) << file;
        read.emplace_back(version, MLeadersOf(*model));
    }
    const auto& reference = read.back().second;
    for (std::size_t f = 0; f < files.size(); ++f) {
        SCOPED_TRACE(files[f].first);
        const bool r2007 = files[f].second < 1024;
        const auto& leaders = read[f].second;
        ASSERT_EQ(leaders.size(), count);
        for (const auto& [handle, expected] : reference) {
            SCOPED_TRACE(handle);
            const auto it = leaders.find(handle);
            ASSERT_NE(it, leaders.end());
            const MLeaderGeometry& g = it->second;
            EXPECT_FALSE(g.points.empty());
            EXPECT_EQ(g.points, expected.points);
            EXPECT_EQ(g.label, expected.label);
            EXPECT_EQ(g.blockLocation, expected.blockLocation);
            EXPECT_EQ(g.arrowheadSize, expected.arrowheadSize);
            if (r2007 && kVerticallyAttached.count(handle)) {
                EXPECT_EQ(expected.attachmentDirection, 1);
                EXPECT_EQ(g.landingDistance, 0.0);
                EXPECT_NE(g.contentBase, expected.contentBase);
            } else {
                EXPECT_EQ(g.contentBase, expected.contentBase);
                EXPECT_EQ(g.landingDistance, expected.landingDistance);
            }
        }
    }
}

} // namespace

TEST(RealFilesTexts, MultiLeaderSamplesReadTheSameLeadersInEveryVersion)
{
    DWGTEST_REQUIRE_DATA();
    std::vector<std::pair<std::string, int32_t>> files;
    for (const char* version : {"AC1021", "AC1024", "AC1027", "AC1032"}) {
        files.emplace_back(std::string("acadsharp/samples/multileader/sample_MLeader_") + version + ".dwg",
                           std::stoi(version + 2));
    }
    ExpectSameMLeaders(files, 14);
}

TEST(RealFilesTexts, MasterSampleReadsTheSameLeadersInEveryVersion)
{
    DWGTEST_REQUIRE_DATA();
    std::vector<std::pair<std::string, int32_t>> files;
    for (const char* version : kMasterVersions) {
        files.emplace_back(std::string("acadsharp/samples/sample_") + version + ".dwg", std::stoi(version + 2));
    }
    ExpectSameMLeaders(files, 15);

    // The classic leader: its three points everywhere, its annotation's box
    // only in the files that store it (R2000 and R2007).
    for (const char* version : kMasterVersions) {
        SCOPED_TRACE(version);
        dwgtest::LogCapture quiet;
        const auto model = dwgtest::ParseFile(std::string("acadsharp/samples/sample_") + version + ".dwg");
        ASSERT_TRUE(model);
        const DWGSchema_Leader* leader = nullptr;
        for (const auto& object : model->objects) {
            if (object->handle == 1298) {
                leader = dynamic_cast<const DWGSchema_Leader*>(object.get());
            }
        }
        ASSERT_NE(leader, nullptr);
        ASSERT_EQ(leader->points.size(), 3u);
        EXPECT_NEAR(leader->points[1].y, 48.5387860, 1e-6);
        EXPECT_TRUE(leader->arrowheadOn);
        const bool box = std::string(version) == "AC1015" || std::string(version) == "AC1021";
        ASSERT_EQ(leader->boxWidth.has_value(), box);
        if (box) {
            EXPECT_NEAR(*leader->boxHeight, 1.8448213, 1e-6);
            EXPECT_NEAR(*leader->boxWidth, 16.3740041, 1e-6);
        }
    }
}
