// Every supported drawing of the corpus, damaged on purpose: cut at 16
// points, and with 200 seeded random bit flips aimed at the file header, the
// page and section maps, and the objects. Each read must end with a model,
// no model (the library's exception) or the refusal of a version, within
// ten times the intact read's time and 64 MB plus eight times the file's
// size of memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <set>

#include "DWGRD_FileStructure.hxx"
#include "DWGRM_Parser.hxx"
#include "DWGTest_Pipeline.hxx"
#include "LogCapture.hxx"
#include "TestData.hxx"

using namespace morva;
using namespace morva::internal;

namespace {

struct Range
{
    std::size_t begin;
    std::size_t end;
};

using Outcome = dwgtest::DWGTest_Run::Outcome;

// Where the file's structure lies: its first bytes (file header), the pages
// no section uses (page and section maps; for R2000 the locator table and the
// small sections), and the pages of the objects.
void StructureRanges(const std::vector<uint8_t>& bytes, std::vector<Range>& system, std::vector<Range>& objects)
{
    auto copy = std::make_shared<std::vector<uint8_t>>(bytes);
    const DWGRD_FileView view{copy->data(), copy->data() + copy->size(), copy};
    const int32_t version = DWGRM_Parser::ReadVersionCode(view);
    const DWGRD_FileStructure structure = DWGRD_ReadFileStructure(view, version);
    auto rangeOf = [&](const DWGRD_Page& page) {
        return Range{static_cast<std::size_t>(page.span.begin - view.begin),
                     static_cast<std::size_t>(page.span.end - view.begin)};
    };
    std::set<const DWGRD_Page*> used;
    for (const auto& section : structure.sections.Sections()) {
        if (!section->data.lazy) {
            continue;
        }
        for (const auto& ref : section->data.lazy->pages) {
            if (!ref.page) {
                continue;
            }
            used.insert(ref.page.get());
            if (section->name == "AcDb:AcDbObjects" && ref.page->number >= 0) {
                objects.push_back(rangeOf(*ref.page));
            }
        }
    }
    for (const auto& entry : structure.pages.Pages()) {
        const DWGRD_Page& page = *entry.second;
        if (version == 1015 || !used.count(&page)) {
            system.push_back(rangeOf(page));
        }
    }
    if (version == 1015) {
        system.push_back({21, std::min<std::size_t>(bytes.size(), 21 + 4 + 9 * 8)}); // the locator table
        objects.push_back({0, bytes.size()});
    }
}

std::size_t Pick(std::mt19937_64& random, const std::vector<Range>& ranges, std::size_t size)
{
    std::vector<Range> usable;
    for (const Range& r : ranges) {
        if (r.begin < r.end && r.end <= size) {
            usable.push_back(r);
        }
    }
    if (usable.empty()) {
        return random() % size;
    }
    const Range& r = usable[random() % usable.size()];
    return r.begin + random() % (r.end - r.begin);
}

class DamagedFile : public ::testing::TestWithParam<dwgtest::CorpusFile>
{
};

} // namespace

TEST_P(DamagedFile, ReadsWithinItsBounds)
{
    DWGTEST_REQUIRE_DATA();
    const dwgtest::CorpusFile& file = GetParam();
    std::ifstream in(dwgtest::FullPath(file.path), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 0x200u);
    dwgtest::LogCapture quiet;

    std::vector<double> intact;
    for (int i = 0; i < 3; ++i) {
        const dwgtest::DWGTest_Run read = dwgtest::DWGTest_MeasureRead(bytes);
        ASSERT_EQ(read.outcome, Outcome::Model);
        intact.push_back(read.seconds);
    }
    std::sort(intact.begin(), intact.end());
    // Ten times the intact read; the slack absorbs the scheduler's noise on
    // the shortest reads, which take well under a millisecond.
    const double timeLimit = 10 * intact[1] + 0.05;
    const std::size_t memoryLimit = dwgtest::DWGTest_MemoryBound(bytes.size());

    std::vector<Range> system;
    std::vector<Range> objects;
    StructureRanges(bytes, system, objects);
    const std::vector<Range> header = {{0, std::min<std::size_t>(bytes.size(), 0x500)}};

    std::vector<std::pair<std::string, std::vector<uint8_t>>> variants;
    for (int k = 1; k <= 16; ++k) {
        const std::size_t size = bytes.size() * k / 17;
        variants.emplace_back("cut at " + std::to_string(size),
                              std::vector<uint8_t>(bytes.begin(), bytes.begin() + size));
    }
    std::mt19937_64 random(std::hash<std::string>()(file.path));
    for (int i = 0; i < 200; ++i) {
        std::vector<uint8_t> damaged = bytes;
        const std::vector<Range>& where = i % 4 == 0 ? header : i % 4 == 1 ? system : objects;
        std::string name = "flips";
        for (int flips = 0; flips <= i % 3; ++flips) {
            const std::size_t at = Pick(random, where, damaged.size());
            const int bit = static_cast<int>(random() % 8);
            damaged[at] ^= static_cast<uint8_t>(1u << bit);
            name += " " + std::to_string(at) + ":" + std::to_string(bit);
        }
        variants.emplace_back(name, std::move(damaged));
    }

    int models = 0;
    for (const auto& [name, damaged] : variants) {
        const dwgtest::DWGTest_Run read = dwgtest::DWGTest_MeasureRead(damaged);
        models += read.outcome == Outcome::Model;
        EXPECT_LE(read.seconds, timeLimit) << name;
        EXPECT_LE(read.peakBytes, memoryLimit) << name;
    }
    std::printf("%s: %d of %zu damaged reads gave a model\n", file.path.c_str(), models, variants.size());
}

INSTANTIATE_TEST_SUITE_P(RealFiles, DamagedFile, ::testing::ValuesIn(dwgtest::SupportedFiles()),
                         [](const ::testing::TestParamInfo<dwgtest::CorpusFile>& info) {
                             std::string name;
                             for (char c : info.param.path) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });
